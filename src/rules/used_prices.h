// What the trading post pays for a used item, and what it answers when the
// item to sell is not owned, by department.
#pragma once

namespace chargen {

// The offer for one used piece of an item of this price in the department
// (from 1), for a fraction r, 0 <= r < 1: price * (r * spread + base).
float usedPrice(float price, int department, float r);

// The answer when the character owns none of the item it offers to sell.
const char* notOwnedRefusal(int department);

}  // namespace chargen
