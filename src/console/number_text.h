// The one text form of a number: 7 significant digits, rounded half up on
// the exact value of the float, no 0 before the point, exponent form where
// the fixed form would need more than 7 whole digits or 7 decimals.
#pragma once

#include <string>

#include "data/whole_number.h"

namespace chargen {

// The digits part alone, with "-" for a negative number: the file form.
std::string formatNumberDigits(float value);

// The screen and printer form: a sign character (blank or "-") and the
// digits. The output statement adds the trailing blank.
std::string formatNumber(float value);

}  // namespace chargen
