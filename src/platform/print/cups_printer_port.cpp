#include "platform/print/cups_printer_port.h"

#include <algorithm>

#include "platform/print/cups_conversation.h"
#include "platform/print/cups_library.h"
#include "platform/system/child_process.h"
#include "ports/error.h"

namespace chargen {

namespace {

using Clock = std::chrono::steady_clock;

// A report of a few lines that has not been printed by then will not be:
// the destination, or the service, does not answer.
constexpr auto kPrintLimit = std::chrono::seconds(15);
// The end of the limit is kept for cancelling a job that is in the queue.
constexpr auto kCancelShare = std::chrono::milliseconds(1500);
// After a stop signal the program ends soon; the cancel may not hold it.
constexpr auto kCancelAfterStop = std::chrono::milliseconds(500);

void settle(const ChildOutcome& outcome, int location) {
  switch (outcome.end) {
    case ChildEnd::Finished:
      if (outcome.result == 0) return;
      throw ProgramError(static_cast<ErrorCode>(outcome.result), location);
    case ChildEnd::TimedOut: throw ProgramError(ErrorCode::DeviceTimeout, location);
    case ChildEnd::Stopped: throw InputEnded{};
    case ChildEnd::Lost: break;
  }
  throw ProgramError(ErrorCode::DeviceIo, location);
}

// The library is loaded in each child that talks to the service: its
// loading counts against the limit like the rest, and the program itself
// never holds it. Without it there is no printer to reach.
template <typename Exchange>
int withCupsLibrary(ChildNotes& notes, Exchange exchange) {
  const CupsLibraryLoad& loaded = systemCupsLibrary();
  if (!loaded.library) {
    notes.tell(loaded.failure);
    return static_cast<int>(ErrorCode::DeviceUnavailable);
  }
  return exchange();
}

// Best effort: a job the service cannot be told about stays in its queue.
void cancel(int job, Clock::time_point deadline) {
  runInChild(deadline, OnStopSignal::LetFinish, [job](ChildNotes& notes) {
    return withCupsLibrary(notes, [job] { return cancelJob(job); });
  });
}

}  // namespace

void CupsPrinterPort::beginJob(int location) {
  abandonJob();
  limit_ = Clock::now() + kPrintLimit;
  const Clock::time_point workEnd = *limit_ - kCancelShare;
  const ChildOutcome outcome =
      runInChild(workEnd, OnStopSignal::EndChild, [workEnd](ChildNotes& notes) {
        return withCupsLibrary(notes, [workEnd] { return checkDefaultDestination(workEnd); });
      });
  if (!outcome.text.empty()) libraryFailure_ = outcome.text;
  settle(outcome, location);
}

void CupsPrinterPort::write(std::string_view bytes, int) { report_.append(bytes); }

void CupsPrinterPort::endJob(int location) {
  if (!limit_) throw ProgramError(ErrorCode::DeviceIo, location);
  const Clock::time_point limit = *limit_;
  const std::string report = std::move(report_);
  abandonJob();
  const Clock::time_point workEnd = limit - kCancelShare;
  const ChildOutcome outcome = runInChild(workEnd, OnStopSignal::EndChild, [&](ChildNotes& notes) {
    return withCupsLibrary(notes, [&] { return printReport(report, workEnd, notes); });
  });
  if (!outcome.text.empty()) libraryFailure_ = outcome.text;
  if (outcome.note != 0) {
    const bool stopped = outcome.end == ChildEnd::Stopped;
    cancel(outcome.note, stopped ? std::min(limit, Clock::now() + kCancelAfterStop) : limit);
  }
  settle(outcome, location);
}

void CupsPrinterPort::abandonJob() noexcept {
  limit_.reset();
  report_.clear();
}

}  // namespace chargen
