// Signal handling that must end the process, each case in a child.
#include "platform/signals.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace chargen {
namespace {

struct Ending {
  std::string restored;  // what the emergency restore wrote
  int status = 0;
};

// Runs `body` in a child whose emergency restore writes "RESTORED" into a
// pipe; returns what arrived and how the child ended.
Ending endingOf(const std::function<void()>& body) {
  int ends[2];
  EXPECT_EQ(pipe(ends), 0);
  const pid_t child = fork();
  if (child == 0) {
    ::close(ends[0]);
    static signals::EmergencyRestore restore;
    restore.fd = ends[1];
    std::strcpy(restore.bytes, "RESTORED");
    restore.length = std::strlen(restore.bytes);
    signals::setEmergencyRestore(&restore);
    body();
    std::_Exit(0);
  }
  ::close(ends[1]);
  Ending ending;
  char buffer[64];
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) ending.restored.append(buffer, n);
  ::close(ends[0]);
  waitpid(child, &ending.status, 0);
  return ending;
}

TEST(Signals, ACrashRestoresTheTerminalAndStillEndsTheProgram) {
  const Ending ending = endingOf([] {
    signals::installCrashHandlers();
    std::abort();
  });
  EXPECT_EQ(ending.restored, "RESTORED");
  ASSERT_TRUE(WIFSIGNALED(ending.status));
  EXPECT_EQ(WTERMSIG(ending.status), SIGABRT);
}

TEST(Signals, ASecondStopSignalEndsAStuckProgram) {
  const Ending once = endingOf([] {
    signals::installStopHandlers();
    ::raise(SIGTERM);
    if (!signals::stopRequested()) std::_Exit(3);
  });
  EXPECT_EQ(once.restored, "") << "the first only asks";
  EXPECT_TRUE(WIFEXITED(once.status) && WEXITSTATUS(once.status) == 0);

  const Ending twice = endingOf([] {
    signals::installStopHandlers();
    ::raise(SIGTERM);
    ::raise(SIGHUP);
    std::_Exit(3);
  });
  EXPECT_EQ(twice.restored, "RESTORED");
  ASSERT_TRUE(WIFSIGNALED(twice.status));
  EXPECT_EQ(WTERMSIG(twice.status), SIGHUP);
}

}  // namespace
}  // namespace chargen
