#include "answers/answer.h"

#include <cerrno>
#include <cstring>

#include "console/visible_char.h"

namespace chargen {

Answer failedAnswer(int status, const std::string& line) {
  return Answer{status, "", line + "\n", {}, {}};
}

int deliverAnswer(const Answer& answer, std::FILE* out, std::FILE* err,
                  OutputEncoding outputEncoding) {
  const std::string& bytes = answer.standardOutput;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  // Names in a message show their control and format characters visibly,
  // so that none of them acts on a terminal.
  if (!answer.standardError.empty()) {
    std::fputs(visibleLine(answer.standardError, outputEncoding()).c_str(), err);
  }
  if (!written || std::fflush(out) != 0 || std::ferror(out)) {
    std::fprintf(err, "chargen: standard output: %s\n", std::strerror(errno));
    return answer.status == 0 ? kExitFailure : answer.status;
  }
  return answer.status;
}

}  // namespace chargen
