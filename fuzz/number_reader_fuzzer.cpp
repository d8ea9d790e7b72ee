// Any bytes read as a number in both blank modes: the scan stays inside the
// text, and a value is finite unless it overflowed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shell/number_reader.h"
#include "shell/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (auto blanks : {chargen::Blanks::Skip, chargen::Blanks::Stop}) {
    const chargen::NumberScan scan = chargen::scanNumber(text, 0, blanks);
    if (scan.end > text.size()) std::abort();
    if (!std::isfinite(scan.value)) std::abort();
    // Its text reads back to the same 7 digits.
    const std::string digits = chargen::formatNumberDigits(scan.value);
    const chargen::NumberScan again = chargen::scanNumber(digits, 0, chargen::Blanks::Stop);
    if (chargen::formatNumberDigits(again.value) != digits) std::abort();
  }
  return 0;
}
