// Any bytes as a character file: the record either loads or the reading
// stops with input past end, and nothing else happens. Saving and reading
// back settles after the second save.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/character_record.h"
#include "ports/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  chargen::Character character;
  try {
    chargen::readCharacterRecord(bytes, character, chargen::kTables.catalog);
  } catch (const chargen::ProgramError& error) {
    if (error.code() != chargen::ErrorCode::InputPastEnd) std::abort();
    return 0;
  }
  // Saving rounds each number to 7 digits. The float read back from such a
  // text may show differently once (the float nearest to 1E+28 shows as
  // 9.999999E+27), but from the second save on the bytes no longer change.
  const auto resave = [](const std::string& saved) {
    chargen::Character again;
    chargen::readCharacterRecord(saved, again, chargen::kTables.catalog);
    return chargen::characterFileBytes(again, chargen::kTables.catalog);
  };
  const std::string twice =
      resave(chargen::characterFileBytes(character, chargen::kTables.catalog));
  if (resave(twice) != twice) std::abort();
  return 0;
}
