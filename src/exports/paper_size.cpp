/*
 * Looks a paper name up, ignoring case, by comparing the whole name with the known sizes.
 */
#include "exports/paper_size.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace chargen {

std::optional<PaperSize> paperSizeNamed(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter keeps bytes above 127 from reaching std::tolower as negative
  // values.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  for (const PaperSize& size : {kA4, kLetter}) {
    if (lower == size.name) return size;
  }
  return std::nullopt;
}

}  // namespace chargen
