// A character file's sheet written out, so that a character can be shared
// or printed with any other tool: as text (the printer report's bytes, with
// LF line ends in place of CR LF), in this program itself; as Markdown,
// JSON or PDF through the export program, so that the game never loads
// what those need.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace chargen {

enum class SheetFormat { Text, Markdown, Json, Pdf };

// The format of a name as --format takes it; nothing for another name.
[[gnu::cold]] std::optional<SheetFormat> sheetFormatNamed(std::string_view name);
// Whether --paper knows the name (a4 or letter, in any case).
[[gnu::cold]] bool isPaperName(std::string_view name);

struct SheetRequest {
  std::string directory;  // a relative file is taken here; empty: the current one
  std::string file;       // the character file
  SheetFormat format = SheetFormat::Text;
  std::string paper;  // for a PDF; empty: the system's paper
};

struct SheetExport {
  bool ok = false;
  std::string bytes;    // the document, when ok
  std::string problem;  // otherwise the line that says why, or empty when
                        // the export program has said it already
};

// Like everything the sheet export alone runs, marked cold: the compiler
// keeps its code apart from the pages that the game's start-up touches,
// which keeps the game's memory where it was (bench/README.md).
[[gnu::cold]] SheetExport exportSheet(const SheetRequest& request);

// Puts the document in the file with the characters' safe save: all of it
// or nothing, an old file's mode kept, a write-protected one refused. A
// relative name is taken in the current directory. Returns the line that
// says why it failed, or nothing.
[[gnu::cold]] std::optional<std::string> saveSheet(const std::string& file, std::string_view bytes);

}  // namespace chargen
