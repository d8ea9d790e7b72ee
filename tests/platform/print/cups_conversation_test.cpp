#include "platform/print/cups_conversation.h"

#include <gtest/gtest.h>

namespace chargen {
namespace {

constexpr int kIdle = 3;
constexpr int kPrinting = 4;
constexpr int kStopped = 5;

TEST(DestinationProblem, ReadsTheStateAndItsReasons) {
  const struct {
    int state;
    std::vector<std::string> reasons;
    std::optional<ErrorCode> problem;
  } cases[] = {
      {kIdle, {"none"}, std::nullopt},
      {kPrinting, {}, std::nullopt},
      // Passing states of a working destination.
      {kPrinting, {"connecting-to-device"}, std::nullopt},
      {kIdle, {"media-low-warning", "toner-low-report"}, std::nullopt},
      // Out of paper, whatever the suffix, except a warning: it prints on.
      {kIdle, {"media-empty-error"}, ErrorCode::OutOfPaper},
      {kPrinting, {"media-needed"}, ErrorCode::OutOfPaper},
      {kIdle, {"media-empty-report"}, ErrorCode::OutOfPaper},
      {kIdle, {"media-empty-warning"}, std::nullopt},
      // Out of paper wins over a fault, also over a stopped destination.
      {kStopped, {"paused", "media-empty-error"}, ErrorCode::OutOfPaper},
      {kIdle, {"door-open-error", "media-needed-error"}, ErrorCode::OutOfPaper},
      // Stopped, offline, or any other error.
      {kStopped, {"paused"}, ErrorCode::DeviceFault},
      {kStopped, {"none"}, ErrorCode::DeviceFault},
      {kIdle, {"offline-report"}, ErrorCode::DeviceFault},
      {kPrinting, {"none", "media-jam-error"}, ErrorCode::DeviceFault},
      {kIdle, {"shutdown"}, ErrorCode::DeviceFault},
      // A keyword that merely contains a failing one is another keyword.
      {kIdle, {"media-empty-soon"}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string what = std::to_string(c.state);
    for (const std::string& r : c.reasons) what += " " + r;
    EXPECT_EQ(destinationProblem(c.state, c.reasons), c.problem) << what;
  }
}

}  // namespace
}  // namespace chargen
