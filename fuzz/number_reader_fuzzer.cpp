// Any bytes read as a number in both blank modes (the purchase reply reads
// its number with blanks skipped, a file item stops at one): the scan stays inside the
// text, a value is finite, and its text reads back.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/number_reader.h"
#include "console/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (auto blanks : {chargen::Blanks::Skip, chargen::Blanks::Stop}) {
    const chargen::NumberScan scan = chargen::scanNumber(text, 0, blanks);
    if (scan.end > text.size()) std::abort();
    if (!std::isfinite(scan.value)) std::abort();
    // Its text reads back to a number within the 7 digits, and from the
    // second reading on the text no longer changes. (The first may: the
    // float nearest to 1E+28 shows as 9.999999E+27.)
    const auto reread = [](const std::string& t) {
      return chargen::scanNumber(t, 0, chargen::Blanks::Stop).value;
    };
    const std::string once = chargen::formatNumberDigits(scan.value);
    const float back = reread(once);
    const float tolerance = std::max(6e-7f * std::fabs(scan.value), 1.5e-45f);
    if (std::fabs(back - scan.value) > tolerance) std::abort();
    const std::string twice = chargen::formatNumberDigits(back);
    if (chargen::formatNumberDigits(reread(twice)) != twice) std::abort();
  }
  return 0;
}
