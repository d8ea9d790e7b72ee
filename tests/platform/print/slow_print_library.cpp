// Stands in for a print service's library that takes far longer to load
// than a print may last: its constructor sleeps two minutes.
#include <unistd.h>

namespace {
[[gnu::constructor]] void loadSlowly() { sleep(120); }
}  // namespace
