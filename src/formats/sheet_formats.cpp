/*
 * Ties each sheet format to its option name and file extension, and finds formats and paper sizes
 * by name. Lookup lowers the given name and compares it with the same names sheetFormatName and
 * PaperSize hold, so those must stay in lower case.
 */
#include "formats/sheet_formats.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace chargen {

namespace {

std::string lowered(std::string_view text) {
  std::string lower(text);
  // The unsigned char matters: tolower is undefined for the negative values a plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  return lower;
}

}  // namespace

const char* sheetFormatName(SheetFormat format) {
  // Has no default, so a compiler can warn when a new format lacks a case; without one it would be
  // named text.
  switch (format) {
    case SheetFormat::Markdown: return "markdown";
    case SheetFormat::Json: return "json";
    case SheetFormat::Pdf: return "pdf";
    case SheetFormat::FoundryArs: return "foundry-ars";
    case SheetFormat::FoundryOse: return "foundry-ose";
    case SheetFormat::Text: break;
  }
  return "text";
}

const char* sheetFileExtension(SheetFormat format) {
  switch (format) {
    case SheetFormat::Markdown: return ".md";
    case SheetFormat::Json: return ".json";
    case SheetFormat::Pdf: return ".pdf";
    // The double extensions keep one character's three JSON files from sharing a name.
    case SheetFormat::FoundryArs: return ".ars.json";
    case SheetFormat::FoundryOse: return ".ose.json";
    case SheetFormat::Text: break;
  }
  return ".txt";
}

std::optional<SheetFormat> sheetFormatNamed(std::string_view name) {
  const std::string lower = lowered(name);
  // A new format must join this list too, or its name would not be recognised. "PDF" is lowered to
  // "pdf" and matches there.
  for (const SheetFormat format :
       {SheetFormat::Text, SheetFormat::Markdown, SheetFormat::Json, SheetFormat::Pdf,
        SheetFormat::FoundryArs, SheetFormat::FoundryOse}) {
    if (lower == sheetFormatName(format)) return format;
  }
  return std::nullopt;
}

bool isTabletopFormat(SheetFormat format) {
  return format == SheetFormat::FoundryArs || format == SheetFormat::FoundryOse;
}

std::optional<PaperSize> paperSizeNamed(std::string_view name) {
  const std::string lower = lowered(name);
  for (const PaperSize& size : {kA4, kLetter}) {
    if (lower == size.name) return size;
  }
  return std::nullopt;
}

}  // namespace chargen
