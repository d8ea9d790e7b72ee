/*
 * Opens the print library at run time and fills a table of function pointers, all or nothing.
 */
#include "platform/cups_library.h"

#include <dlfcn.h>

namespace chargen {

namespace {

bool resolve(void* handle, CupsLibrary& library) {
  bool complete = true;
#define CHARGEN_CUPS_RESOLVE(name)                                                 \
  library.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
  complete = complete && library.name != nullptr;
  CHARGEN_CUPS_FUNCTIONS(CHARGEN_CUPS_RESOLVE)
#undef CHARGEN_CUPS_RESOLVE
  return complete;
}

const CupsLibrary* load() {
  // The handle is never closed, because the pointers in the table need the library to stay loaded.
  void* handle = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return nullptr;
  static CupsLibrary library;
  if (!resolve(handle, library)) return nullptr;
  return &library;
}

}  // namespace

// A failed load is remembered as well: later calls return null without trying again.
const CupsLibrary* loadCupsLibrary() {
  // Loaded once: the table is filled before anyone sees it and read only.
  static const CupsLibrary* const library = load();
  return library;
}

}  // namespace chargen
