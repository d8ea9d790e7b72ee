/*
 * Turns an ExportCall into program arguments and back, so the writer and the parser here have to
 * change together. exportArguments leaves out what the call does not set, and parseExportArguments
 * gives such a field its empty value again. Parsing is strict: an unknown option, a repeated
 * single option or a mix of the two forms gives no call at all, never a partly filled one. A
 * parsed call then goes through exportSheetRequest, and records come in through readHandedRecords.
 */
#include "answers/export_protocol.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace chargen {

namespace {

// A party's record as --roster gives it: SEED/METHOD/KITS.
std::optional<PartyRecord> partyRecordNamed(std::string_view text) {
  // The outer slashes part the record: "7/3d6/kits" has them at 1 and 5, so the seed is "7" and
  // the method "3d6". One slash alone makes first and last equal and is refused, as is an empty
  // seed.
  const std::size_t first = text.find('/');
  const std::size_t last = text.rfind('/');
  if (first == std::string_view::npos || first == last || first == 0) return std::nullopt;
  PartyRecord record;
  std::uint64_t seed = 0;
  for (const char digit : text.substr(0, first)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    seed = seed * 10 + static_cast<std::uint64_t>(digit - '0');
    // Tested after each digit, so that the 64-bit sum cannot wrap round to a small seed however
    // long the text is.
    if (seed > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  record.seed = static_cast<std::uint32_t>(seed);
  record.method = std::string(text.substr(first + 1, last - first - 1));
  const std::string_view kits = text.substr(last + 1);
  if (kits != "kits" && kits != "no-kits") return std::nullopt;
  record.kit = kits == "kits";
  return record;
}

}  // namespace

std::vector<std::string> exportArguments(const ExportCall& call) {
  std::vector<std::string> arguments = {"--format", sheetFormatName(call.format)};
  if (call.paper) arguments.insert(arguments.end(), {"--paper", call.paper->name});
  if (!call.directory.empty()) arguments.insert(arguments.end(), {"--directory", call.directory});
  if (!call.outputFile.empty()) arguments.insert(arguments.end(), {"--output", call.outputFile});
  for (const std::string& file : call.besideFiles) {
    arguments.insert(arguments.end(), {"--beside", file});
  }
  if (call.party) {
    arguments.insert(arguments.end(),
                     {"--roster", std::to_string(call.party->seed) + "/" + call.party->method +
                                      "/" + (call.party->kit ? "kits" : "no-kits")});
  }
  if (call.records) {
    arguments.emplace_back("--records");
  } else {
    // The marker parts the files from the options, so a character file whose name begins with
    // dashes is still read as a file.
    arguments.emplace_back("--");
    arguments.insert(arguments.end(), call.files.begin(), call.files.end());
  }
  return arguments;
}

Answer exportAnswer(const ExportCall& call, std::string records) {
  Answer answer;
  answer.exportArguments = exportArguments(call);
  answer.exportInput = std::move(records);
  return answer;
}

std::optional<ExportCall> parseExportArguments(const std::vector<std::string>& arguments) {
  ExportCall call;
  // Each valued option at most once, then the characters.
  std::optional<std::string> format;
  std::optional<std::string> paper;
  std::optional<std::string> directory;
  std::optional<std::string> output;
  std::optional<std::string> roster;
  std::size_t k = 0;
  // Options are taken in pairs, and k + 1 < size keeps the value within the list. A closing
  // "--records" has nothing after it and ends the loop by that test; "--" ends it below, having no
  // slot.
  for (; k + 1 < arguments.size(); k += 2) {
    const std::string_view option = arguments[k];
    std::optional<std::string>* slot = option == "--format"      ? &format
                                       : option == "--paper"     ? &paper
                                       : option == "--directory" ? &directory
                                       : option == "--output"    ? &output
                                       : option == "--roster"    ? &roster
                                                                 : nullptr;
    if (option == "--beside") {
      call.besideFiles.push_back(arguments[k + 1]);
      continue;
    }
    if (slot == nullptr) break;
    if (slot->has_value()) return std::nullopt;
    *slot = arguments[k + 1];
  }
  // {"--format", "pdf"} leaves k at 2, the size of the list: neither form follows the options.
  // This has to be ruled out before arguments[k] is read below.
  if (!format || k == arguments.size()) return std::nullopt;
  const std::optional<SheetFormat> named = sheetFormatNamed(*format);
  if (!named) return std::nullopt;
  call.format = *named;
  if (paper) {
    call.paper = paperSizeNamed(*paper);
    if (!call.paper) return std::nullopt;
  }
  if (roster) {
    call.party = partyRecordNamed(*roster);
    if (!call.party) return std::nullopt;
  }
  call.directory = directory.value_or("");
  call.outputFile = output.value_or("");
  if (arguments[k] == "--records") {
    // The records are in no folder.
    if (k + 1 != arguments.size() || directory) return std::nullopt;
    call.records = true;
    return call;
  }
  // Sheets beside files and a party's roster come only with records.
  if (arguments[k] != "--" || k + 1 == arguments.size() || !call.besideFiles.empty() ||
      call.party) {
    return std::nullopt;
  }
  call.files.assign(arguments.begin() + static_cast<std::ptrdiff_t>(k + 1), arguments.end());
  return call;
}

SheetRequest exportSheetRequest(const ExportCall& call) {
  SheetRequest request;
  request.directory = call.directory;
  request.files = call.files;
  request.format = call.format;
  request.outputFile = call.outputFile;
  request.besideFiles = call.besideFiles;
  request.party = call.party;
  return request;
}

std::string readHandedRecords(std::FILE* in) {
  std::string bytes;
  char buffer[65536];
  // Appended by count and not as a C string, so zero bytes within a record are kept; a short read
  // goes on to the next one.
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) bytes.append(buffer, n);
  return bytes;
}

}  // namespace chargen
