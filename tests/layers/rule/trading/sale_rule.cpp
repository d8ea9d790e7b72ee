// Selling back written as a rule of the trading post, with no screen and
// no question: the check must refuse it in an activity.
#include "data/tables.h"
#include "rules/used_prices.h"
