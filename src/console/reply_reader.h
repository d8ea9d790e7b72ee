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

// The letters a to z in upper case; every other character as it is.
constexpr char upperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The first character of a reply in upper case, or 0 for an empty reply:
// letter answers are judged by it alone.
constexpr char replyLetter(std::string_view reply) {
  return reply.empty() ? '\0' : upperLetter(reply.front());
}

}  // namespace chargen
