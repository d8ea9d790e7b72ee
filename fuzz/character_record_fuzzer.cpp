// Any bytes as a character file: the record either loads or the reading
// stops with input past end, and nothing else happens. A loaded record,
// saved and read back, saves to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/character_record.h"
#include "shell/error.h"

namespace {

const chargen::Catalog& catalog() {
  static const chargen::Catalog loaded = [] {
    chargen::Tables tables;
    chargen::loadTables(tables);
    return tables.catalog;
  }();
  return loaded;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  chargen::Character character;
  try {
    chargen::readCharacterRecord(bytes, character, catalog());
  } catch (const chargen::ProgramError& error) {
    if (error.code() != chargen::ErrorCode::InputPastEnd) std::abort();
    return 0;
  }
  // Saving rounds each number to 7 digits once; after that it is stable.
  const std::string saved = chargen::characterFileBytes(character, catalog());
  chargen::Character again;
  chargen::readCharacterRecord(saved, again, catalog());
  if (chargen::characterFileBytes(again, catalog()) != saved) std::abort();
  return 0;
}
