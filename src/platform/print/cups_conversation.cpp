#include "platform/print/cups_conversation.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <thread>

#include "platform/print/cups_library.h"

namespace chargen {

namespace {

// Only reached once the port has found the library.
const CupsLibrary& cups() { return *systemCupsLibrary().library; }

// Bounds of their own on reaching the service and on each of its replies:
// a service that does not answer at all is known well before the deadline.
constexpr auto kConnectTimeout = std::chrono::milliseconds(5000);
constexpr double kReplyTimeoutSeconds = 5.0;
// How often a job waiting for its destination is looked at again.
constexpr auto kPollInterval = std::chrono::milliseconds(250);

constexpr const char* kJobTitle = "chargen character report";
constexpr const char* kDocumentName = "character report";

// State reasons that stop a destination from printing, whatever their
// suffix but "-warning" (the destination prints on).
constexpr std::array<std::string_view, 2> kOutOfPaperReasons = {"media-empty", "media-needed"};
constexpr std::array<std::string_view, 2> kFaultReasons = {"offline", "shutdown"};
constexpr std::array<std::string_view, 3> kSeveritySuffixes = {"-error", "-warning", "-report"};

// A failure inside one exchange; its end turns it into the result.
struct Failed {
  ErrorCode code;
};

struct HttpClose {
  void operator()(http_t* http) const { cups().httpClose(http); }
};
struct DestFree {
  void operator()(cups_dest_t* dest) const { cups().cupsFreeDests(1, dest); }
};
struct IppDelete {
  void operator()(ipp_t* ipp) const { cups().ippDelete(ipp); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
using Dest = std::unique_ptr<cups_dest_t, DestFree>;
using Ipp = std::unique_ptr<ipp_t, IppDelete>;

// A reply that has not come within the timeout ends the wait as an error
// instead of waiting again.
int stopWaiting(http_t*, void*) { return 0; }

// The program never asks for a password: a service that wants one refuses
// the job instead of waiting on the keyboard behind the screen.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

bool succeeded(ipp_status_t status) { return status <= IPP_STATUS_OK_CONFLICTING; }

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

struct DestinationState {
  int state = 0;
  std::vector<std::string> reasons;
};

ipp_t* newRequest(ipp_op_t operation, const char* uriName, const std::string& uri) {
  ipp_t* request = cups().ippNewRequest(operation);
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, uriName, nullptr, uri.c_str());
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups().cupsUser());
  return request;
}

// Fresh values from the print service, not the ones remembered with the
// destination. Empty when the service does not answer as it should.
std::optional<DestinationState> queryDestination(http_t* http, const std::string& printerUri) {
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons"};
  ipp_t* request = newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, "printer-uri", printerUri);
  cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                       nullptr, kWanted);
  const Ipp response(cups().cupsDoRequest(http, request, "/"));
  if (!response || !succeeded(cups().cupsLastError())) return std::nullopt;
  DestinationState result;
  if (ipp_attribute_t* state =
          cups().ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) {
    result.state = cups().ippGetInteger(state, 0);
  }
  if (ipp_attribute_t* reasons =
          cups().ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < cups().ippGetCount(reasons); ++i) {
      result.reasons.emplace_back(cups().ippGetString(reasons, i, nullptr));
    }
  }
  return result;
}

std::optional<int> queryJobState(http_t* http, const std::string& printerUri, int job) {
  static const char* const kWanted[] = {"job-state"};
  ipp_t* request = newRequest(IPP_OP_GET_JOB_ATTRIBUTES, "printer-uri", printerUri);
  cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1,
                       nullptr, kWanted);
  const Ipp response(cups().cupsDoRequest(http, request, "/"));
  // A service that keeps no history forgets a job as soon as it is done.
  if (cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return IPP_JSTATE_COMPLETED;
  if (!response || !succeeded(cups().cupsLastError())) return std::nullopt;
  ipp_attribute_t* state = cups().ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
  if (state == nullptr) return std::nullopt;
  return cups().ippGetInteger(state, 0);
}

std::string localUri(const char* format, const char* what) {
  char uri[HTTP_MAX_URI];
  cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups().ippPort(), format, what);
  return uri;
}

std::string printerUriOf(const cups_dest_t& dest) {
  if (const char* uri =
          cups().cupsGetOption("printer-uri-supported", dest.num_options, dest.options)) {
    return uri;
  }
  return localUri("/printers/%s", dest.name);
}

// A service that is not there (refused, no socket, no such host) says so
// before the wait has run out; one that was waited for to the end did not
// answer in time.
ErrorCode connectFailure(std::chrono::steady_clock::duration waited,
                         std::chrono::milliseconds timeout) {
  return waited >= timeout ? ErrorCode::DeviceTimeout : ErrorCode::DeviceUnavailable;
}

// One connection to the print service, as its own client settings name it;
// the program configures nothing.
Http connect(CupsDeadline deadline) {
  cups().cupsSetPasswordCB2(noPassword, nullptr);
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  const auto timeout = std::clamp(left, std::chrono::milliseconds(1), kConnectTimeout);
  const auto started = std::chrono::steady_clock::now();
  Http http(cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC,
                                cups().cupsEncryption(), 1, static_cast<int>(timeout.count()),
                                nullptr));
  if (!http) throw Failed{connectFailure(std::chrono::steady_clock::now() - started, timeout)};
  cups().httpSetTimeout(http.get(), kReplyTimeoutSeconds, stopWaiting, nullptr);
  return http;
}

struct Destination {
  Dest dest;
  std::string printerUri;
};

Destination findDefault(http_t* http) {
  Dest dest(cups().cupsGetNamedDest(http, nullptr, nullptr));
  if (!dest) {
    // "Not found" also follows a reply that never came; only a service that
    // answered has said that there is no default destination.
    const bool answered = cups().httpError(http) == 0;
    const bool none = answered && cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    throw Failed{none ? ErrorCode::DeviceUnavailable : ErrorCode::DeviceTimeout};
  }
  std::string printerUri = printerUriOf(*dest);
  return {std::move(dest), std::move(printerUri)};
}

void checkDestination(http_t* http, const std::string& printerUri) {
  const std::optional<DestinationState> state = queryDestination(http, printerUri);
  if (!state) {
    const bool gone = cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    throw Failed{gone ? ErrorCode::DeviceUnavailable : ErrorCode::DeviceTimeout};
  }
  if (std::optional<ErrorCode> problem = destinationProblem(state->state, state->reasons)) {
    throw Failed{*problem};
  }
}

int send(http_t* http, const Destination& to, const std::string& report, ChildNotes& notes) {
  const char* name = to.dest->name;
  const int job =
      cups().cupsCreateJob(http, name, kJobTitle, to.dest->num_options, to.dest->options);
  if (job == 0) throw Failed{ErrorCode::DeviceIo};
  notes.note(job);
  if (cups().cupsStartDocument(http, name, job, kDocumentName, CUPS_FORMAT_TEXT, 1) !=
          HTTP_STATUS_CONTINUE ||
      cups().cupsWriteRequestData(http, report.data(), report.size()) != HTTP_STATUS_CONTINUE ||
      !succeeded(cups().cupsFinishDocument(http, name))) {
    throw Failed{ErrorCode::DeviceIo};
  }
  return job;
}

// Until the job is printed; a problem the destination reports first, or
// a job that does not get printed in time, is a failure of the report.
void watch(http_t* http, const Destination& to, int job, CupsDeadline deadline, ChildNotes& notes) {
  for (;;) {
    const std::optional<int> jobState = queryJobState(http, to.printerUri, job);
    if (!jobState) throw Failed{ErrorCode::DeviceTimeout};
    if (*jobState == IPP_JSTATE_COMPLETED) {
      notes.note(0);
      return;
    }
    checkDestination(http, to.printerUri);
    if (*jobState == IPP_JSTATE_CANCELED || *jobState == IPP_JSTATE_ABORTED) {
      notes.note(0);
      throw Failed{ErrorCode::DeviceIo};
    }
    // The job is still waiting for the destination: it does not answer.
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= kPollInterval) throw Failed{ErrorCode::DeviceTimeout};
    std::this_thread::sleep_for(kPollInterval);
  }
}

template <typename Exchange>
int result(Exchange exchange) {
  try {
    exchange();
    return 0;
  } catch (const Failed& failure) {
    return static_cast<int>(failure.code);
  }
}

}  // namespace

std::optional<ErrorCode> destinationProblem(int printerState,
                                            const std::vector<std::string>& reasons) {
  bool fault = printerState == IPP_PSTATE_STOPPED;
  for (const std::string& reason : reasons) {
    std::string_view keyword = reason;
    std::string_view severity;
    for (std::string_view suffix : kSeveritySuffixes) {
      if (keyword.ends_with(suffix)) {
        severity = suffix;
        keyword.remove_suffix(suffix.size());
        break;
      }
    }
    if (severity == "-warning") continue;
    if (contains(kOutOfPaperReasons, keyword)) return ErrorCode::OutOfPaper;
    if (contains(kFaultReasons, keyword) || severity == "-error") fault = true;
  }
  if (fault) return ErrorCode::DeviceFault;
  return std::nullopt;
}

int checkDefaultDestination(CupsDeadline deadline) {
  return result([&] {
    const Http http = connect(deadline);
    const Destination to = findDefault(http.get());
    checkDestination(http.get(), to.printerUri);
  });
}

int printReport(const std::string& report, CupsDeadline deadline, ChildNotes& notes) {
  return result([&] {
    const Http http = connect(deadline);
    const Destination to = findDefault(http.get());
    checkDestination(http.get(), to.printerUri);
    const int job = send(http.get(), to, report, notes);
    watch(http.get(), to, job, deadline, notes);
  });
}

int cancelJob(int job) {
  return result([&] {
    const Http http = connect(std::chrono::steady_clock::now() + kConnectTimeout);
    const std::string jobUri = localUri("/jobs/%s", std::to_string(job).c_str());
    const Ipp response(cups().cupsDoRequest(
        http.get(), newRequest(IPP_OP_CANCEL_JOB, "job-uri", jobUri), "/jobs/"));
    if (!succeeded(cups().cupsLastError())) throw Failed{ErrorCode::DeviceIo};
  });
}

}  // namespace chargen
