#include "app/party_command.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "answers/creation_date.h"
#include "answers/export_protocol.h"
#include "answers/sheet_answer.h"
#include "app/new_file.h"
#include "files/character_record.h"
#include "files/file_locations.h"
#include "files/file_names.h"
#include "formats/sheet_formats.h"
#include "platform/disk/file_system_disk.h"
#include "platform/disk/path_checks.h"
#include "platform/system/export_program.h"
#include "platform/system/seeded_random.h"
#include "platform/system/signals.h"
#include "platform/system/system_seed.h"
#include "ports/error.h"
#include "rules/party_maker.h"
#include "rules/starting_kit.h"

namespace chargen {

namespace {

void say(const Tell& tell, const std::string& line) {
  if (tell) tell(line);
}

// Each character into the folder, its file's name in `files`; false,
// having said why, at the first that cannot be saved. With a beside
// extension, a name is taken only where the sheet's name is free too.
bool saveParty(const std::vector<Character>& party, const std::string& directory,
               std::string_view besideExtension, std::vector<std::string>& files,
               const Tell& tell) {
  FileSystemDisk disk(directory, file_location::kDiskSteps);
  const std::string folder =
      directory.empty() || directory.ends_with('/') ? directory : directory + "/";
  std::optional<NewFiles> newFiles;
  for (const Character& character : party) {
    if (signals::stopRequested()) return false;
    try {
      if (!newFiles) newFiles.emplace(disk);  // the folder listed once, for the whole party
      const std::string fileName =
          newFiles->save(characterFileStem(character.name),
                         characterFileBytes(character, kTables.catalog), besideExtension);
      files.push_back(folder + fileName);
      say(tell, "chargen: " + character.name + " saved in " + files.back());
    } catch (const ProgramError& error) {
      const int cause = error.systemError();
      say(tell, "chargen: " + character.name + " could not be saved in " +
                    (directory.empty() ? std::string(".") : directory) + ": " +
                    (cause != 0 ? std::strerror(cause) : "the save failed"));
      return false;
    }
  }
  return true;
}

// What can fail before the first character is made, checked before it is,
// so that a failure leaves nothing behind: the -d folder (made later when
// only its last part is missing), the -o file, the PDF's date and its
// export program.
std::optional<Answer> refusedBeforeMaking(const CommandLine& command, bool& makeFolder,
                                          bool (*exportProgramFound)()) {
  makeFolder = false;
  if (!command.directory.empty()) {
    int cause = directoryWriteError(command.directory);
    if (cause == ENOENT && directoryCreationError(command.directory) == 0) {
      makeFolder = true;
    } else if (cause != 0) {
      return failedAnswer(kExitUsage, "chargen: cannot use the directory " + command.directory +
                                          ": " + std::strerror(cause));
    }
  }
  if (!command.outputFile.empty()) {
    if (const int cause = fileCreationError(command.outputFile); cause != 0) {
      return failedAnswer(kExitFailure, "chargen: " + command.outputFile +
                                            ": cannot be written: " + std::strerror(cause));
    }
  }
  if (command.sheetFormat == SheetFormat::Pdf) {
    if (fixedCreationDate().wrong) return failedAnswer(kExitFailure, wrongCreationDateLine());
    if (!exportProgramFound()) {
      return failedAnswer(kExitFailure, "chargen: cannot find the export program");
    }
  }
  return std::nullopt;
}

// The line that ends a party stopped by a signal; nothing when none came.
std::optional<Answer> stopped() {
  const int signal = signals::stopSignal();
  if (signal == 0) return std::nullopt;
  return failedAnswer(128 + signal, "chargen: stopped by signal " + std::to_string(signal) + " (" +
                                        strsignal(signal) + ").");
}

}  // namespace

// Cold, as the sheet's answer is: the game's start-up never runs it, and its code
// stays off the pages that the start-up touches (bench/README.md).
[[gnu::cold, gnu::noinline]] Answer answerParty(const CommandLine& command, bool outputIsTerminal,
                                                const Tell& tell, OutputEncoding outputEncoding,
                                                bool (*exportProgramFound)()) {
  // The sheets beside the files are all a party's sheet then, unless -o
  // asks for the whole one too.
  if (!command.sheetsBeside) {
    if (const std::optional<Answer> refused = refusedPdf(command, outputIsTerminal)) {
      return *refused;
    }
  }
  bool makeFolder = false;
  if (std::optional<Answer> refused = refusedBeforeMaking(command, makeFolder, exportProgramFound))
    return *refused;
  // A stop signal ends the party between two saves, each file named.
  signals::installStopHandlers();
  std::uint32_t seed = 0;
  if (command.seed) {
    seed = *command.seed;
  } else {
    seed = systemSeed();
    say(tell, "chargen: the party's seed is " + std::to_string(seed) + "; --seed " +
                  std::to_string(seed) + " makes it again");
  }
  SeededRandom random(seed);
  std::vector<Character> party;
  try {
    party = makeParty(command.partySize, random, command.tableRules, command.method);
  } catch (const PartyNotMade& error) {
    return failedAnswer(kExitFailure, std::string("chargen: the table's rules cannot be met: ") +
                                          error.what() + "; nothing is saved");
  }
  for (Character& character : party) {
    if (command.kit) buyStartingKit(character, kTables.catalog);
    // Each as its file holds it, numbers to 7 digits: every sheet then
    // shows what reading the file back shows, the PDF's too, which the
    // export program makes from the records.
    Character saved;
    readCharacterRecord(characterFileBytes(character, kTables.catalog), saved, kTables.catalog);
    character = std::move(saved);
  }
  if (std::optional<Answer> stop = stopped()) return *stop;
  if (makeFolder) {
    if (const int cause = makeDirectory(command.directory); cause != 0) {
      return failedAnswer(kExitFailure, "chargen: cannot make the directory " + command.directory +
                                            ": " + std::strerror(cause));
    }
    say(tell, "chargen: made the directory " + command.directory);
  }
  const std::string_view beside =
      command.sheetsBeside ? sheetFileExtension(command.sheetFormat) : std::string_view();
  std::vector<std::string> files;
  if (!command.directory.empty() && !saveParty(party, command.directory, beside, files, tell)) {
    if (std::optional<Answer> stop = stopped()) return *stop;
    return failedAnswer(kExitFailure, "chargen: the party's sheets are not written");
  }
  if (std::optional<Answer> stop = stopped()) return *stop;
  std::vector<std::string> besideFiles;
  if (command.sheetsBeside) {
    for (const std::string& file : files) besideFiles.push_back(besideFileName(file, beside));
  }
  const PartyRecord record{seed, rollMethodName(command.method), command.kit};
  if (command.sheetFormat != SheetFormat::Pdf) {
    SheetRequest request = sheetRequest(command, outputEncoding);
    request.besideFiles = std::move(besideFiles);
    request.tell = tell;
    request.party = record;
    return writeCharacterSheets(party, request, nullptr);
  }
  ExportCall call = pdfExportCall(command);
  call.records = true;
  call.besideFiles = std::move(besideFiles);
  call.party = record;
  return exportAnswer(call, characterRecords(party));
}

}  // namespace chargen
