// Signal handling that must end the process, each case in a child.
#include "platform/system/signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/system/emergency_restore.h"
#include "platform/system/held_signals.h"
#include "platform/system/signal_actions.h"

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
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    ending.restored.append(buffer, n);
  ::close(ends[0]);
  waitpid(child, &ending.status, 0);
  return ending;
}

// No core files from the children that end by a signal whose default
// leaves one.
void noCoreFile() {
  const rlimit none{0, 0};
  setrlimit(RLIMIT_CORE, &none);
}

// How a pseudo-terminal holds what the program writes.
enum class Held {
  ByControlS,  // its output stopped with Ctrl-S
  Unread,      // nobody reads it and its buffer is full
};

// Runs `body` in a child whose emergency restore writes "RESTORED" to a
// pseudo-terminal (and sets its modes) that holds its output as `held`
// says; `body` gets the terminal's fd. Returns what arrived and how the
// child ended; a child still there after a bound that only catches a
// hang is killed (`hung`).
struct TerminalEnding {
  std::string arrived;
  int status = 0;
  bool hung = false;
};
TerminalEnding endingOnTerminal(Held held, const std::function<void(int terminal)>& body) {
  int master = -1;
  int slave = -1;
  EXPECT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) | O_NONBLOCK);
  if (held == Held::ByControlS) {
    EXPECT_EQ(::write(master, "\x13", 1), 1);
    char none;
    (void)!::read(slave, &none, 1);  // waits until the terminal has taken the key
  } else {
    const std::string block(4096, 'x');
    while (::write(slave, block.data(), block.size()) > 0) {
    }
  }
  fcntl(slave, F_SETFL, fcntl(slave, F_GETFL) & ~O_NONBLOCK);
  const bool readOutput = held != Held::Unread;
  const pid_t child = fork();
  if (child == 0) {
    ::close(master);
    noCoreFile();
    static signals::EmergencyRestore restore;
    restore.fd = slave;
    restore.haveModes = tcgetattr(slave, &restore.modes) == 0;
    std::strcpy(restore.bytes, "RESTORED");
    restore.length = std::strlen(restore.bytes);
    signals::setEmergencyRestore(&restore);
    body(slave);
    std::_Exit(0);
  }
  ::close(slave);
  TerminalEnding ending;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  bool ended = false;
  while (!ended) {
    if (readOutput) {
      pollfd output{master, POLLIN, 0};
      char buffer[256];
      ssize_t n = 0;
      if (poll(&output, 1, 10) > 0 && (n = ::read(master, buffer, sizeof buffer)) > 0) {
        ending.arrived.append(buffer, static_cast<std::size_t>(n));
      }
    } else {
      usleep(10'000);
    }
    ended = waitpid(child, &ending.status, WNOHANG) == child;
    if (!ended && std::chrono::steady_clock::now() > giveUp) {
      ending.hung = true;
      kill(child, SIGKILL);
      ended = waitpid(child, &ending.status, 0) == child;
    }
  }
  for (char buffer[256]; readOutput;) {  // what came just before the end
    pollfd output{master, POLLIN, 0};
    const ssize_t n = poll(&output, 1, 0) > 0 ? ::read(master, buffer, sizeof buffer) : 0;
    if (n <= 0) break;
    ending.arrived.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(master);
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
    ::raise(SIGINT);
    std::_Exit(3);
  });
  EXPECT_EQ(twice.restored, "RESTORED");
  ASSERT_TRUE(WIFSIGNALED(twice.status));
  EXPECT_EQ(WTERMSIG(twice.status), SIGINT);
}

// A closed window sends the program two hang-ups (the shell's, passed on
// to its job, and the kernel's), or a hang-up and another signal: nobody
// is there to insist, and the way out goes on.
TEST(Signals, HangUpsAreOneRequest) {
  for (const auto& pair :
       {std::pair{SIGHUP, SIGHUP}, std::pair{SIGHUP, SIGTERM}, std::pair{SIGTERM, SIGHUP}}) {
    const int first = pair.first;
    const int second = pair.second;
    const Ending ending = endingOf([first, second] {
      signals::installStopHandlers();
      ::raise(first);
      ::raise(second);
      std::_Exit(signals::stopSignal() == first ? 0 : 3);
    });
    EXPECT_EQ(ending.restored, "") << strsignal(first) << ", " << strsignal(second);
    EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 0)
        << strsignal(first) << ", " << strsignal(second) << ": status " << ending.status;
  }
}

// The way out cannot hang for ever once no signal ends it at once: a
// stop sets the program's alarm, and the alarm (brought forward here)
// restores the terminal and ends the program as the stop would have.
TEST(Signals, TheWayOutIsBounded) {
  int said[2];
  ASSERT_EQ(pipe(said), 0);
  const Ending ending = endingOf([&said] {
    ::dup2(said[1], STDERR_FILENO);  // the line that says why
    signals::installStopHandlers();
    ::raise(SIGHUP);
    ::raise(SIGHUP);
    if (::alarm(1) == 0) std::_Exit(3);  // none was set
    for (;;) ::pause();
  });
  EXPECT_EQ(ending.restored, "RESTORED");
  EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == SIGHUP)
      << "status " << ending.status;
  ::close(said[1]);
  char line[128] = {};
  EXPECT_GT(::read(said[0], line, sizeof line - 1), 0);
  EXPECT_STREQ(line, "chargen: the way out took too long; the program ends now (signal 1).\n");
  ::close(said[0]);

  const Ending cleared = endingOf([] {
    signals::installStopHandlers();
    ::raise(SIGTERM);
    signals::clearStop();
    std::_Exit(::alarm(0) == 0 ? 0 : 3);
  });
  EXPECT_TRUE(WIFEXITED(cleared.status) && WEXITSTATUS(cleared.status) == 0)
      << "a cleared stop left its alarm set";
}

// A crash signal sent by another process (kill -SEGV) is no fault: it
// asks the program to stop like any other, and the program goes on to its
// way out; the same signal raised by a fault still ends it at once.
TEST(Signals, ACrashSignalSentByAProcessAsksToStop) {
  for (int signal : signals::kCrashSignals) {
    const Ending ending = endingOf([signal] {
      signals::installCrashHandlers();
      signals::installStopHandlers();
      const pid_t program = ::getpid();
      const pid_t sender = fork();
      if (sender == 0) std::_Exit(::kill(program, signal) == 0 ? 0 : 1);
      while (waitpid(sender, nullptr, 0) < 0 && errno == EINTR) {
      }
      std::_Exit(signals::stopSignal() == signal ? 0 : 3);
    });
    EXPECT_EQ(ending.restored, "") << strsignal(signal);
    EXPECT_TRUE(WIFEXITED(ending.status) && WEXITSTATUS(ending.status) == 0)
        << strsignal(signal) << ": status " << ending.status;
  }
}

TEST(Signals, TheStopSignalsAreEverySignalWhoseDefaultEndsTheProcess) {
  const std::vector<int> stop = signals::stopSignals();
  const auto has = [&stop](int signal) {
    return std::find(stop.begin(), stop.end(), signal) != stop.end();
  };
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM, SIGPIPE, SIGXCPU,
                     SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGSTKFLT}) {
    EXPECT_TRUE(has(signal)) << strsignal(signal);
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) EXPECT_TRUE(has(signal)) << signal;
  // Left running, stopped (served as a suspend), uncatchable, or a crash.
  for (int signal : {SIGCHLD, SIGCONT, SIGURG, SIGWINCH, SIGTSTP, SIGTTIN, SIGTTOU, SIGKILL,
                     SIGSTOP, SIGSEGV, SIGABRT}) {
    EXPECT_FALSE(has(signal)) << strsignal(signal);
  }
  // The C library's own, below SIGRTMIN.
  for (int signal = SIGSYS + 1; signal < SIGRTMIN; ++signal) EXPECT_FALSE(has(signal)) << signal;
}

TEST(Signals, EverySignalThatEndsAProcessFirstAsksThenEndsIt) {
  for (int signal : signals::stopSignals()) {
    if (signal == SIGHUP) continue;  // one hang-up, however many come (above)
    const Ending ending = endingOf([signal] {
      noCoreFile();
      signals::installStopHandlers();
      ::raise(signal);
      if (!signals::stopRequested() || signals::stopSignal() != signal) std::_Exit(3);
      ::raise(signal);
      std::_Exit(4);
    });
    EXPECT_EQ(ending.restored, "RESTORED") << strsignal(signal);
    EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == signal)
        << strsignal(signal) << ": status " << ending.status;
  }
  const Ending ignored = endingOf([] {
    ::signal(SIGHUP, SIG_IGN);  // as under nohup
    signals::installStopHandlers();
    ::raise(SIGHUP);
    std::_Exit(signals::stopRequested() ? 3 : 0);
  });
  EXPECT_TRUE(WIFEXITED(ignored.status) && WEXITSTATUS(ignored.status) == 0) << "an ignored signal";
}

TEST(Signals, TheProgramEndsAsTheSignalWouldHave) {
  for (int signal : {SIGTERM, SIGQUIT, SIGPIPE}) {
    const Ending ending = endingOf([signal] {
      rlimit core{};  // a core file would be left if the end allowed one
      getrlimit(RLIMIT_CORE, &core);
      core.rlim_cur = core.rlim_max;
      setrlimit(RLIMIT_CORE, &core);
      signals::installStopHandlers();
      ::raise(signal);
      signals::endAs(signals::stopSignal());
    });
    EXPECT_TRUE(WIFSIGNALED(ending.status) && WTERMSIG(ending.status) == signal)
        << strsignal(signal) << ": status " << ending.status;
    EXPECT_FALSE(WCOREDUMP(ending.status)) << strsignal(signal);
  }
}

TEST(Signals, EachSuspendSignalIsServedByStoppingWithItself) {
  for (int signal : {SIGTSTP, SIGTTIN, SIGTTOU}) {
    const pid_t child = fork();
    if (child == 0) {
      // A group of its own with its parent outside: an orphaned group
      // would not be stopped at all.
      setpgid(0, 0);
      signals::installSuspendHandler();
      ::raise(signal);
      if (!signals::takeSuspendRequest()) std::_Exit(3);
      signals::suspendNow();  // stops; the parent lets it go on
      std::_Exit(signals::takeSuspendRequest() ? 4 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status)) << strsignal(signal) << ": status " << status;
    EXPECT_EQ(WSTOPSIG(status), signal);
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << strsignal(signal) << ": status " << status;
  }
}

// Output stopped (Ctrl-S), or a terminal that takes nothing more: the
// restore after a crash goes through or is dropped, but never waits, and
// a first stop signal lets stopped output flow for the way out.
TEST(Signals, NothingWaitsOnATerminalWhoseOutputIsHeld) {
  const auto crash = [](int) {
    signals::installCrashHandlers();
    std::abort();
  };
  const TerminalEnding stopped = endingOnTerminal(Held::ByControlS, crash);
  EXPECT_FALSE(stopped.hung);
  EXPECT_NE(stopped.arrived.find("RESTORED"), std::string::npos) << stopped.arrived;
  EXPECT_TRUE(WIFSIGNALED(stopped.status) && WTERMSIG(stopped.status) == SIGABRT);

  const TerminalEnding full = endingOnTerminal(Held::Unread, crash);
  EXPECT_FALSE(full.hung);
  EXPECT_TRUE(WIFSIGNALED(full.status) && WTERMSIG(full.status) == SIGABRT);

  const TerminalEnding asked = endingOnTerminal(Held::ByControlS, [](int terminal) {
    signals::installStopHandlers();
    ::raise(SIGTERM);
    (void)!::write(terminal, "BYE", 3);
  });
  EXPECT_FALSE(asked.hung);
  EXPECT_EQ(asked.arrived, "BYE");
  EXPECT_TRUE(WIFEXITED(asked.status) && WEXITSTATUS(asked.status) == 0);
}

}  // namespace
}  // namespace chargen
