#include "shell/cups_printer_port.h"

#include <cups/cups.h>

#include <array>
#include <chrono>
#include <thread>

namespace chargen {

namespace {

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
  void operator()(http_t* http) const { httpClose(http); }
};
struct DestFree {
  void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct IppDelete {
  void operator()(ipp_t* ipp) const { ippDelete(ipp); }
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
  ipp_t* request = ippNewRequest(operation);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
               printerUri.c_str());
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
               cupsUser());
  return request;
}

// Fresh values from the print service, not the ones remembered with the
// destination. Empty when the service does not answer as it should.
std::optional<DestinationState> queryDestination(http_t* http, const std::string& printerUri) {
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons"};
  ipp_t* request = newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printerUri);
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                kWanted);
  const Ipp response(cupsDoRequest(http, request, "/"));
  if (!response || !succeeded(cupsLastError())) return std::nullopt;
  DestinationState result;
  if (ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM)) {
    result.state = ippGetInteger(state, 0);
  }
  if (ipp_attribute_t* reasons =
          ippFindAttribute(response.get(), "printer-state-reasons", IPP_TAG_KEYWORD)) {
    for (int i = 0; i < ippGetCount(reasons); ++i) {
      result.reasons.emplace_back(ippGetString(reasons, i, nullptr));
    }
  }
  return result;
}

std::optional<int> queryJobState(http_t* http, const std::string& printerUri, int job) {
  static const char* const kWanted[] = {"job-state"};
  ipp_t* request = newRequest(IPP_OP_GET_JOB_ATTRIBUTES, printerUri);
  ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 1, nullptr,
                kWanted);
  const Ipp response(cupsDoRequest(http, request, "/"));
  // A service that keeps no history forgets a job as soon as it is done.
  if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) return IPP_JSTATE_COMPLETED;
  if (!response || !succeeded(cupsLastError())) return std::nullopt;
  ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
  if (state == nullptr) return std::nullopt;
  return ippGetInteger(state, 0);
}

std::string printerUriOf(const cups_dest_t& dest) {
  if (const char* uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options)) {
    return uri;
  }
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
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
      if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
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
    job = cupsCreateJob(http.get(), name, kJobTitle, dest->num_options, dest->options);
    if (job == 0) throw ProgramError(ErrorCode::DeviceIo, location);
    if (cupsStartDocument(http.get(), name, job, kDocumentName, CUPS_FORMAT_TEXT, 1) !=
            HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(http.get(), report.data(), report.size()) != HTTP_STATUS_CONTINUE ||
        !succeeded(cupsFinishDocument(http.get(), name))) {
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
    if (job != 0 && serviceAnswers) cupsCancelJob2(http.get(), dest->name, job, 0);
    job = 0;
  }
};

CupsPrinterPort::CupsPrinterPort() { cupsSetPasswordCB2(noPassword, nullptr); }

CupsPrinterPort::~CupsPrinterPort() { abandonJob(); }

void CupsPrinterPort::beginJob(int location) {
  abandonJob();
  auto session = std::make_unique<Session>();
  // The service's own client settings name the server; nothing is set here.
  session->http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
                                   1, kConnectTimeoutMs, nullptr));
  if (!session->http) throw ProgramError(ErrorCode::DeviceTimeout, location);
  httpSetTimeout(session->http.get(), kReplyTimeoutSeconds, stopWaiting, nullptr);

  session->dest.reset(cupsGetNamedDest(session->http.get(), nullptr, nullptr));
  if (!session->dest) {
    // "Not found" also follows a reply that never came; only a service that
    // answered has said that there is no default destination.
    const bool answered = httpError(session->http.get()) == 0;
    const bool none = answered && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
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
