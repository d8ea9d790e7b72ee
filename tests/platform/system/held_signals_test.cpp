#include "platform/system/held_signals.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <csignal>
#include <cstring>

namespace chargen::testing {
namespace {

volatile std::sig_atomic_t gTaken = 0;
extern "C" void takeSignal(int signal) { gTaken = signal; }

// A signal that comes while a save's temporary exists waits for the
// hold's end; a fault's signal is never held, so that its handler runs at
// once.
TEST(HeldSignals, AllButAFaultsAreHeldUntilTheHoldEnds) {
  struct sigaction action {};
  action.sa_handler = takeSignal;
  struct sigaction previous {};
  ASSERT_EQ(sigaction(SIGUSR1, &action, &previous), 0);
  gTaken = 0;
  {
    const signals::Held held(signals::endingSignals());
    ::raise(SIGUSR1);
    EXPECT_EQ(gTaken, 0) << "taken while held";
    sigset_t blocked;
    pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
    for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT, SIGALRM, SIGABRT, SIGRTMIN}) {
      EXPECT_TRUE(sigismember(&blocked, signal)) << strsignal(signal);
    }
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS}) {
      EXPECT_FALSE(sigismember(&blocked, fault)) << strsignal(fault);
    }
  }
  EXPECT_EQ(gTaken, SIGUSR1) << "not served after";
  sigaction(SIGUSR1, &previous, nullptr);
}

}  // namespace
}  // namespace chargen::testing
