#include "platform/cups_printer_port.h"

#include "platform/cups_library.h"

#include <array>
#include <chrono>
#include <thread>

namespace chargen {

namespace {

// Only reached once beginJob has found the library.
const CupsLibrary& cups() { return *loadCupsLibrary(); }

// Bounds on every wait: reaching the print service, each of its replies,
// and the printing of the job once it is handed over. A destination that
// has not printed a report of a few lines by then does not answer.
constexpr int kConnectTimeoutMs = 5000;
constexpr double kReplyTimeoutSeconds = 5.0;
constexpr auto kJobWait = std::chrono::seconds(10);
constexpr auto kPollInterval = std::chrono::milliseconds(200);

constexpr const char* kJobTitle = "chargen character report";
constexpr const char* kDocumentName = "character report";

// State reasons that stop a destination from printing, whatever their
// suffix but "-warning" (the destination prints on).
constexpr std::array<std::string_view, 2> kOutOfPaperReasons = {"media-empty", "media-needed"};
constexpr std::array<std::string_view, 2> kFaultReasons = {"offline", "shutdown"};
constexpr std::array<std::string_view, 3> kSeveritySuffixes = {"-error", "-warning", "-report"};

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
  for (std::string_view entry : list) {
    if (entry == word) return true;
  }
  return false;
}

struct DestinationState {
  int state = 0;
  std::vector<std::string> reasons;
};

ipp_t* newRequest(ipp_op_t operation, const std::string& printerUri) {
  ipp_t* request = cups().ippNewRequest(operation);
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               printerUri.c_str());
  cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cups().cupsUser());
  return request;
}

// Fresh values from the print service, not the ones remembered with the
// destination. Empty when the service does not answer as it should.
std::optional<DestinationState> queryDestination(http_t* http, const std::string& printerUri) {
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons"};
  ipp_t* request = newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printerUri);
  cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                kWanted);
  const Ipp response(cups().cupsDoRequest(http, request, "/"));
  if (!response || !succeeded(cups().cupsLastError())) return std::nullopt;
  DestinationState result;
  if (ipp_attribute_t* state = cups().ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) {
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
  ipp_t* request = newRequest(IPP_OP_GET_JOB_ATTRIBUTES, printerUri);
  cups().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                kWanted);
  const Ipp response(cups().cupsDoRequest(http, request, "/"));
  // A service that keeps no history forgets a job as soon as it is done.
  if (cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return IPP_JSTATE_COMPLETED;
  if (!response || !succeeded(cups().cupsLastError())) return std::nullopt;
  ipp_attribute_t* state = cups().ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
  if (state == nullptr) return std::nullopt;
  return cups().ippGetInteger(state, 0);
}

std::string printerUriOf(const cups_dest_t& dest) {
  if (const char* uri = cups().cupsGetOption("printer-uri-supported", dest.num_options, dest.options)) {
    return uri;
  }
  char uri[HTTP_MAX_URI];
  cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", cups().ippPort(),
                   "/printers/%s", dest.name);
  return uri;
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

struct CupsPrinterPort::Session {
  Http http;
  Dest dest;
  std::string printerUri;
  int job = 0;
  // False once the service has stopped answering: nothing more is asked.
  bool serviceAnswers = true;

  [[noreturn]] void serviceFailed(int location) {
    serviceAnswers = false;
    throw ProgramError(ErrorCode::DeviceTimeout, location);
  }

  void checkDestination(int location) {
    const std::optional<DestinationState> state = queryDestination(http.get(), printerUri);
    if (!state) {
      if (cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        throw ProgramError(ErrorCode::DeviceUnavailable, location);
      }
      serviceFailed(location);
    }
    if (std::optional<ErrorCode> problem = destinationProblem(state->state, state->reasons)) {
      throw ProgramError(*problem, location);
    }
  }

  void send(const std::string& report, int location) {
    const char* name = dest->name;
    job = cups().cupsCreateJob(http.get(), name, kJobTitle, dest->num_options, dest->options);
    if (job == 0) throw ProgramError(ErrorCode::DeviceIo, location);
    if (cups().cupsStartDocument(http.get(), name, job, kDocumentName, CUPS_FORMAT_TEXT, 1) !=
            HTTP_STATUS_CONTINUE ||
        cups().cupsWriteRequestData(http.get(), report.data(), report.size()) != HTTP_STATUS_CONTINUE ||
        !succeeded(cups().cupsFinishDocument(http.get(), name))) {
      throw ProgramError(ErrorCode::DeviceIo, location);
    }
  }

  // Until the job is printed; a problem the destination reports first, or
  // a job that does not get printed in time, is a failure of the report.
  void watch(int location) {
    const auto deadline = std::chrono::steady_clock::now() + kJobWait;
    for (;;) {
      const std::optional<int> jobState = queryJobState(http.get(), printerUri, job);
      if (!jobState) serviceFailed(location);
      if (*jobState == IPP_JSTATE_COMPLETED) {
        job = 0;
        return;
      }
      checkDestination(location);
      if (*jobState == IPP_JSTATE_CANCELED || *jobState == IPP_JSTATE_ABORTED) {
        job = 0;
        throw ProgramError(ErrorCode::DeviceIo, location);
      }
      // The job is still waiting for the destination: it does not answer.
      if (std::chrono::steady_clock::now() >= deadline) {
        throw ProgramError(ErrorCode::DeviceTimeout, location);
      }
      std::this_thread::sleep_for(kPollInterval);
    }
  }

  void cancel() noexcept {
    if (job != 0 && serviceAnswers) cups().cupsCancelJob2(http.get(), dest->name, job, 0);
    job = 0;
  }
};

CupsPrinterPort::CupsPrinterPort() = default;

CupsPrinterPort::~CupsPrinterPort() { abandonJob(); }

void CupsPrinterPort::beginJob(int location) {
  abandonJob();
  // Without the print service's library there is no printer to reach.
  if (loadCupsLibrary() == nullptr) throw ProgramError(ErrorCode::DeviceUnavailable, location);
  cups().cupsSetPasswordCB2(noPassword, nullptr);
  auto session = std::make_unique<Session>();
  // The service's own client settings name the server; nothing is set here.
  session->http.reset(cups().httpConnect2(cups().cupsServer(), cups().ippPort(), nullptr, AF_UNSPEC, cups().cupsEncryption(),
                                   1, kConnectTimeoutMs, nullptr));
  if (!session->http) throw ProgramError(ErrorCode::DeviceTimeout, location);
  cups().httpSetTimeout(session->http.get(), kReplyTimeoutSeconds, stopWaiting, nullptr);

  session->dest.reset(cups().cupsGetNamedDest(session->http.get(), nullptr, nullptr));
  if (!session->dest) {
    // "Not found" also follows a reply that never came; only a service that
    // answered has said that there is no default destination.
    const bool answered = cups().httpError(session->http.get()) == 0;
    const bool none = answered && cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
    throw ProgramError(none ? ErrorCode::DeviceUnavailable : ErrorCode::DeviceTimeout, location);
  }
  session->printerUri = printerUriOf(*session->dest);
  session->checkDestination(location);
  session_ = std::move(session);
}

void CupsPrinterPort::write(std::string_view bytes, int) { report_.append(bytes); }

void CupsPrinterPort::endJob(int location) {
  if (!session_) throw ProgramError(ErrorCode::DeviceIo, location);
  try {
    session_->send(report_, location);
    session_->watch(location);
  } catch (...) {
    abandonJob();
    throw;
  }
  session_.reset();
  report_.clear();
}

void CupsPrinterPort::abandonJob() noexcept {
  if (session_) session_->cancel();
  session_.reset();
  report_.clear();
}

}  // namespace chargen
