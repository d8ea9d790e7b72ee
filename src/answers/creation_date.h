// The creation date of a reproducible PDF: SOURCE_DATE_EPOCH, read once
// for the game, which checks it before a party is made, and for the
// export program, which writes it.
#pragma once

#include <optional>
#include <string>

namespace chargen {

// The latest date a creation date can hold: 9999-12-31T23:59:59Z.
inline constexpr long long kLastSecond = 253402300799;

struct CreationDate {
  std::optional<std::string> date;  // "YYYY-MM-DDThh:mm:ssZ"; nothing: now
  bool wrong = false;               // set, but not such a number of seconds
};

// SOURCE_DATE_EPOCH, where set: whole seconds since 1970, up to the last
// second of 9999.
CreationDate fixedCreationDate();

// The one line that refuses a wrong SOURCE_DATE_EPOCH.
std::string wrongCreationDateLine();

}  // namespace chargen
