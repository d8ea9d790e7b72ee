#include "rules/used_prices.h"

#include <array>

#include "data/character.h"

namespace chargen {

namespace {

// The offer for an item of price p is p * (r * offerSpread + offerBase).
struct RefundTerms {
  float offerBase;
  float offerSpread;
  const char* notOwnedReply;
};

// clang-format off
constexpr std::array<RefundTerms, kDepartments + 1> kRefundTerms = {{
    {0.0f,  0.0f,  ""},  // departments count from 1
    {0.9f,  0.09f, "GOOD! THEN BRING IT WITH YOU NEXT TIME!"},
    {0.9f,  0.09f, "LEFT IT ON THE COUNTER, HMMM? SORRY,BUT I DIDN'T SEE IT, NEXT!"},
    {0.8f,  0.15f, "IF YOU'RE WEARING IT AND IT SMELLS HALF AS BAD AS YOU, I'D SOONER SEE IT BURNED! FORGET IT!"},
    {0.4f,  0.3f,  "SORRY, WE ONLY SELL OUR OWN VARIETY HERE!"},
    {0.92f, 0.08f, "WANDERED OFF, HUH? SORRY,COME BACK WHEN YOU FIND IT"},
    {0.95f, 0.04f, "BUCKO, YOU'RE THE NINTH PERSON TODAY THAT'S TRIED THAT SCAM ON ME!"},
    {0.4f,  0.5f,  "LOOKS LIKE ONE OF THE OTHER CUSTOMERS HAS ALREADY HAD DINNER, AT YOUR EXPENSE. BETTER LUCK NEXT TIME!"},
    {0.8f,  0.2f,  "LEFT IT AT HOME, HUH ? I'VE HEARD THAT BEFORE!"},
    {0.75f, 0.2f,  "LET ME KNOW WHEN YOU FIND IT"},
    {0.9f,  0.08f, "FORGOT TO LOCK IT UP HUH? SORRY,BUT WE'RE NOT LIABLE!"},
}};
// clang-format on

}  // namespace

// In single precision and in this order, so that the offer shown and the
// gold added are the same number.
float usedPrice(float price, int department, float r) {
  const RefundTerms& terms = kRefundTerms[department];
  const float spread = r * terms.offerSpread;
  const float fraction = spread + terms.offerBase;
  return price * fraction;
}

const char* notOwnedRefusal(int department) { return kRefundTerms[department].notOwnedReply; }

}  // namespace chargen
