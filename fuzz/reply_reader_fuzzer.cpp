// Any bytes as a typed reply, against one numeric and one text target, and
// against both at once: the reader takes or refuses, and what it takes
// obeys its own rules.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "console/reply_reader.h"

using chargen::Reply;
using chargen::Target;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  static constexpr Target kNumber[] = {Target::Number};
  static constexpr Target kText[] = {Target::Text};
  static constexpr Target kBoth[] = {Target::Number, Target::Text};
  for (auto targets : {std::span<const Target>(kNumber), std::span<const Target>(kText),
                       std::span<const Target>(kBoth)}) {
    const Reply reply = chargen::readReply(line, targets);
    if (reply.status == Reply::Status::Accepted && reply.values.size() != targets.size()) {
      std::abort();
    }
    if (reply.status != Reply::Status::Accepted && !reply.values.empty()) std::abort();
  }
  return 0;
}
