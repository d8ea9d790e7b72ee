// The bytes the curses backend sends when a purchase redraws its page over
// the old one, against the cells that changed. The screens are the real
// program's (the trading post run in-process); they are drawn on a real
// curses terminal on a pseudo-terminal, TERM=xterm-256color.
//   build/bench/purchase_redraw
#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>

#include "platform/terminal/full_screen_terminal.h"
#include "support/harness.h"
#include "trading/trading_post.h"

namespace {

using chargen::Screen;

std::size_t drain(int master) {
  std::size_t total = 0;
  char buffer[8192];
  for (ssize_t n; (n = read(master, buffer, sizeof buffer)) > 0;)
    total += static_cast<std::size_t>(n);
  return total;
}

int changedCells(const Screen& a, const Screen& b) {
  int changed = 0;
  for (int r = 0; r < Screen::kRows; ++r) {
    for (int c = 0; c < Screen::kColumns; ++c) changed += a.at(r, c) == b.at(r, c) ? 0 : 1;
  }
  return changed;
}

}  // namespace

int main() {
  using namespace chargen;
  std::setlocale(LC_ALL, "C.UTF-8");
  testing::Harness h;
  h.program.character.gold = 123.5f;
  // ARMOR, then two purchases of a padded armour and one of a helmet.
  h.replies({"1", "6", "6", "4", "N", "12"});
  visitTradingPost(h.program);
  const std::vector<Screen>& prompts = h.terminal.prompts;
  if (prompts.size() < 5) return 1;

  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, &size) != 0) return 1;
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  std::FILE* in = fdopen(dup(slave), "r");
  std::FILE* out = fdopen(dup(slave), "w");
  {
    auto terminal = FullScreenTerminal::open(in, out, "xterm-256color");
    if (!terminal) return 1;
    drain(master);
    const char* replies[] = {"6", "6", "4"};
    std::printf("Purchase redraws in ARMOR (TERM=xterm-256color)\n");
    for (int i = 0; i < 3; ++i) {
      const Screen before =
          testing::withReplyTyped(prompts[static_cast<std::size_t>(i) + 1], replies[i]);
      const Screen& after = prompts[static_cast<std::size_t>(i) + 2];
      terminal->show(before);
      drain(master);
      terminal->show(after);
      const std::size_t bytes = drain(master);
      const int cells = changedCells(before, after);
      std::printf("  buying item %s: %3d cells changed, %4zu bytes sent (%.2f bytes a cell)\n",
                  replies[i], cells, bytes,
                  static_cast<double>(bytes) / static_cast<double>(cells));
    }
    terminal.reset();
  }
  std::fclose(in);
  std::fclose(out);
  return 0;
}
