/*
 * Settles the paper from text the caller has already fetched. systemPaperFrom takes the variable's
 * value first, or else has paperNameIn cut a word out of the file's head, and named turns either
 * into a size, with a warning when unknown.
 */
#include "exports/system_paper.h"

#include "platform/disk/paper_file.h"

namespace chargen {

namespace {

// The carriage return counts as a blank, so a line "a4" ended by CR LF gives "a4" without a stray
// byte.
constexpr std::string_view kBlanks = " \t\r\v\f";

SystemPaper named(const std::string& name, const std::string& source) {
  if (name.empty()) return {};
  if (const std::optional<PaperSize> size = paperSizeNamed(name)) return {*size, ""};
  return {kA4, "chargen: " + source + " names the paper size '" + name +
                   "', neither A4 nor Letter: the PDF is on A4\n"};
}

}  // namespace

std::optional<std::string> paperNameIn(std::string_view head) {
  std::size_t start = 0;
  while (start < head.size()) {
    const std::size_t end = head.find('\n', start);
    // The length check comes before the comment check, so an overlong "#" line also gives nothing.
    const bool ended = end != std::string_view::npos;
    // A line that reaches the bound without ending is no paper's name.
    if ((ended ? end : head.size()) - start > kPaperLineBound ||
        (!ended && head.size() >= kPaperFileHead)) {
      return std::nullopt;
    }
    std::string_view line = head.substr(start, ended ? end - start : std::string_view::npos);
    const std::size_t first = line.find_first_not_of(kBlanks);
    if (first != std::string_view::npos && line[first] != '#') {
      line.remove_prefix(first);
      return std::string(line.substr(0, line.find_first_of(kBlanks)));
    }
    if (!ended) break;
    start = end + 1;
  }
  // Empty differs from nothing: named answers it with A4 and no warning.
  return std::string();
}

SystemPaper systemPaperFrom(const char* variable, const std::string& file,
                            const std::optional<std::string>& head) {
  if (variable != nullptr && variable[0] != '\0') return named(variable, "PAPERSIZE");
  if (!head) return {};
  const std::optional<std::string> name = paperNameIn(*head);
  if (!name) {
    return {kA4, "chargen: the paper file " + file + " names no paper size in its first " +
                     std::to_string(kPaperLineBound) + " bytes: the PDF is on A4\n"};
  }
  return named(*name, "the paper file " + file);
}

}  // namespace chargen
