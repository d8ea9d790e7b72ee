#include "platform/system/child_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/system/signals.h"

namespace chargen {
namespace {

using Clock = std::chrono::steady_clock;

// Far enough that reaching it means the waiting did not end as it should.
Clock::time_point farAway() { return Clock::now() + std::chrono::seconds(60); }

[[noreturn]] int blockForEver() {
  // pause() returns once a handled signal has been served, so the loop is what keeps the child
  // from ever returning a result.
  for (;;) pause();
}

// Signal 0 sends nothing and only looks the process up. A child that has ended but was not waited
// for still counts as present, so ESRCH also shows that it was reaped.
bool gone(int pid) { return kill(pid, 0) != 0 && errno == ESRCH; }

// Runs `work`, which tells or notes something and then blocks, up to a
// deadline, and hands back the outcome once the child had told it in time
// (`told`): on a busy machine a new process may wait long before it runs,
// so the deadline doubles each time the child had not started by then.
ChildOutcome timedOutOnceTold(const std::function<int(ChildNotes&)>& work,
                              const std::function<bool(const ChildOutcome&)>& told) {
  ChildOutcome outcome;
  for (auto wait = std::chrono::milliseconds(200); wait <= std::chrono::seconds(60); wait *= 2) {
    outcome = runInChild(Clock::now() + wait, OnStopSignal::EndChild, work);
    if (told(outcome)) break;
  }
  return outcome;
}

TEST(ChildProcess, HandsBackTheResultAndTheLastNote) {
  const ChildOutcome outcome = runInChild(farAway(), OnStopSignal::EndChild, [](ChildNotes& notes) {
    notes.note(5);
    notes.note(9);
    return 3;
  });
  EXPECT_EQ(outcome.end, ChildEnd::Finished);
  EXPECT_EQ(outcome.result, 3);
  EXPECT_EQ(outcome.note, 9);
}

TEST(ChildProcess, HandsBackTheLastTextToldEvenWhenTheChildNeverFinishes) {
  const ChildOutcome told = runInChild(farAway(), OnStopSignal::EndChild, [](ChildNotes& notes) {
    notes.tell("first");
    notes.note(2);
    notes.tell("libx.so: cannot open shared object file");
    return 1;
  });
  EXPECT_EQ(told.end, ChildEnd::Finished);
  EXPECT_EQ(told.text, "libx.so: cannot open shared object file");
  EXPECT_EQ(told.note, 2) << "a text does not disturb the notes";

  const std::string longText(3 * ChildNotes::kMaxText, 'x');
  const ChildOutcome cut = timedOutOnceTold(
      [&](ChildNotes& notes) {
        notes.tell(longText);
        return blockForEver();
      },
      [](const ChildOutcome& ended) { return !ended.text.empty(); });
  EXPECT_EQ(cut.end, ChildEnd::TimedOut);
  EXPECT_EQ(cut.text, longText.substr(0, ChildNotes::kMaxText));
}

TEST(ChildProcess, EndsAChildThatIsStillBusyAtTheDeadline) {
  const ChildOutcome outcome = timedOutOnceTold(
      [](ChildNotes& notes) {
        notes.note(getpid());
        return blockForEver();
      },
      [](const ChildOutcome& ended) { return ended.note != 0; });
  EXPECT_EQ(outcome.end, ChildEnd::TimedOut);
  ASSERT_NE(outcome.note, 0);
  EXPECT_TRUE(gone(outcome.note)) << "the child is still there";
}

TEST(ChildProcess, AStopSignalEndsTheChildUnlessItIsLetFinish) {
  signals::installStopHandlers();
  ::raise(SIGTERM);
  // The request raised above stays set until clearStop(), so both runs meet it: the first child is
  // ended long before its deadline, the second still hands back its 4.
  const ChildOutcome stopped =
      runInChild(farAway(), OnStopSignal::EndChild, [](ChildNotes&) { return blockForEver(); });
  EXPECT_EQ(stopped.end, ChildEnd::Stopped);
  const ChildOutcome finished =
      runInChild(farAway(), OnStopSignal::LetFinish, [](ChildNotes&) { return 4; });
  EXPECT_EQ(finished.end, ChildEnd::Finished);
  EXPECT_EQ(finished.result, 4);
  signals::clearStop();
}

TEST(ChildProcess, AChildThatEndsWithoutAResultIsLost) {
  // The program's own stop handler is not the child's: the signal ends it.
  signals::installStopHandlers();
  const ChildOutcome signalled = runInChild(farAway(), OnStopSignal::LetFinish, [](ChildNotes&) {
    ::raise(SIGTERM);
    return 1;
  });
  EXPECT_EQ(signalled.end, ChildEnd::Lost);
  // The raise happened in the child, so the stop request of this process stays unset.
  EXPECT_FALSE(signals::stopRequested());
  const ChildOutcome threw = runInChild(farAway(), OnStopSignal::EndChild, [](ChildNotes&) -> int {
    throw std::runtime_error("failed");
  });
  EXPECT_EQ(threw.end, ChildEnd::Lost);
  // An exit status of 0 is no result: the body has to return for the run to count as finished.
  const ChildOutcome exited =
      runInChild(farAway(), OnStopSignal::EndChild, [](ChildNotes&) -> int { _exit(0); });
  EXPECT_EQ(exited.end, ChildEnd::Lost);
}

}  // namespace
}  // namespace chargen
