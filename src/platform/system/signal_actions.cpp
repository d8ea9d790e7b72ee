#include "platform/system/signal_actions.h"

#include <algorithm>
#include <iterator>

namespace chargen::signals {

namespace {

// The signals whose default action leaves the process running (ignore,
// continue) or that no handler can take. Every other signal the system
// has ends the process by default.
constexpr int kNotEnding[] = {SIGCHLD, SIGCONT, SIGURG, SIGWINCH, SIGKILL, SIGSTOP};

bool listed(const auto& list, int signal) {
  return std::find(std::begin(list), std::end(list), signal) != std::end(list);
}

}  // namespace

struct sigaction currentAction(int signal) {
  struct sigaction current {};
  sigaction(signal, nullptr, &current);
  return current;
}

struct sigaction setAction(int signal, const struct sigaction& action) {
  struct sigaction previous {};
  sigaction(signal, &action, &previous);
  return previous;
}

struct sigaction handlerAction(Handler handler) {
  struct sigaction action {};
  action.sa_sigaction = handler;
  sigemptyset(&action.sa_mask);
  sigaddset(&action.sa_mask, SIGTTOU);
  action.sa_flags = SA_SIGINFO;
  return action;
}

struct sigaction plainAction(void (*disposition)(int)) {
  struct sigaction action {};
  action.sa_handler = disposition;
  sigemptyset(&action.sa_mask);
  return action;
}

bool isHandler(const struct sigaction& action, Handler handler) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == handler;
}

bool isIgnored(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_IGN;
}

bool isCrashSignal(int signal) { return listed(kCrashSignals, signal); }

std::vector<int> stopSignals() {
  std::vector<int> signals;
  // The real-time range is known only at run time: the C library keeps a
  // few signals of it for itself.
  for (int signal = 1; signal <= SIGRTMAX; ++signal) {
    if (signal > SIGSYS && signal < SIGRTMIN) continue;
    if (listed(kNotEnding, signal) || listed(kSuspendSignals, signal) ||
        listed(kCrashSignals, signal)) {
      continue;
    }
    signals.push_back(signal);
  }
  return signals;
}

void defaultActionsInChild() {
  for (int signal : stopSignals()) {
    if (!isIgnored(currentAction(signal))) setAction(signal, plainAction(SIG_DFL));
  }
  for (int signal : kCrashSignals) setAction(signal, plainAction(SIG_DFL));
  setAction(SIGWINCH, plainAction(SIG_DFL));
  // The program serves a suspend; a closed connection is an error the
  // child handles.
  for (int signal : kSuspendSignals) setAction(signal, plainAction(SIG_IGN));
  setAction(SIGPIPE, plainAction(SIG_IGN));
}

}  // namespace chargen::signals
