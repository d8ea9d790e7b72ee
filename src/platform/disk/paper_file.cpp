#include "platform/disk/paper_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace chargen {

std::optional<std::string> paperFileHead(const char* path) {
  // Opened once: what is looked at is what is read, whatever the path
  // turns into meanwhile. Without O_NONBLOCK a FIFO would hold the open
  // until a writer came.
  const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> head;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    head.emplace(kPaperFileHead, '\0');
    std::size_t got = 0;
    while (got < kPaperFileHead) {
      const ssize_t n = read(fd, head->data() + got, kPaperFileHead - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    head->resize(got);
  }
  close(fd);
  return head;
}

}  // namespace chargen
