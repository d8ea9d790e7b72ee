#include "formats/sheet_markdown.h"

#include <algorithm>
#include <cstddef>

#include "console/number_text.h"
#include "formats/owned_goods.h"
#include "formats/report_text.h"

namespace chargen {

namespace {

// Trims the blanks that end the sheet's savings line and the line end.
std::string trimmedLine(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\n')) line.pop_back();
  return line;
}

std::string goodsTable(const Character& character, const Catalog& catalog) {
  std::string table =
      "| DEPARTMENT | ITEM | QUANTITY | PRICE EACH |\n"
      "| --- | --- | ---: | ---: |\n";
  for (const OwnedGood& good : ownedGoods(character, catalog)) {
    table += "| " + markdownCellText(good.departmentName) + " | " +
             markdownCellText(good.itemName) + " | " + formatNumberDigits(good.quantity) + " | " +
             formatNumberDigits(good.priceEach) + " |\n";
  }
  return table;
}

}  // namespace

std::string markdownCellText(std::string_view text) {
  // What Markdown reads as emphasis, code, links, headings, lists or a cell's end.
  constexpr std::string_view kEscaped = "\\`*_{}[]()#+-.!|~";
  std::string cell;
  for (const char ch : text) {
    if (ch == '&') {
      cell += "&amp;";
    } else if (ch == '<') {
      cell += "&lt;";
    } else if (ch == '>') {
      cell += "&gt;";
    } else if (ch == '\n' || ch == '\r') {
      cell += ' ';  // a line end would end the table's row
    } else {
      if (kEscaped.find(ch) != std::string_view::npos) cell += '\\';
      cell += ch;
    }
  }
  return cell;
}

std::string codeFenceFor(std::string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char ch : text) {
    run = ch == '`' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return std::string(std::max<std::size_t>(3, longest + 1), '`');
}

std::string sheetMarkdown(const Character& character, const Tables& tables) {
  const std::string report = reportText(character, tables.names);
  const std::string fence = codeFenceFor(report);
  std::string markdown = fence + "\n" + report + fence + "\n\n";
  // The program's own words and a number: nothing in it that Markdown reads.
  markdown += trimmedLine(savingsText(character)) + "\n\n";
  markdown += goodsTable(character, tables.catalog);
  return markdown;
}

}  // namespace chargen
