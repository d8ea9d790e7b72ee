// The print service's client library, loaded when the first report is
// printed: a run that never prints does not pay for it (it would more than
// double the program's resident memory at start-up).
#pragma once

#include <cups/cups.h>

namespace chargen {

#define CHARGEN_CUPS_FUNCTIONS(X)                                                           \
  X(cupsCancelJob2) X(cupsCreateJob) X(cupsDoRequest) X(cupsEncryption)                    \
  X(cupsFinishDocument) X(cupsFreeDests) X(cupsGetNamedDest) X(cupsGetOption)              \
  X(cupsLastError) X(cupsServer) X(cupsSetPasswordCB2) X(cupsStartDocument) X(cupsUser)    \
  X(cupsWriteRequestData) X(httpAssembleURIf) X(httpClose) X(httpConnect2) X(httpError)   \
  X(httpSetTimeout) X(ippAddInteger) X(ippAddString) X(ippAddStrings) X(ippDelete)         \
  X(ippFindAttribute) X(ippGetCount) X(ippGetInteger) X(ippGetString) X(ippNewRequest)     \
  X(ippPort)

struct CupsLibrary {
#define CHARGEN_CUPS_POINTER(name) decltype(&::name) name = nullptr;
  CHARGEN_CUPS_FUNCTIONS(CHARGEN_CUPS_POINTER)
#undef CHARGEN_CUPS_POINTER
};

// The library's functions, loaded on the first call and never changed
// after; null when the library or one of its functions is missing.
const CupsLibrary* loadCupsLibrary();

}  // namespace chargen
