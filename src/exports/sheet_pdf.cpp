#include "exports/sheet_pdf.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <string_view>

#include "console/number_text.h"
#include "console/output.h"
#include "console/utf8.h"
#include "console/visible_char.h"
#include "exports/monospace_font.h"
#include "exports/pdf_date.h"
#include "formats/owned_goods.h"
#include "formats/report_text.h"

namespace chargen {

namespace {

constexpr double kMargin = 36;            // half an inch on every side
constexpr int kColumns = Output::kWidth;  // as many as the printer puts on a line
constexpr double kLineSpacing = 1.2;

void appendLines(std::vector<std::string>& lines, std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

std::string padded(std::string text, std::size_t width) {
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

std::string rightAligned(const std::string& text, std::size_t width) {
  // Compared first because the sizes are unsigned: 8 - 10 would wrap to a huge count.
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

constexpr const char* kDepartmentHead = "DEPARTMENT";
constexpr const char* kItemHead = "ITEM";

void appendGoods(std::vector<std::string>& lines, const Character& character,
                 const Catalog& catalog) {
  const std::vector<OwnedGood> goods = ownedGoods(character, catalog);
  std::size_t departmentWidth = std::string_view(kDepartmentHead).size();
  std::size_t itemWidth = std::string_view(kItemHead).size();
  for (const OwnedGood& good : goods) {
    departmentWidth = std::max(departmentWidth, good.departmentName.size());
    itemWidth = std::max(itemWidth, good.itemName.size());
  }
  const auto row = [&](const std::string& department, const std::string& item,
                       const std::string& quantity, const std::string& price) {
    lines.push_back(padded(department, departmentWidth + 2) + padded(item, itemWidth + 2) +
                    rightAligned(quantity, 8) + rightAligned(price, 12));
  };
  row(kDepartmentHead, kItemHead, "QUANTITY", "PRICE EACH");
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

// A cairo object keeps its first error and ignores later drawing, so one check after a run of
// calls finds a failure in any of them.
void check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw PdfError(cairo_status_to_string(status));
}

// The font size at which 80 columns fill the width between the margins.
// The document gives each glyph's advance in thousandths of the size, and
// readers place the glyphs by that figure: the size is made from it, so
// that a column is where a reader counts it.
double fontSizeFor(cairo_t* cr, double width) {
  constexpr double kProbe = 1000;
  cairo_set_font_size(cr, kProbe);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, "0", &extents);
  check(cairo_status(cr));
  const double advance = std::round(extents.x_advance);
  if (advance <= 0) throw PdfError("the monospace font has no width");
  return kProbe * (width - 2 * kMargin) / (kColumns * advance);
}

// The glyph of each character the pages show and its advance, read from
// the font's own tables once per character: asking the drawing library
// for a glyph's extents loads its outline, which the page has no use for.
class GlyphTable {
 public:
  struct Glyph {
    unsigned long index = 0;  // 0, the font's "missing" glyph, where it has none
    double advance = 0;
  };

  GlyphTable(cairo_scaled_font_t* font, double size)
      : font_(font), face_(cairo_ft_scaled_font_lock_face(font)), size_(size) {
    if (face_ == nullptr || face_->units_per_EM == 0) {
      cairo_ft_scaled_font_unlock_face(font_);
      throw PdfError("the monospace font cannot be read");
    }
  }
  ~GlyphTable() { cairo_ft_scaled_font_unlock_face(font_); }
  GlyphTable(const GlyphTable&) = delete;
  GlyphTable& operator=(const GlyphTable&) = delete;

  const Glyph& of(char32_t character) {
    // The printable ASCII characters, nearly all a sheet holds, in a table.
    const bool ascii = character >= kFirstAscii && character < kFirstAscii + kAsciiCount;
    if (ascii && ascii_[character - kFirstAscii]) return *ascii_[character - kFirstAscii];
    const auto known = known_.find(character);
    if (known != known_.end()) return known->second;
    Glyph glyph;
    glyph.index = FT_Get_Char_Index(face_, character);
    FT_Fixed units = 0;
    if (FT_Get_Advance(face_, static_cast<FT_UInt>(glyph.index),
                       FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING, &units) == 0) {
      glyph.advance = static_cast<double>(units) * size_ / face_->units_per_EM;
    }
    const Glyph& kept = known_.emplace(character, glyph).first->second;
    if (ascii) ascii_[character - kFirstAscii] = &kept;
    return kept;
  }

 private:
  static constexpr char32_t kFirstAscii = U' ';
  static constexpr std::size_t kAsciiCount = 95;  // blank to tilde

  cairo_scaled_font_t* font_;
  FT_Face face_;
  double size_;
  std::map<char32_t, Glyph> known_;  // its entries stay where they are
  std::array<const Glyph*, kAsciiCount> ascii_{};
};

// The line's glyphs, as the text would set them from the left margin at
// height y; blanks take their room but draw nothing.
void placeLine(GlyphTable& table, std::string_view line, double y,
               std::vector<cairo_glyph_t>& glyphs) {
  double x = kMargin;
  for (std::size_t at = 0; at < line.size();) {
    const char32_t character = utf8::next(line, at);
    const GlyphTable::Glyph& glyph = table.of(character);
    if (character != U' ') glyphs.push_back(cairo_glyph_t{glyph.index, x, y});
    x += glyph.advance;
  }
}

// Draws a page's glyphs in one operation, which costs the library far less
// than a text operation for each line, and starts the next page.
void showPage(cairo_t* cr, std::vector<cairo_glyph_t>& glyphs) {
  if (!glyphs.empty()) cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  glyphs.clear();
  cairo_show_page(cr);
}

// The heading of a page after a character's first: the name, the page
// number, and the goods table's column heads once the table has begun.
std::vector<std::string> continuationHeading(const Character& character, int page, int pages,
                                             const std::string* goodsHeads) {
  const std::string number = "page " + std::to_string(page) + " of " + std::to_string(pages);
  const std::string name = visibleText(character.name, TextEncoding::utf8());
  const std::size_t nameWidth = utf8::decode(name).size();
  const std::size_t gap =
      nameWidth + number.size() + 2 <= kColumns ? kColumns - nameWidth - number.size() : 2;
  std::vector<std::string> heading = {name + std::string(gap, ' ') + number, ""};
  if (goodsHeads != nullptr) heading.push_back(*goodsHeads);
  return heading;
}

// How many lines a page after the first has left for the sheet's own.
int continuationRoom(int linesPerPage, bool inGoods) {
  return std::max(1, linesPerPage - (inGoods ? 3 : 2));
}

}  // namespace

std::vector<std::vector<std::string>> pdfSheetPages(const Character& character,
                                                    const Tables& tables, int linesPerPage) {
  const std::vector<std::string> lines = pdfSheetLines(character, tables);
  const auto headsAt = static_cast<std::size_t>(
      std::find_if(lines.begin(), lines.end(),
                   [](const std::string& line) { return line.starts_with(kDepartmentHead); }) -
      lines.begin());
  // The sheet's lines cut into pages first, the headings put in once the
  // number of pages is known.
  std::vector<std::pair<std::size_t, std::size_t>> spans;
  std::size_t next = 0;
  while (next < lines.size() || spans.empty()) {
    const std::size_t room =
        spans.empty() ? static_cast<std::size_t>(std::max(1, linesPerPage))
                      : static_cast<std::size_t>(continuationRoom(linesPerPage, next > headsAt));
    const std::size_t end = std::min(lines.size(), next + room);
    spans.emplace_back(next, end);
    next = end;
  }
  std::vector<std::vector<std::string>> pages;
  const int count = static_cast<int>(spans.size());
  for (int page = 0; page < count; ++page) {
    const auto [first, end] = spans[static_cast<std::size_t>(page)];
    std::vector<std::string> onPage;
    if (page > 0) {
      const std::string* heads = first > headsAt ? &lines[headsAt] : nullptr;
      onPage = continuationHeading(character, page + 1, count, heads);
    }
    onPage.insert(onPage.end(), lines.begin() + static_cast<std::ptrdiff_t>(first),
                  lines.begin() + static_cast<std::ptrdiff_t>(end));
    pages.push_back(std::move(onPage));
  }
  return pages;
}

std::vector<std::string> pdfSheetLines(const Character& character, const Tables& tables) {
  std::vector<std::string> lines;
  appendLines(lines, reportText(character, tables.names));
  lines.emplace_back();
  appendLines(lines, savingsText(character));
  lines.emplace_back();
  appendGoods(lines, character, tables.catalog);
  return lines;
}

std::string sheetPdf(std::span<const Character> characters, const Tables& tables,
                     const PaperSize& paper, const std::optional<std::string>& creationDate,
                     const std::string& fontFile, const std::vector<std::string>& openingLines) {
  std::string bytes;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_pdf_surface_create_for_stream(appendBytes, &bytes, paper.width, paper.height));
  check(cairo_surface_status(surface.get()));
  // The title is shown by readers, and by tools that print it to a
  // terminal: the names in it show as they do on the page, each control
  // and format character as its visible stand-in, in UTF-8 as the library
  // takes it.
  std::string names;
  for (const Character& character : characters)
    names += (names.empty() ? "" : ", ") + character.name;
  const std::string title = visibleText(names, TextEncoding::utf8());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "chargen");
  if (creationDate) {
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE,
                                   creationDate->c_str());
  }

  std::unique_ptr<cairo_t, ContextDeleter> context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  check(cairo_status(cr));
  useMonospaceFont(cr, fontFile);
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

  cairo_set_source_rgb(cr, 0, 0, 0);
  GlyphTable glyphTable(cairo_get_scaled_font(cr), size);
  std::vector<cairo_glyph_t> glyphs;  // those of one page, drawn at once
  for (std::size_t first = 0; first < openingLines.size();
       first += static_cast<std::size_t>(linesPerPage)) {
    const std::size_t end =
        std::min(openingLines.size(), first + static_cast<std::size_t>(linesPerPage));
    for (std::size_t k = first; k < end; ++k) {
      placeLine(glyphTable, openingLines[k],
                kMargin + font.ascent + static_cast<double>(k - first) * lineHeight, glyphs);
    }
    showPage(cr, glyphs);
  }
  for (const Character& character : characters) {
    for (const std::vector<std::string>& page : pdfSheetPages(character, tables, linesPerPage)) {
      int row = 0;
      for (const std::string& line : page) {
        placeLine(glyphTable, line, kMargin + font.ascent + row * lineHeight, glyphs);
        ++row;
      }
      showPage(cr, glyphs);
    }
  }
  check(cairo_status(cr));
  context.reset();
  cairo_surface_finish(surface.get());
  check(cairo_surface_status(surface.get()));
  surface.reset();
#if defined(__SANITIZE_ADDRESS__)
  // The libraries' font caches would outlive the one document: released, a
  // memory checker sees only what is the program's own. Elsewhere the
  // program ends with the document, and the releasing would be wasted.
  cairo_debug_reset_static_data();
  FcFini();
#endif
  return creationDate ? withDatePrefix(std::move(bytes)) : bytes;
}

}  // namespace chargen
