// The sheet may not use the trading post, its neighbour: the check must refuse it.
#pragma once
#include "trading/trading_post.h"
