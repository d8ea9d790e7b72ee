// The forms in which the command line writes a sheet out, and the paper
// sizes of a PDF sheet: named once for the command line that takes them
// and the export program that makes them.
#pragma once

#include <optional>
#include <string_view>

namespace chargen {

// FoundryArs and FoundryOse: one actor for the virtual tabletop's import,
// in its ARS or OSE game system.
enum class SheetFormat { Text, Markdown, Json, Pdf, FoundryArs, FoundryOse };

// The formats whose file holds one actor, never more than one character.
bool isTabletopFormat(SheetFormat format);

// The name as --format takes it, in lower case.
const char* sheetFormatName(SheetFormat format);
// The format of a name in any case; nothing for another name.
std::optional<SheetFormat> sheetFormatNamed(std::string_view name);
// The end of a sheet file's name in the format, its point included
// (".pdf"): the one place that says it, for the sheets written beside the
// character files.
const char* sheetFileExtension(SheetFormat format);

struct PaperSize {
  const char* name;  // as --paper takes it, in lower case
  double width;      // in points of 1/72 inch
  double height;
};

inline constexpr PaperSize kA4{"a4", 595.276, 841.89};
inline constexpr PaperSize kLetter{"letter", 612, 792};

// The size of a name as --paper or the system's paper setting gives it,
// in any case; nothing for another name.
std::optional<PaperSize> paperSizeNamed(std::string_view name);

}  // namespace chargen
