// Any bytes as the lines a player types in the trading post, with gold and
// goods to trade: the visit ends only through its exits or a failure for
// the handler, and gold and quantities never turn negative or into no number.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ports/error.h"
#include "support/harness.h"
#include "trading/trading_post.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace chargen;
  testing::Harness h;
  Character& c = h.program.character;
  c.gold = 1000;
  for (int k = 1; k <= kDepartments; ++k) c.owned[k][1] = 2;

  std::string_view input(reinterpret_cast<const char*>(data), size);
  int lines = 0;
  for (std::size_t start = 0; start <= input.size() && lines < 400; ++lines) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    h.reply(std::string(input.substr(start, end - start)));
    start = end + 1;
  }
  try {
    visitTradingPost(h.program);
  } catch (const InputEnded&) {
  } catch (const ProgramError&) {
    // An overflowing reply, or the checkout's save refusing a name: both
    // end the visit through the handler.
  }
  if (!(c.gold >= 0) || !std::isfinite(c.gold)) std::abort();
  for (int k = 1; k <= kDepartments; ++k) {
    for (int i = 1; i <= kTables.catalog.itemCount(k); ++i) {
      if (!(c.owned[k][i] >= 0)) std::abort();
    }
  }
  return 0;
}
