// The least a curses program does: take the terminal over, wait for a key
// (the wait draws curses's first screen) and give the terminal back.
#include <curses.h>

int main() {
  initscr();
  getch();
  endwin();
  return 0;
}
