// The export program's arguments: what the game builds, the export
// program reads back as the same call; anything else is refused.
#include "answers/export_protocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chargen::testing {
namespace {

std::string describe(const ExportCall& call) {
  std::string text = sheetFormatName(call.format);
  text += call.paper ? std::string(" paper ") + call.paper->name : " paper?";
  text += " dir[" + call.directory + "] out[" + call.outputFile + "]";
  text += call.records ? " records" : " files";
  for (const std::string& file : call.files) text += " [" + file + "]";
  for (const std::string& file : call.besideFiles) text += " beside [" + file + "]";
  if (call.party) {
    text += " party " + std::to_string(call.party->seed) + " " + call.party->method +
            (call.party->kit ? " kits" : " no kits");
  }
  return text;
}

TEST(ExportProtocol, TheArgumentsBuiltAreReadBackAsTheSameCall) {
  ExportCall files;
  files.paper = kLetter;
  files.directory = "/saves";
  files.outputFile = "party.pdf";
  // Files that look like options come after "--" all the same.
  files.files = {"-A.HRO", "--records", "--", "B.HRO"};
  ExportCall records;
  records.outputFile = "--output";
  records.records = true;
  records.besideFiles = {"party/Jem.pdf", "--records"};
  records.party = PartyRecord{4294967295u, "4d6-drop-lowest", true};
  ExportCall text;
  text.format = SheetFormat::Markdown;
  text.files = {"A.HRO"};
  for (const ExportCall& call : {files, records, text}) {
    const std::optional<ExportCall> read = parseExportArguments(exportArguments(call));
    ASSERT_TRUE(read.has_value()) << describe(call);
    EXPECT_EQ(describe(*read), describe(call));
  }
  // The options in any order, as a person might type them.
  const std::optional<ExportCall> typed =
      parseExportArguments({"--output", "a.pdf", "--paper", "A4", "--format", "pdf", "--records"});
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(describe(*typed), "pdf paper a4 dir[] out[a.pdf] records");
}

TEST(ExportProtocol, ArgumentsOfNeitherFormAreRefused) {
  const std::vector<std::string> cases[] = {
      {},
      {"--records"},                                                 // no format
      {"--format", "pdf"},                                           // no characters
      {"--format", "pdf", "--"},                                     // no files after "--"
      {"--format", "pdf", "A.HRO"},                                  // a file without "--"
      {"--format", "tiff", "--records"},                             // an unknown format
      {"--format", "pdf", "--paper", "a5", "--records"},             // an unknown paper
      {"--format", "pdf", "--format", "json", "--records"},          // an option twice
      {"--format", "pdf", "--directory", "d", "--records"},          // records are in no folder
      {"--format", "pdf", "--records", "A.HRO"},                     // records and files
      {"--format", "pdf", "--output"},                               // a value missing
      {"--format", "pdf", "--beyond", "x", "--", "A.HRO"},           // an unknown option
      {"--format", "pdf", "--beside", "a.pdf", "--", "A.HRO"},       // beside files, not records
      {"--format", "pdf", "--roster", "7/3d6/kits", "--", "A.HRO"},  // a roster, not records
      {"--format", "pdf", "--roster", "7/3d6", "--records"},         // no kits named
      {"--format", "pdf", "--roster", "x/3d6/kits", "--records"},    // no seed
      {"--format", "pdf", "--roster", "4294967296/3d6/kits", "--records"},  // beyond 32 bits
  };
  for (const std::vector<std::string>& arguments : cases) {
    std::string line;
    for (const std::string& argument : arguments) line += argument + " ";
    EXPECT_FALSE(parseExportArguments(arguments).has_value()) << line;
  }
}

TEST(ExportProtocol, TheAnswerHandsTheRecordsOver) {
  ExportCall call;
  call.records = true;
  const Answer answer = exportAnswer(call, "RECORDS");
  EXPECT_EQ(answer.exportArguments, (std::vector<std::string>{"--format", "pdf", "--records"}));
  EXPECT_EQ(answer.exportInput, "RECORDS");
  EXPECT_EQ(answer.status, 0);
}

}  // namespace
}  // namespace chargen::testing
