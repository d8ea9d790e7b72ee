#include "exports/sheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string_view>

#include "console/number_text.h"
#include "console/utf8.h"
#include "sheet/owned_goods.h"
#include "sheet/report_text.h"

namespace chargen {

namespace {

constexpr double kMargin = 36;  // half an inch on every side
constexpr int kColumns = 80;    // as many as the printer puts on a line
constexpr double kLineSpacing = 1.2;

void appendLines(std::vector<std::string>& lines, const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
}

std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

void appendGoods(std::vector<std::string>& lines, const Character& character,
                 const Catalog& catalog) {
  const std::vector<OwnedGood> goods = ownedGoods(character, catalog);
  std::size_t departmentWidth = std::string_view("DEPARTMENT").size();
  std::size_t itemWidth = std::string_view("ITEM").size();
  for (const OwnedGood& good : goods) {
    departmentWidth = std::max(departmentWidth, good.departmentName.size());
    itemWidth = std::max(itemWidth, good.itemName.size());
  }
  const auto row = [&](const std::string& department, const std::string& item,
                       const std::string& quantity, const std::string& price) {
    lines.push_back(padded(department, departmentWidth + 2) + padded(item, itemWidth + 2) +
                    rightAligned(quantity, 8) + rightAligned(price, 12));
  };
  row("DEPARTMENT", "ITEM", "QUANTITY", "PRICE EACH");
  for (const OwnedGood& good : goods) {
    row(good.departmentName, good.itemName, formatNumberDigits(good.quantity),
        formatNumberDigits(good.priceEach));
  }
}

// The surface writes through this into the string, so that the bytes can be
// saved like any other file.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceDeleter {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw PdfError(cairo_status_to_string(status));
}

// The font size at which 80 columns fill the width between the margins.
double fontSizeFor(cairo_t* cr, double width) {
  constexpr double kProbe = 100;
  cairo_set_font_size(cr, kProbe);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "0", &extents);
  check(cairo_status(cr));
  if (extents.x_advance <= 0) throw PdfError("the monospace font has no width");
  return kProbe * (width - 2 * kMargin) / (kColumns * extents.x_advance);
}

}  // namespace

std::vector<std::string> pdfSheetLines(const Character& character, const Tables& tables) {
  std::vector<std::string> lines;
  appendLines(lines, reportText(character, tables.names));
  lines.emplace_back();
  appendLines(lines, savingsText(character));
  lines.emplace_back();
  appendGoods(lines, character, tables.catalog);
  return lines;
}

std::string sheetPdf(const Character& character, const Tables& tables, const PaperSize& paper,
                     const std::optional<std::string>& creationDate) {
  std::string bytes;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_pdf_surface_create_for_stream(appendBytes, &bytes, paper.width, paper.height));
  check(cairo_surface_status(surface.get()));
  // The title is shown by readers; the text must be UTF-8 for the library.
  const std::string title = utf8::encode(utf8::decode(character.name));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "chargen");
  if (creationDate) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   creationDate->c_str());
  }

  std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  check(cairo_status(cr));
  cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // Unhinted widths, so that the columns are those of the font itself.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);

  const double size = fontSizeFor(cr, paper.width);
  cairo_set_font_size(cr, size);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const double lineHeight = size * kLineSpacing;
  const int linesPerPage = std::max(1, static_cast<int>((paper.height - 2 * kMargin) / lineHeight));

  const std::vector<std::string> lines = pdfSheetLines(character, tables);
  cairo_set_source_rgb(cr, 0, 0, 0);
  int onPage = 0;
  for (const std::string& line : lines) {
    if (onPage == linesPerPage) {
      cairo_show_page(cr);
      onPage = 0;
    }
    if (!line.empty()) {
      cairo_move_to(cr, kMargin, kMargin + font.ascent + onPage * lineHeight);
      cairo_show_text(cr, line.c_str());
    }
    ++onPage;
  }
  cairo_show_page(cr);
  check(cairo_status(cr));
  context.reset();
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()));
  surface.reset();
  // The libraries' font caches would outlive the one document: released, a
  // memory checker sees only what is the program's own.
  cairo_debug_reset_static_data();
  FcFini();
  return bytes;
}

}  // namespace chargen
