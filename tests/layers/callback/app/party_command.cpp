// The party's answer calls back into the command line that calls it: the
// check must refuse it.
#include "app/command_line.h"
