// The disk may not use the terminal, a room beside it: the check must refuse it.
#pragma once
#include "platform/terminal/full_screen_terminal.h"
