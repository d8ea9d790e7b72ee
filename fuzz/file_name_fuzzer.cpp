// Any typed file name: the cut name holds no point, the file name is at
// most 8 of its characters and ".HRO", and the name is a character file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/utf8.h"
#include "files/file_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const chargen::NormalisedName name = chargen::normaliseFileName(typed);
  if (name.cutName.find('.') != std::string::npos) std::abort();
  if (!name.fileName.ends_with(".HRO")) std::abort();
  const std::string_view stem(name.fileName.data(), name.fileName.size() - 4);
  const std::u32string stemChars = chargen::utf8::decode(stem);
  const std::u32string cutChars = chargen::utf8::decode(name.cutName);
  if (stemChars.size() > 8 || cutChars.compare(0, stemChars.size(), stemChars) != 0) std::abort();
  if (!chargen::isCharacterFileName(name.fileName)) std::abort();
  // A formed name formed again is itself.
  if (chargen::normaliseFileName(name.fileName).fileName != name.fileName) std::abort();
  return 0;
}
