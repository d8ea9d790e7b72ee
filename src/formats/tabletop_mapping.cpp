/*
 * Turns the program's numbers and names into what the tabletop files need. Weapon damage goes from
 * a held float to a range and from there to dice; gold goes from its decimal text to whole copper
 * and then to coins. Armour and weapon kinds are looked up by item number, so the tables here have
 * to stay in step with the order of the catalog. Names are cleaned or recased, and item ids are
 * derived from a hash of the character, so nothing has to be stored to get the same ids again.
 */
#include "formats/tabletop_mapping.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "console/visible_char.h"
#include "data/game_indexes.h"
#include "formats/json_number.h"
#include "formats/owned_goods.h"

namespace chargen {

namespace {

// The ARMS items whose data gives a range as 1.10, held as 1.1.
constexpr std::array kSmallMediumOneTen = {26, 50};
// Kept apart from the list above because a weapon has a separate range for large targets, and only
// one of the two may be a 1.10.
constexpr std::array kLargeOneTen = {8, 18, 22};

template <std::size_t n>
bool holds(const std::array<int, n>& items, int item) {
  return std::ranges::find(items, item) != items.end();
}

using W = WeaponUse;
// By ARMS item number, from 1.
constexpr std::array<WeaponKind, 52> kWeaponKinds = {{
    {W::Missile, false}, {W::Missile, false}, {W::Missile, false},  // arrows
    {W::Melee, true},                                               // battle axe
    {W::Thrown, false},                                             // hand axe
    {W::Melee, true},    {W::Melee, true},    {W::Melee, true},     // bardiche, bec, bill
    {W::Missile, false}, {W::Missile, false}, {W::Missile, false}, {W::Missile, false},  // bows
    {W::Missile, true},  {W::Missile, true},                      // crossbows
    {W::Thrown, false},                                           // dagger
    {W::Missile, false},                                          // dart
    {W::Melee, true},    {W::Melee, true},                        // fauchards
    {W::Melee, false},   {W::Melee, false},                       // flails
    {W::Melee, true},    {W::Melee, true},    {W::Melee, true},   // fork, glaives
    {W::Melee, true},    {W::Melee, true},    {W::Melee, true},   // guisarmes, halberd
    {W::Melee, true},                                             // lucern hammer
    {W::Thrown, false},                                           // hammer
    {W::Missile, false},                                          // javelin
    {W::Melee, false},   {W::Melee, false},   {W::Melee, false},  // lance, maces
    {W::Melee, false},                                            // morning star
    {W::Melee, true},                                             // partisan
    {W::Melee, false},   {W::Melee, false},                       // picks
    {W::Melee, true},                                             // awl pike
    {W::Missile, false}, {W::Missile, false},                     // quarrels
    {W::Melee, true},                                             // ranseur
    {W::Melee, false},                                            // scimitar
    {W::Missile, false}, {W::Missile, false},                     // slings
    {W::Thrown, false},                                           // spear
    {W::Melee, true},                                             // spetum
    {W::Melee, false},   {W::Melee, false},   {W::Melee, false},   {W::Melee, false},  // swords
    {W::Melee, true},   // two-handed sword
    {W::Melee, false},  // trident
    {W::Melee, true},   // voulge
}};

// The 64-bit FNV-1a step: xor first, then multiply. It takes the hash so far, so that several
// fields can be chained into one.
std::uint64_t fnv1a(std::uint64_t hash, const void* bytes, std::size_t size) {
  const auto* byte = static_cast<const unsigned char*>(bytes);
  for (std::size_t k = 0; k < size; ++k) {
    hash ^= byte[k];
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

// The ids hang on this exact choice and order of fields; adding, dropping or moving one changes
// every id. Gold and goods are left out, so buying something does not alter the ids of the other
// items.
std::uint64_t characterHash(const Character& c) {
  std::uint64_t hash = fnv1a(0xcbf29ce484222325ULL, c.name.data(), c.name.size());
  for (const float number :
       {c.abilities[1], c.abilities[2], c.abilities[3], c.abilities[4], c.abilities[5],
        c.abilities[6], c.exceptionalStrength, c.race, c.characterClass, c.sex, c.alignment}) {
    hash = fnv1a(hash, &number, sizeof number);
  }
  return hash;
}

// It lies below 2^53, up to which a double holds every whole number, and leaves room in 64 bits
// for one more multiplication by ten.
constexpr std::int64_t kMostCopper = 1'000'000'000'000'000;  // 10^15, exact in any JSON reader

}  // namespace

// Reads the digits on either side of the point: 2.8 is 2 to 8, and a number without a point is a
// fixed damage with both ends equal.
DamageRange rangeOf(float held, bool heldAsOneTen) {
  // The digits of 1.1 cannot tell 1 to 1 from 1 to 10, and the test below does not catch it as 1
  // is not less than 1, so the caller's list decides.
  if (heldAsOneTen) return {1, 10};
  const std::string text = shortestText(held, 'g');
  const std::size_t point = text.find('.');
  DamageRange range;
  range.low = std::atoi(text.substr(0, point).c_str());
  range.high = point == std::string::npos ? range.low : std::atoi(text.c_str() + point + 1);
  // 2.1 reads as 2 and 1, and the lost zero makes it 2 to 10.
  if (range.high < range.low) range.high *= 10;
  return range;
}

DamageRange smallMediumRange(int item, const CatalogItem& entry) {
  return rangeOf(entry.damageSmallMedium, holds(kSmallMediumOneTen, item));
}

DamageRange largeRange(int item, const CatalogItem& entry) {
  return rangeOf(entry.damageLarge, holds(kLargeOneTen, item));
}

// 1 to 6 is 1d6, 2 to 8 is 2d4, and 3 to 7 is 1d5+2, since 7 does not divide by 3. A fixed 2 comes
// out as 2d1. The test for a low end above 1 comes before the remainder, so there is no division
// by zero.
std::string diceOf(DamageRange range) {
  const int low = range.low;
  const int high = range.high;
  if (low == 1) return "1d" + std::to_string(high);
  if (low > 1 && high % low == 0) return std::to_string(low) + "d" + std::to_string(high / low);
  return "1d" + std::to_string(high - low + 1) + "+" + std::to_string(low - 1);
}

WeaponKind weaponKind(int item) {
  // A number outside the table counts as a melee weapon that is not slow, the defaults of
  // WeaponKind.
  if (item < 1 || item > static_cast<int>(kWeaponKinds.size())) return {};
  return kWeaponKinds[static_cast<std::size_t>(item - 1)];
}

// Every number not named here falls to Body, so a new helmet or shield needs its own case or it
// competes as body armour.
ArmourKind armourKind(int item) {
  if (item == 3 || item == 4) return ArmourKind::Helmet;
  if (item >= 10 && item <= 12) return ArmourKind::Shield;
  return ArmourKind::Body;
}

WornArmour wornArmour(const Character& character, const Catalog& catalog) {
  WornArmour worn;
  for (int item = 1; item <= catalog.itemCount(department::kArmour); ++item) {
    if (character.owned[department::kArmour][item] == 0) continue;
    const ArmourKind kind = armourKind(item);
    if (kind == ArmourKind::Shield && worn.shield == 0) worn.shield = item;
    if (kind != ArmourKind::Body) continue;
    const float armourClass = catalog.item(department::kArmour, item).armourClass;
    // The test for 0 comes first, so item 0 is never looked up. The strict comparison keeps the
    // earlier of equals: of classes 5, 3 and 3 the second item is worn.
    if (worn.body == 0 || armourClass < catalog.item(department::kArmour, worn.body).armourClass) {
      worn.body = item;
    }
  }
  return worn;
}

std::int64_t wholeCopper(float gold, int copperPerGold) {
  // Written as a negation so that a NaN, which fails every comparison, also gives 0.
  if (!(gold > 0)) return 0;
  // The decimal digits and the power of ten of the gold as shown:
  // "7.172985e+01" is 7172985 times 10^-5.
  const std::string text = shortestText(gold, 'e');
  const std::size_t e = text.find('e');
  std::int64_t digits = 0;
  int places = 0;
  for (std::size_t k = 0; k < e; ++k) {
    if (text[k] == '.') {
      // In "7.172985e+01" the e is at 8 and the point at 1, which leaves 6 places.
      places = static_cast<int>(e - k - 1);
      continue;
    }
    digits = digits * 10 + (text[k] - '0');
  }
  int power = std::atoi(text.c_str() + e + 1) - places;
  // The rate is applied before any digit is cut; dividing first would round to whole gold.
  // 71.72985 at 100 copper is 717298500, and five divisions by ten leave 7172.
  std::int64_t copper = digits * copperPerGold;  // at most 9 digits times 200
  for (; power > 0; --power) {
    // Checked before the multiplication, so the product cannot overflow.
    if (copper > kMostCopper / 10) return kMostCopper;
    copper *= 10;
  }
  // Each division drops the last digit, which rounds down; once nothing is left, further steps are
  // pointless.
  for (; power < 0 && copper > 0; ++power) copper /= 10;
  return copper < kMostCopper ? copper : kMostCopper;
}

Coins coinsOf(float gold, int silverPerGold) {
  const int copperPerGold = silverPerGold * 10;
  const std::int64_t copper = wholeCopper(gold, copperPerGold);
  // 7172 copper at 100 to the gold is 71 gold, then 72 / 10 is 7 silver, and 2 copper remain.
  return {copper / copperPerGold, copper % copperPerGold / 10, copper % 10};
}

std::optional<std::string_view> arsAlignmentCode(float alignment) {
  static constexpr std::array<std::string_view, kAlignmentCount> kCodes = {
      "lg", "ng", "cg", "ln", "n", "cn", "le", "ne", "ce"};
  // An index of 0 from tableIndex means no match. The codes have to stand in the order of the
  // alignment indexes.
  const int index = tableIndex(alignment, 1, kAlignmentCount, IndexRule::Exact);
  if (index == 0) return std::nullopt;
  return kCodes[static_cast<std::size_t>(index - 1)];
}

// Capitals are only lowered, never made, so a name already in small letters stays as it is.
std::string titleCase(std::string_view name) {
  std::string text = withoutPadding(name);
  bool wordStart = true;
  for (char& ch : text) {
    if (ch >= 'A' && ch <= 'Z' && !wordStart) ch = static_cast<char>(ch - 'A' + 'a');
    wordStart = ch == ' ' || ch == '-';
  }
  return text;
}

std::string tabletopName(std::string_view name) {
  // The trimming comes after the invisible characters are dealt with, so a name left with nothing
  // but blanks counts as empty too.
  std::string visible = withoutPadding(visibleText(name, TextEncoding::utf8()));
  return visible.empty() ? "MR. E" : visible;
}

std::string htmlText(std::string_view text) {
  std::string html;
  // Going byte by byte does not break UTF-8, since the bytes of a longer character are all above
  // the three tested here.
  for (const char ch : visibleText(text, TextEncoding::utf8())) {
    switch (ch) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      default: html += ch;
    }
  }
  return html;
}

// Eleven characters of hash are followed by five digits of place: department 2, item 7 ends in
// 02007. This keeps ids apart as long as items stay below 1000 and departments below 100.
std::string itemId(const Character& character, int department, int item) {
  static constexpr char kDigits[] =
      "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  std::uint64_t hash = characterHash(character);
  std::string id(16, '0');
  // The lowest base-62 digit is written first; the order does not matter as long as it stays the
  // same.
  for (int k = 0; k < 11; ++k) {  // 62^11 > 2^64: the whole hash
    id[static_cast<std::size_t>(k)] = kDigits[hash % 62];
    hash /= 62;
  }
  // The department in two digits and the item in three make the ids of
  // one character differ.
  const int place = department * 1000 + item;
  // Fills the five places from the right and stops at 11, where the hash ends; places without a
  // digit get a zero.
  for (int k = 15, rest = place; k >= 11; --k, rest /= 10) {
    id[static_cast<std::size_t>(k)] = static_cast<char>('0' + rest % 10);
  }
  return id;
}

}  // namespace chargen
