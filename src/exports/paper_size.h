// The two paper sizes a PDF sheet is laid out for.
#pragma once

#include <optional>
#include <string_view>

namespace chargen {

struct PaperSize {
  const char* name;  // as --paper takes it
  double width;      // in points of 1/72 inch
  double height;
};

inline constexpr PaperSize kA4{"a4", 595.276, 841.89};
inline constexpr PaperSize kLetter{"letter", 612, 792};

// The size of a name as --paper or the system's paper setting gives it,
// in any case; nothing for another name.
std::optional<PaperSize> paperSizeNamed(std::string_view name);

}  // namespace chargen
