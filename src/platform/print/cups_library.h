// The print service's client library. The printer port loads it in the
// child process of each exchange with the service, never in the program
// itself: its loading is bounded by the print's limit, and the program does
// not pay for it (it would more than double its resident memory).
#pragma once

#include <cups/cups.h>

#include <memory>
#include <string>

namespace chargen {

// clang-format off
#define CHARGEN_CUPS_FUNCTIONS(X)                                                         \
  X(cupsCreateJob) X(cupsDoRequest) X(cupsEncryption) X(cupsFinishDocument)              \
  X(cupsFreeDests) X(cupsGetNamedDest) X(cupsGetOption) X(cupsLastError) X(cupsServer)   \
  X(cupsSetPasswordCB2) X(cupsStartDocument) X(cupsUser) X(cupsWriteRequestData)         \
  X(httpAssembleURIf) X(httpClose) X(httpConnect2) X(httpError) X(httpSetTimeout)        \
  X(ippAddInteger) X(ippAddString) X(ippAddStrings) X(ippDelete) X(ippFindAttribute)     \
  X(ippGetCount) X(ippGetInteger) X(ippGetString) X(ippNewRequest) X(ippPort)
// clang-format on

struct CupsLibrary {
// The argument is a function's name, which parentheses would make no name.
// NOLINTNEXTLINE(bugprone-macro-parentheses)
#define CHARGEN_CUPS_POINTER(name) decltype(&::name) name = nullptr;
  CHARGEN_CUPS_FUNCTIONS(CHARGEN_CUPS_POINTER)
#undef CHARGEN_CUPS_POINTER
};

struct CupsLibraryLoad {
  // Complete, or null: a library without one of the functions is not used.
  std::unique_ptr<const CupsLibrary> library;
  // Why there is no library, in the loader's words; empty when there is.
  std::string failure;
};

// Loads the library from `file` (a name the loader searches for, or a
// path). A library that lacks a function is unloaded again; one that has
// them all stays loaded for the rest of the run.
CupsLibraryLoad loadCupsLibraryFile(const char* file);

// The system's library, loaded on the first call and never changed after.
const CupsLibraryLoad& systemCupsLibrary();

}  // namespace chargen
