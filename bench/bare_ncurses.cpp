// The floor for start-up: a program that does nothing but take over the
// terminal with curses, draw one 80x25 screen of text and end.
#include <clocale>

#define NCURSES_WIDECHAR 1
#include <curses.h>

int main() {
  std::setlocale(LC_ALL, "");
  initscr();
  if (has_colors()) {
    start_color();
    init_pair(1, COLOR_WHITE, COLOR_BLACK);
    bkgdset(COLOR_PAIR(1));
  }
  cbreak();
  noecho();
  keypad(stdscr, TRUE);
  for (int row = 0; row < 24; ++row) {
    move(row, 0);
    for (int column = 0; column < 80; ++column)
      addch(static_cast<chtype>('A' + (row + column) % 26));
  }
  mvaddstr(24, 0, "END OF SCREEN");
  refresh();
  endwin();
  return 0;
}
