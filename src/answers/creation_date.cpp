/*
 * Turns SOURCE_DATE_EPOCH into a UTC timestamp, so that "0" gives 1970-01-01T00:00:00Z; unset or
 * empty counts as no date, not as a wrong one.
 */
#include "answers/creation_date.h"

#include <cstdlib>
#include <ctime>

namespace chargen {

CreationDate fixedCreationDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (epoch == nullptr || epoch[0] == '\0') return {};
  long long seconds = 0;
  for (const char* digit = epoch; *digit != '\0'; ++digit) {
    if (*digit < '0' || *digit > '9') return {std::nullopt, true};
    seconds = seconds * 10 + (*digit - '0');
    // Checked at each digit, so that a long string is refused before it can overflow: seconds
    // never passes 2534023007999 here.
    if (seconds > kLastSecond) return {std::nullopt, true};
  }
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm utc{};
  if (gmtime_r(&time, &utc) == nullptr) return {std::nullopt, true};
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return {std::string(text), false};
}

std::string wrongCreationDateLine() {
  return "chargen: SOURCE_DATE_EPOCH is not a whole number of seconds from 0 to " +
         std::to_string(kLastSecond);
}

}  // namespace chargen
