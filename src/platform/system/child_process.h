// Work that can block where no timeout of its own reaches (a reply that
// trickles in a byte at a time, a name lookup) runs in a child process,
// which the program can end at any moment: at a deadline, or at once when
// a stop signal asks the program to stop. The child shares nothing with
// the program but a pipe for a few numbers and a line of text; it never
// touches the terminal.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace chargen {

// The child's side of the pipe: a number the caller keeps even when the
// work never finishes (say, the job it has just created).
class ChildNotes {
 public:
  explicit ChildNotes(int fd) : fd_(fd) {}
  // Replaces the number noted before; the caller sees the last one.
  void note(int value);
  // A line for the program to tell once it has ended (say, why a library
  // could not be loaded); cut to kMaxText bytes. The caller sees the last.
  void tell(std::string_view text);
  static constexpr std::size_t kMaxText = 1024;

 private:
  int fd_;
};

enum class ChildEnd {
  Finished,  // the work returned its result
  TimedOut,  // ended at the deadline
  Stopped,   // ended because a stop signal asked the program to stop
  Lost,      // the child could not start, or died without a result
};

struct ChildOutcome {
  ChildEnd end = ChildEnd::Lost;
  int result = 0;    // what the work returned, when it finished
  int note = 0;      // the last number noted, 0 when none
  std::string text;  // the last line told, empty when none
};

// Whether a stop request ends the child at once, or the work (a clean-up
// that has its own short deadline) is let finish.
enum class OnStopSignal { EndChild, LetFinish };

// Runs `work` in a child process and waits, sleeping, until it returns,
// the deadline passes or (per `onStop`) a stop is requested. The child is
// gone when this returns. `work` must not throw past its own end: an
// exception ends the child as Lost.
ChildOutcome runInChild(std::chrono::steady_clock::time_point deadline, OnStopSignal onStop,
                        const std::function<int(ChildNotes&)>& work);

}  // namespace chargen
