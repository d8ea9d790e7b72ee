#include "exports/monospace_font.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace chargen {

namespace {

// The FreeType face and its library, released when the drawing library
// lets go of the font face made from them.
struct OpenFace {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
};

void release(void* data) {
  auto* open = static_cast<OpenFace*>(data);
  if (open->face != nullptr) FT_Done_Face(open->face);
  if (open->library != nullptr) FT_Done_FreeType(open->library);
  delete open;
}

const cairo_user_data_key_t kOpenFaceKey{};

// The font face of the file, or nullptr when it cannot be opened.
cairo_font_face_t* faceOfFile(const std::string& file) {
  auto* open = new OpenFace;
  if (FT_Init_FreeType(&open->library) != 0 ||
      FT_New_Face(open->library, file.c_str(), 0, &open->face) != 0 ||
      (open->face->face_flags & FT_FACE_FLAG_FIXED_WIDTH) == 0) {
    release(open);
    return nullptr;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(open->face, 0);
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(face, &kOpenFaceKey, open, release) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(face);
    release(open);
    return nullptr;
  }
  return face;
}

}  // namespace

void useMonospaceFont(cairo_t* cr, const std::string& file) {
  if (cairo_font_face_t* face = faceOfFile(file)) {
    cairo_set_font_face(cr, face);
    cairo_font_face_destroy(face);  // the context holds it now
    return;
  }
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
}

}  // namespace chargen
