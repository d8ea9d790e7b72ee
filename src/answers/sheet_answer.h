// Characters' sheets written out, so that a character or a party can be
// shared or printed with any other tool: as text (the printer report's
// bytes, with LF line ends in place of CR LF), Markdown, JSON or PDF, to
// standard output or into a file with the characters' safe save. The game
// writes the text formats itself; only the export program, which loads
// the drawing libraries, can make a PDF.
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "answers/answer.h"
#include "data/character.h"
#include "data/tables.h"
#include "formats/roster.h"
#include "formats/sheet_formats.h"
#include "ports/text_encoding.h"

namespace chargen {

struct SheetRequest {
  // Where the character files are found: a relative file as given is
  // taken here, and a name as menu 2 takes it; empty: the current one.
  std::string directory;
  std::vector<std::string> files;  // the character files, in the sheet's order
  SheetFormat format = SheetFormat::Text;
  PaperSize paper = kA4;   // for a PDF
  int silverPerGold = 10;  // for an ARS actor: the world's coin rates, 10 or 20
  // A party's sheet: its record, which the roster that opens the sheet
  // names (not a sheet written beside a file, which is one player's).
  std::optional<PartyRecord> party;
  // For a PDF: its creation date ("YYYY-MM-DDThh:mm:ssZ"); nothing: now.
  std::optional<std::string> creationDate;
  // Where the sheet goes; empty: standard output. A relative name is taken
  // in the current directory.
  std::string outputFile;
  // Not empty: each character's sheet, alone, into the file of its place
  // (one a character, in their order), claimed without replacing anything;
  // the whole sheet then goes only to an output file. A line on `tell`
  // names each sheet written.
  std::vector<std::string> besideFiles;
  Tell tell;
  // Sets the locale up and gives the character set a text format is
  // written in (the locale's for text and Markdown; JSON and the actors
  // stay UTF-8, escaping what it lacks). It is asked only for a sheet that
  // holds a character beyond ASCII, so that the others cost no locale;
  // none: UTF-8.
  OutputEncoding output = nullptr;
};

// A document that could not be made; what() says why.
class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Makes the PDF of the characters for the request, each from a page of
// its own; throws DocumentError.
using PdfWriter = std::string (*)(std::span<const Character> characters, const Tables& tables,
                                  const SheetRequest& request);

// Reads each file as the game reads it (a name that is not a file as given
// is found as menu 2 finds it: cut, ".HRO" added, else the one file that
// differs from that only in case) and writes their sheets; a PDF through
// `pdf`, which the game itself never has. A failure is one line and
// kExitFailure, and writes nothing.
Answer writeSheet(const SheetRequest& request, PdfWriter pdf = nullptr);

// The characters' sheets to standard output or the request's file, and
// each beside its character file when the request names those; the files
// of the request play no part.
Answer writeCharacterSheets(std::span<const Character> characters, const SheetRequest& request,
                            PdfWriter pdf);

// The characters' records one after another, each ended by its byte 26:
// how the game hands characters that are in no file to the export program.
std::string characterRecords(std::span<const Character> characters);

// Reads such records and writes their sheets, as writeSheet does files'.
Answer writeRecordSheets(std::string_view records, const SheetRequest& request, PdfWriter pdf);

// The document in one of the text formats: text, Markdown, JSON or a
// tabletop actor. Text and Markdown give the characters one after another,
// in the output's set; JSON one document; a tabletop format the first
// character's actor (both as jsonForOutput writes them for that set).
std::string textDocument(SheetFormat format, std::span<const Character> characters,
                         const Tables& tables, int silverPerGold = 10,
                         OutputEncoding output = nullptr);

// A party's document in text, Markdown or JSON: the roster first, then the
// characters; in text each kitted character's goods follow its sheet. In
// UTF-8: the sheet's writer puts it in the output's set.
std::string partyDocument(SheetFormat format, std::span<const Character> characters,
                          const Tables& tables, const PartyRecord& record);

}  // namespace chargen
