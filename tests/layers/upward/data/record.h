// A data header that reaches up into the console: the check must refuse it.
#pragma once
#include "console/screen.h"
