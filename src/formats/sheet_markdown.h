// The character as Markdown, for forums and wikis: the printer's page in a
// fenced code block, which every Markdown flavour shows as it is, the gold,
// then the goods as a table.
#pragma once

#include <string>
#include <string_view>

#include "data/character.h"
#include "data/tables.h"

namespace chargen {

std::string sheetMarkdown(const Character& character, const Tables& tables);

// Text that Markdown shows as typed inside a table cell: its punctuation
// escaped, a "|" among it, and the characters of HTML as entities.
std::string markdownCellText(std::string_view text);

// A fence of backticks longer than any run of them in the text.
std::string codeFenceFor(std::string_view text);

}  // namespace chargen
