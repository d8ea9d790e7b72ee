#include "platform/system/emergency_restore.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace chargen::signals {

namespace {

std::atomic<const EmergencyRestore*> gRestore{nullptr};

static_assert(std::atomic<const EmergencyRestore*>::is_always_lock_free,
              "the restore pointer is read inside signal handlers");

// Output stopped with Ctrl-S holds every write to the terminal, and a
// mode change that waits for the output to drain. A stop by the STOP
// character ends when IXON is turned off (then it is turned on again); a
// stop by tcflow ends with TCOON.
void letOutputFlow(int fd) {
  ::tcflow(fd, TCOON);
  termios modes{};
  if (::tcgetattr(fd, &modes) != 0 || (modes.c_iflag & IXON) == 0) return;
  termios withoutFlowControl = modes;
  withoutFlowControl.c_iflag &= ~static_cast<tcflag_t>(IXON);
  if (::tcsetattr(fd, TCSANOW, &withoutFlowControl) == 0) ::tcsetattr(fd, TCSANOW, &modes);
}

}  // namespace

void setEmergencyRestore(const EmergencyRestore* restore) { gRestore.store(restore); }

void restoreTerminalNow() {
  const EmergencyRestore* restore = gRestore.exchange(nullptr);
  if (restore == nullptr) return;
  const int fd = restore->fd;
  letOutputFlow(fd);
  writeWithoutWaiting(fd, restore->bytes, restore->length);  // whatever the terminal does
  if (restore->haveModes) ::tcsetattr(fd, TCSANOW, &restore->modes);
}

void writeWithoutWaiting(int fd, const char* bytes, std::size_t length) {
  // The flags belong to the open file the shell shares, so they are put
  // back.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return;
  for (std::size_t done = 0; done < length;) {
    const ssize_t n = ::write(fd, bytes + done, length - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::fcntl(fd, F_SETFL, flags);
}

void letOutputFlowForTheWayOut() {
  if (const EmergencyRestore* restore = gRestore.load()) letOutputFlow(restore->fd);
  letOutputFlow(STDOUT_FILENO);
  letOutputFlow(STDERR_FILENO);
}

}  // namespace chargen::signals
