#include "platform/print/cups_library.h"

#include <dlfcn.h>

namespace chargen {

namespace {

std::string lastLoaderError() {
  const char* text = dlerror();
  return text != nullptr ? text : "unknown reason";
}

}  // namespace

CupsLibraryLoad loadCupsLibraryFile(const char* file) {
  CupsLibraryLoad result;
  dlerror();  // a message left by an earlier call is not this one's
  void* handle = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    result.failure = lastLoaderError();
    return result;
  }
  auto library = std::make_unique<CupsLibrary>();
#define CHARGEN_CUPS_RESOLVE(name)                                             \
  if (result.failure.empty()) {                                                \
    library->name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name)); \
    if (library->name == nullptr) result.failure = lastLoaderError();          \
  }
  CHARGEN_CUPS_FUNCTIONS(CHARGEN_CUPS_RESOLVE)
#undef CHARGEN_CUPS_RESOLVE
  if (!result.failure.empty()) {
    dlclose(handle);
    return result;
  }
  result.library = std::move(library);
  return result;
}

const CupsLibraryLoad& systemCupsLibrary() {
  // Loaded once: the table is filled before anyone sees it and read only.
  static const CupsLibraryLoad loaded = loadCupsLibraryFile("libcups.so.2");
  return loaded;
}

}  // namespace chargen
