#include "platform/disk/held_signals.h"

#include <pthread.h>

#include <initializer_list>

namespace chargen {

EndingSignalsHeld::EndingSignalsHeld() {
  sigset_t held;
  sigfillset(&held);
  // A fault's signal held would end the program without its handler.
  for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS})
    sigdelset(&held, fault);
  pthread_sigmask(SIG_BLOCK, &held, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }

}  // namespace chargen
