// The exchanges with the print service, each run in a child process of
// its own (platform/child_process.h): whatever the service does, the
// program can end them. Each returns what a child's work returns: 0 when
// all went well, or the number of the ErrorCode that names the failure.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/child_process.h"
#include "ports/error.h"

namespace chargen {

// What a destination's state and state reasons say about printing on it:
// nothing (it can print), out of paper, or a fault.
std::optional<ErrorCode> destinationProblem(int printerState,
                                            const std::vector<std::string>& reasons);

using CupsDeadline = std::chrono::steady_clock::time_point;

// Finds the default destination and checks that it can print.
int checkDefaultDestination(CupsDeadline deadline);

// Sends the report as one plain-text job to the default destination and
// watches it until it is printed, the destination reports a problem or
// the deadline passes. Notes the job's number while it is in the queue,
// and 0 once it has left it.
int printReport(const std::string& report, CupsDeadline deadline, ChildNotes& notes);

// Asks the print service to cancel the job.
int cancelJob(int job);

}  // namespace chargen
