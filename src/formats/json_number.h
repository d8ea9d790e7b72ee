// Numbers the program holds, as the JSON writers put them: a float with
// the digits of its shortest decimal form, a whole number without a
// fraction, so that every reader gets the value the sheet shows.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace chargen {

using Json = nlohmann::ordered_json;

// 71.72985f is written 71.72985, not as the double it widens to; 18.0f
// is written 18.
Json jsonNumber(float value);

// The float's shortest decimal form that reads back as the same float:
// as printf's 'g' style writes it ("3.18", "1e+10") or its 'e' style
// ("3.18e+00"), and as a double.
std::string shortestText(float value, char style);
double shortestForm(float value);

}  // namespace chargen
