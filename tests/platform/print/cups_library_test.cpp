/*
 * Loads the print library by path and from the system, and checks the two parts of each result: a
 * library pointer, null after a failed load, and a failure text, empty after a good one.
 */
#include "platform/print/cups_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace chargen {
namespace {

bool mentions(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(CupsLibrary, ALibraryWithoutAllItsFunctionsIsUnloadedAndSaysWhy) {
  const CupsLibraryLoad load = loadCupsLibraryFile(PARTIAL_PRINT_LIBRARY);
  EXPECT_EQ(load.library, nullptr);
  EXPECT_TRUE(mentions(load.failure, PARTIAL_PRINT_LIBRARY)) << load.failure;
  EXPECT_TRUE(mentions(load.failure, "undefined symbol: ")) << load.failure;
  // RTLD_NOLOAD loads nothing itself: it yields a handle only while the library is still resident,
  // so null shows that the failed load closed it.
  EXPECT_EQ(dlopen(PARTIAL_PRINT_LIBRARY, RTLD_NOW | RTLD_NOLOAD), nullptr) << "still loaded";
}

TEST(CupsLibrary, AMissingLibrarySaysWhy) {
  const CupsLibraryLoad load = loadCupsLibraryFile("/nonexistent/libcups.so.2");
  EXPECT_EQ(load.library, nullptr);
  EXPECT_TRUE(mentions(load.failure, "/nonexistent/libcups.so.2")) << load.failure;
}

TEST(CupsLibrary, TheSystemLibraryHasEveryFunction) {
  const CupsLibraryLoad& load = systemCupsLibrary();
  EXPECT_NE(load.library, nullptr);
  EXPECT_EQ(load.failure, "");
}

}  // namespace
}  // namespace chargen
