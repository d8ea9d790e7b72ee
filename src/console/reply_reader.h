// Turning one typed reply line into the values of its targets, or refusing
// it. Pure: the console asks again when a reply is refused.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chargen {

enum class Target { Number, Text };

struct ReplyValue {
  float number = 0.0f;
  std::string text;
};

struct Reply {
  enum class Status { Accepted, Refused, Overflow };
  Status status = Status::Refused;
  std::vector<ReplyValue> values;  // one per target when accepted
};

Reply readReply(std::string_view line, std::span<const Target> targets);

}  // namespace chargen
