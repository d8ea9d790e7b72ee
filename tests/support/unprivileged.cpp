/*
 * Forks a child that sheds root, runs a job there, and carries the resulting text back to the
 * parent through a pipe. A failure to drop privileges travels the same way as the job's own
 * answer. The user lookup serves both the child's change of ids and the chown that hands a path
 * over, so the two agree on the owner.
 */
#include "support/unprivileged.h"

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace chargen::testing {
namespace {

struct User {
  uid_t uid;
  gid_t gid;
};

// nobody's ids from the user database, or the usual 65534 where it has no
// such entry.
User unprivilegedUser() {
  if (const passwd* entry = ::getpwnam("nobody")) return {entry->pw_uid, entry->pw_gid};
  return {65534, 65534};
}

std::string dropPrivileges() {
  if (::geteuid() != 0) return "";
  const User user = unprivilegedUser();
  // The order matters: after setuid has given up root, the process may no longer change its groups
  // or group id.
  if (::setgroups(0, nullptr) != 0 || ::setgid(user.gid) != 0 || ::setuid(user.uid) != 0) {
    return std::string("the child could not drop its privileges: ") + std::strerror(errno);
  }
  if (::geteuid() == 0) return "the child is still root";
  return "";
}

void writeAll(int fd, const std::string& text) {
  // A pipe may accept fewer bytes than offered, so the rest is offered again from where the last
  // write stopped.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

std::string runUnprivileged(const std::function<std::string()>& job) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string text = dropPrivileges();
    if (text.empty()) text = job();
    writeAll(pipeEnds[1], text);
    // The test framework's and the sanitizers' ends belong to the parent.
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string text;
  char buffer[4096];
  // Reads to the end before waiting: a child whose text exceeds the pipe's capacity blocks until
  // it is read, and waitpid first would hang both. The end arrives because the parent has closed
  // its own writing end.
  for (;;) {
    const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "the child died (wait status " + std::to_string(status) + ") after: " + text;
  }
  return text;
}

void handToUnprivileged(const std::filesystem::path& path) {
  if (::geteuid() != 0) return;
  const User user = unprivilegedUser();
  if (::chown(path.c_str(), user.uid, user.gid) != 0) {
    throw std::runtime_error("chown " + path.string() + ": " + std::strerror(errno));
  }
}

}  // namespace chargen::testing
