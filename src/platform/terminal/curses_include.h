// The curses header without its function-like macros (clear, erase, move,
// refresh...), which would otherwise rewrite ordinary member calls such as
// Screen::clear. Include this instead of <curses.h>.
#pragma once

#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS
#endif
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <curses.h>
