#include "shell/signals.h"

#include <csignal>
#include <initializer_list>

namespace chargen::signals {

namespace {
volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void onStopSignal(int signal) { gStopSignal = signal; }
}  // namespace

void installStopHandlers() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read wakes up with EINTR
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool stopRequested() { return gStopSignal != 0; }
int stopSignal() { return gStopSignal; }

}  // namespace chargen::signals
