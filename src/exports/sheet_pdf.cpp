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

// The heading of a page after a character's first: the name, the page
// number, and the goods table's column heads once the table has begun.
std::vector<std::string> continuationHeading(const Character& character, int page, int pages,
                                             const std::string* goodsHeads) {
  const std::string number = "page " + std::to_string(page) + " of " + std::to_string(pages);
  const std::size_t nameWidth = utf8::decode(character.name).size();
  const std::size_t gap =
      nameWidth + number.size() + 2 <= kColumns ? kColumns - nameWidth - number.size() : 2;
  std::vector<std::string> heading = {character.name + std::string(gap, ' ') + number, ""};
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
                     const PaperSize& paper, const std::optional<std::string>& creationDate) {
  std::string bytes;
  std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
      cairo_pdf_surface_create_for_stream(appendBytes, &bytes, paper.width, paper.height));
  check(cairo_surface_status(surface.get()));
  // The title is shown by readers; the text must be UTF-8 for the library.
  std::string names;
  for (const Character& character : characters)
    names += (names.empty() ? "" : ", ") + character.name;
  const std::string title = utf8::encode(utf8::decode(names));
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

  cairo_set_source_rgb(cr, 0, 0, 0);
  for (const Character& character : characters) {
    for (const std::vector<std::string>& page : pdfSheetPages(character, tables, linesPerPage)) {
      int row = 0;
      for (const std::string& line : page) {
        if (!line.empty()) {
          cairo_move_to(cr, kMargin, kMargin + font.ascent + row * lineHeight);
          cairo_show_text(cr, line.c_str());
        }
        ++row;
      }
      cairo_show_page(cr);
    }
  }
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
