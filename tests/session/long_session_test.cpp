// A long run of the whole program on the real disk, played by a seeded
// player that reads every prompt and answers it, mostly as a player would
// and sometimes with nonsense. Whenever the program ends, it is started
// again on the same disk. The run must never stop on its own, never write
// on and on without asking, keep its memory flat, and every file it saves
// must read back to the character that was saved.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/main_menu.h"
#include "console/number_text.h"
#include "console/program.h"
#include "data/character.h"
#include "files/character_files.h"
#include "files/file_locations.h"
#include "platform/disk/file_system_disk.h"
#include "ports/error.h"
#include "support/golden_characters.h"
#include "support/harness.h"
#include "support/temp_directory.h"

#if defined(__SANITIZE_ADDRESS__)
#define CHARGEN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CHARGEN_SANITIZED 1
#endif
#endif

namespace chargen::testing {
namespace {

constexpr long kReplies = 200'000;
constexpr long kWarmReplies = 20'000;  // memory is taken as the base here
constexpr long kResidentToleranceKiB = 1024;
// Far more than any one screen of the program takes between two replies,
// a long file listing and a 255-character reply included.
constexpr long kOutputLimit = 50'000;
constexpr std::uint32_t kPlayerSeed = 20240607;

// ---------------------------------------------------------------------------
// What the player may type.

using Texts = std::span<const char* const>;

// "1\0022" is 1, Ctrl-B, 2: an octal escape ends after three digits.
constexpr const char* kControlBytes[] = {
    "\x01\x02\x03", "A\x1b[2JB", "\x7f\x7f", "1\0022", "\x1a", "\r\n", "\tTAB\t", "\x1b",
};
constexpr const char* kBrokenUtf8[] = {
    "\xff", "\xc3(", "\xe2\x82", "\xf0\x9f\x90", "A\x80Z", "\xed\xa0\x80", "\xc0\xaf",
};
constexpr const char* kCommas[] = {"1,2", "A,B", ",", ",,,", "\"A,B\"", "12,", " , "};
constexpr const char* kQuotes[] = {
    "\"", "\"\"", "\"open, never closed", "\"a\",b", "O\"NEIL", "'single'", "\"\"\""};
constexpr const char* kAmpersandForms[] = {"&H", "&HFFFF", "&H10000", "&O777", "&777",
                                           "&",  "&Hxyz",  "&H7FFF",  "&O",    "&H-1"};
constexpr const char* kHugeNumbers[] = {
    "1E39",  "-1E39", "1D38", "3.4028235E38", "1E-45", "1E-50", "99999999999999999999",
    "1E308", "-0",    "9E9",  "8.6E9"};
constexpr const char* kWideText[] = {"\xc3\x84\xc3\x96\xc3\x9c", "\xe6\x97\xa5\xe6\x9c\xac",
                                     "\xf0\x9f\x90\x89", "J\xc3\xb6rg"};
constexpr const char* kErasing[] = {"AB\b\b\bC", "\b\b", "12\b3", "\b"};
constexpr const char* kBlanks[] = {"", "   ", "\t", " 1 2 ", " 3 ", "1 2"};

// File names whose first 8 characters are odd but fixed, so that the
// files they leave stay few; a random tail follows them.
// clang-format off
constexpr const char* kOddStems[] = {
    "\377\376\375\374ABCD", "ctl\x01\x02zzzzz", "tab\there12", "&HFFFF&HFFFF", "1E39E39E39",
    "quote'sname", "\xc3\x84\xc3\x96\xc3\x9c\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x9f\xc3\xa0",
    "\xf0\x9f\x90\x89\xf0\x9f\x90\x89\xf0\x9f\x90\x89\xf0\x9f\x90\x89x\xf0\x9f\x90\x89yzw",
};
// clang-format on

// clang-format off
constexpr const char* kSaveNames[] = {
    "HERO", "hero", "BRUNO", "PIP", "Tam Hill", "LONGNAME99", "NAME.TXT", "party/bo",
    "\"A,B\"", "\xc3\x84\xe6\x97\xa5\xf0\x9f\x90\x89x", "FIGHTER", "  padded  ",
};
// clang-format on
// Read besides the saved ones: seeded files good and bad, and names of
// nothing at all.
constexpr const char* kOtherReadNames[] = {
    "SHORT", "CUT", "EMPTY", "JUNK", "DIR", "PIPE", "MISSING", "NOBODY", "no/x", "fighter",
};
constexpr const char* kOddFileNames[] = {"", "   ", ".HRO", "?", "?x", "? ", "no/x", "DIR", "A,B"};

// clang-format off
constexpr const char* kCharacterNames[] = {
    "BRUNO", "Tam Hill", "\"Ann, the Bold\"", "O\"Neil", "J\xc3\xb6rg", "\"  quoted blanks  \"",
    "MR. E", "x", "THE NAMELESS ONE OF THE NORTHERN WASTES", "\xe6\x97\xa5\xe6\x9c\xac",
};
// clang-format on

constexpr const char* kOddMenuReplies[] = {"0", "7", "-1", "", "1.4", "1.5", "5.5", "5.9", "&H3"};
constexpr const char* kOddScores[] = {"12.5", "18.4",   "-3",       "0",    "",       "25",
                                      "1E30", "3.4E38", "99999999", "&H12", "&HFFFF", ".5",
                                      "1E39", "12abc",  "1,2",      "2.5",  "1E-30"};
constexpr const char* kOddListEntries[] = {"0",   "",   "11",  "-2",   "2.5",
                                           "1.5", "99", "&H3", "1E39", "1,"};
constexpr const char* kOddDepartments[] = {"0",    "-3",  "0.5", "10.5", "14", "99",
                                           "11.5", "2.5", "&HB", "1E39", "&HC"};
constexpr const char* kOddPurchases[] = {"",     "0",       "?",   "Maybe", "more", "No",
                                         "NONE", "R2",      "3.6", "0.7",   "-3",   "&HFFFF",
                                         "1E39", "5ARROWS", "1 2", "99",    "A,B",  "\"1,2\""};
constexpr const char* kOddSaleItems[] = {"", "0", "0.6", "1.4", "99", "-1", "1E39", "x", "&H1"};

constexpr const char* kTryAgain[] = {"", "N", "NO", "Y", "T", "t", "y", "T", "T", "", "no"};
constexpr const char* kSexes[] = {"M", "F", "m", "f", "FEMALE", "male", ""};
constexpr const char* kOrders[] = {"R", "C", "r", "c", "CLASS", "race", ""};
constexpr const char* kAccepts[] = {"Y", "Y", "YES", "y", "", "N", "OK", "no"};
constexpr const char* kResumes[] = {"", "", "", "OK"};
constexpr const char* kSheetPages[] = {"", "", "", "", "x"};

constexpr ErrorCode kPrinterFailures[] = {ErrorCode::DeviceTimeout, ErrorCode::DeviceFault,
                                          ErrorCode::OutOfPaper, ErrorCode::DeviceIo,
                                          ErrorCode::DeviceUnavailable};

// ---------------------------------------------------------------------------
// Telling the prompts apart.

enum class Ask {
  Menu,
  TryAgain,
  Score,
  StrengthBonus,
  Sex,
  Order,
  List,
  Name,
  SheetPage,
  SheetEnd,
  ReadName,
  SaveName,
  Resume,
  Department,
  Purchase,
  SellItem,
  Accept,
  Unknown,
};

struct PromptText {
  const char* text;  // as it stands at the cursor, question mark included
  Ask ask;
};

constexpr PromptText kPrompts[] = {
    {"ENTER 1-6?", Ask::Menu},
    {"DO YOU WISH TO TRY AGAIN?", Ask::TryAgain},
    {"STRENGTH =?", Ask::Score},
    {"STRENGTH BONUS?", Ask::StrengthBonus},
    {"INTELLIGENCE =?", Ask::Score},
    {"WISDOM =?", Ask::Score},
    {"DEXTERITY =?", Ask::Score},
    {"CONSTITUTION =?", Ask::Score},
    {"CHARISMA =?", Ask::Score},
    {"IS THIS CHARACTER (M)ALE OR (F)EMALE ?", Ask::Sex},
    {"WHICH WOULD YOU LIKE TO CHOOSE FIRST?", Ask::Order},
    {"WHICH RACE DO YOU PREFER (1-7)?", Ask::List},
    {"WHICH CLASS DO YOU PREFER (1-10)?", Ask::List},
    {"WHICH ALIGNMENT WOULD YOU PREFER?", Ask::List},
    {"WHAT NAME WILL THIS CHARACTER GO BY?", Ask::Name},
    {"RETURN WHEN READY TO CONTINUE?", Ask::SheetPage},
    {"HIT RETURN TO CONTINUE", Ask::SheetEnd},
    {"ENTER FILENAME OR (?) ?", Ask::ReadName},  // or SaveName, by the heading
    {"HIT ENTER TO RESUME?", Ask::Resume},
    {"WHAT DEPARTMENT WILL YOU SEE (RETURN FOR NEXT DEPT)?", Ask::Department},
    {"ITEM# (M)ORE (N)ONE (R)EFUND?", Ask::Purchase},
    {"ITEM# YOU WOULD LIKE TO SELL ?", Ask::SellItem},
    {"DO YOU ACCEPT?", Ask::Accept},
};

// The screen is read cell by cell, as plain ASCII (other characters show
// as "~"): the player looks at it for every reply and must stay cheap.
std::string asciiRow(const Screen& screen, int row, int columns = Screen::kColumns) {
  std::string text(static_cast<std::size_t>(columns), ' ');
  for (int c = 0; c < columns; ++c) {
    const char32_t ch = screen.at(row, c).ch;
    text[static_cast<std::size_t>(c)] = ch < 0x80 ? static_cast<char>(ch) : '~';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

bool rowStartsWith(const Screen& screen, int row, std::string_view text) {
  for (std::size_t c = 0; c < text.size(); ++c) {
    if (screen.at(row, static_cast<int>(c)).ch != static_cast<char32_t>(text[c])) return false;
  }
  return true;
}

// The cursor row up to the cursor: the prompt. What follows the cursor may
// be an old reply that a page drawn over the old one left standing.
std::string beforeCursor(const Screen& screen) {
  return asciiRow(screen, screen.cursorRow, std::min(screen.cursorColumn, Screen::kColumns));
}

// Whether the text stands on the cursor row right before the cursor, give
// or take the blanks in between.
bool endsAtCursor(const Screen& screen, std::string_view text) {
  int c = std::min(screen.cursorColumn, Screen::kColumns);
  while (c > 0 && screen.at(screen.cursorRow, c - 1).ch == U' ') --c;
  if (c < static_cast<int>(text.size())) return false;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (screen.at(screen.cursorRow, --c).ch != static_cast<char32_t>(text[i])) return false;
  }
  return true;
}

Ask promptOn(const Screen& screen) {
  for (const PromptText& p : kPrompts) {
    if (!endsAtCursor(screen, p.text)) continue;
    if (p.ask != Ask::ReadName) return p.ask;
    for (int r = screen.cursorRow - 1; r >= 0; --r) {
      if (rowStartsWith(screen, r, "ENTER FILENAME OF CHARACTER TO SAVE")) return Ask::SaveName;
      if (rowStartsWith(screen, r, "ENTER FILENAME OF CHARACTER TO READ")) return Ask::ReadName;
    }
    return Ask::ReadName;
  }
  return Ask::Unknown;
}

// A row that starts with a number in the console's form: " 12 ...".
std::optional<int> leadingNumber(const Screen& screen, int row) {
  auto digit = [&](int c) -> std::optional<int> {
    const char32_t ch = screen.at(row, c).ch;
    if (ch < U'0' || ch > U'9') return std::nullopt;
    return static_cast<int>(ch - U'0');
  };
  if (screen.at(row, 0).ch != U' ' || !digit(1)) return std::nullopt;
  int n = *digit(1);
  int c = 2;
  if (const std::optional<int> second = digit(c)) n = n * 10 + *second, ++c;
  if (screen.at(row, c).ch != U' ') return std::nullopt;
  return n;
}

// One line of a department page.
struct PageItem {
  int number;
  float price;
  bool owned;  // drawn in the highlight colour
};

std::vector<PageItem> pageItems(const Screen& screen) {
  std::vector<PageItem> items;
  for (int r = 2; r < screen.cursorRow; ++r) {
    const std::optional<int> number = leadingNumber(screen, r);
    if (!number) break;
    const std::string row = asciiRow(screen, r);
    const std::size_t gp = row.find(" g.p.");
    if (gp == std::string::npos) break;
    const std::size_t start = row.rfind(' ', gp - 1);
    const std::string price = row.substr(start + 1, gp - start - 1);
    items.push_back({*number, std::strtof(price.c_str(), nullptr), screen.at(r, 1).color == 10});
  }
  return items;
}

float goldShown(const Screen& screen) {
  for (int r = screen.cursorRow; r >= 0; --r) {
    if (rowStartsWith(screen, r, "YOU HAVE ")) {
      return std::strtof(asciiRow(screen, r).c_str() + 9, nullptr);
    }
  }
  return 0;
}

// ---------------------------------------------------------------------------
// The player.

class RandomPlayer {
 public:
  RandomPlayer(std::uint32_t seed, RecordingPrinterPort& printer)
      : engine_(seed), printer_(printer) {}

  std::string answer(const Screen& screen) {
    lastAsk_ = promptOn(screen);
    asked_.insert(lastAsk_);
    std::string typed = reply(screen);
    recent_.push_back(beforeCursor(screen) + " <" + typed + ">");
    if (recent_.size() > 16) recent_.pop_front();
    return typed;
  }

  Ask lastAsk() const { return lastAsk_; }
  const std::set<Ask>& asked() const { return asked_; }
  std::string recent() const {
    std::string out;
    for (const std::string& line : recent_) out += "  " + line + "\n";
    return out;
  }

 private:
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }
  bool percent(int p) { return below(100) < p; }
  template <typename T>
  const T& pick(std::span<const T> items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }
  std::string pickText(Texts texts) { return pick(texts); }
  std::string pickNumber(const std::vector<int>& numbers) {
    return std::to_string(pick(std::span<const int>(numbers)));
  }
  std::string whole(int low, int high) { return std::to_string(low + below(high - low + 1)); }

  std::string printable(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(' ' + below(95));
    return text;
  }

  std::string garbage() {
    switch (below(10)) {
      case 0: return printable(300);
      case 1: return pickText(kControlBytes);
      case 2: return pickText(kBrokenUtf8);
      case 3: return pickText(kCommas);
      case 4: return pickText(kQuotes);
      case 5: return pickText(kAmpersandForms);
      case 6: return pickText(kHugeNumbers);
      case 7: return pickText(kWideText);
      case 8: return pickText(kErasing);
      default: return pickText(kBlanks);
    }
  }

  // Mostly one of the listed answers, otherwise garbage.
  std::string oneOf(Texts answers, int sensiblePercent) {
    return percent(sensiblePercent) ? pickText(answers) : garbage();
  }

  // An odd reply: one known to this prompt, or garbage.
  std::string odd(Texts known) { return percent(70) ? pickText(known) : garbage(); }

  std::string oddOr(Texts known, int oddPercent, const std::string& sensible) {
    return percent(oddPercent) ? odd(known) : sensible;
  }

  std::string reply(const Screen& screen) {
    switch (lastAsk_) {
      case Ask::Menu: return menu();
      case Ask::TryAgain: return oneOf(kTryAgain, 95);
      case Ask::Score: return oddOr(kOddScores, 25, whole(3, 18));
      case Ask::StrengthBonus: return oddOr(kOddScores, 25, whole(0, 100));
      case Ask::Sex: return oneOf(kSexes, 92);
      case Ask::Order: return oneOf(kOrders, 92);
      case Ask::List: return listEntry(screen);
      case Ask::Name: return oneOf(kCharacterNames, 80);
      case Ask::SheetPage:
      case Ask::SheetEnd: return oneOf(kSheetPages, 95);
      case Ask::ReadName: return fileName(false);
      case Ask::SaveName: return fileName(true);
      case Ask::Resume: return oneOf(kResumes, 90);
      case Ask::Department: return department();
      case Ask::Purchase: return purchase(screen);
      case Ask::SellItem: return sellItem(screen);
      case Ask::Accept: return oneOf(kAccepts, 95);
      case Ask::Unknown: break;
    }
    return "";
  }

  std::string menu() {
    if (percent(12)) return odd(kOddMenuReplies);
    // How often each choice from 1 to 6 is made.
    const int choice = std::discrete_distribution<int>({0, 26, 15, 28, 15, 13, 3})(engine_);
    if (choice == 5) armPrinter();
    return std::to_string(choice);
  }

  // Now and then the printer fails at some write of the coming report, or
  // at its start.
  void armPrinter() {
    if (!percent(40)) {
      printer_.failWith.reset();
      return;
    }
    printer_.failWith = pick(std::span<const ErrorCode>(kPrinterFailures));
    printer_.failAtWrite = percent(10) ? -1 : printer_.writes + below(1800);
  }

  // An offered entry of the list above the prompt, or an odd one.
  std::string listEntry(const Screen& screen) {
    std::vector<int> offered;
    for (int r = screen.cursorRow - 2; r >= 0; --r) {
      const std::optional<int> n = leadingNumber(screen, r);
      if (!n) break;
      offered.push_back(*n);
    }
    if (offered.empty() || percent(15)) return odd(kOddListEntries);
    return pickNumber(offered);
  }

  std::string fileName(bool saving) {
    if (percent(80)) {
      return pickText((saving || percent(60)) ? Texts(kSaveNames) : Texts(kOtherReadNames));
    }
    if (percent(75)) return pickText(kOddFileNames);
    return pickText(kOddStems) + printable(below(290));
  }

  std::string department() {
    if (percent(15)) return odd(kOddDepartments);
    const int roll = below(100);
    if (roll < 45) return "";
    if (roll < 87) return whole(1, 10);
    if (roll < 92) return "11";
    if (roll < 99) return "12";
    return "13";
  }

  std::string purchase(const Screen& screen) {
    if (percent(18)) return odd(kOddPurchases);
    const int roll = below(100);
    if (roll < 10) return percent(50) ? "M" : "more";
    if (roll < 40) return percent(80) ? "N" : "no";
    if (roll < 60) return "R";
    const std::vector<PageItem> items = pageItems(screen);
    if (items.empty()) return "M";
    const float gold = goldShown(screen);
    return pageItem(items, [gold](const PageItem& item) { return item.price <= gold; });
  }

  std::string sellItem(const Screen& screen) {
    if (percent(15)) return odd(kOddSaleItems);
    const std::vector<PageItem> items = pageItems(screen);
    if (items.empty()) return whole(1, 52);
    return pageItem(items, [](const PageItem& item) { return item.owned; });
  }

  // An item of the page, mostly one of those it would rather name.
  template <typename Prefer>
  std::string pageItem(const std::vector<PageItem>& items, Prefer prefer) {
    std::vector<int> preferred;
    for (const PageItem& item : items) {
      if (prefer(item)) preferred.push_back(item.number);
    }
    if (!preferred.empty() && percent(80)) return pickNumber(preferred);
    return std::to_string(pick(std::span<const PageItem>(items)).number);
  }

  std::mt19937 engine_;
  RecordingPrinterPort& printer_;
  Ask lastAsk_ = Ask::Unknown;
  std::set<Ask> asked_;
  std::deque<std::string> recent_;
};

// ---------------------------------------------------------------------------
// Checking the saved files.

// The items of a character's file, texts and numbers each in file order.
struct FileItems {
  std::vector<std::string> texts;
  std::vector<float> numbers;
};

FileItems fileItems(const Character& c) {
  FileItems items;
  auto numbers = [&](std::initializer_list<float> values) {
    items.numbers.insert(items.numbers.end(), values);
  };
  items.texts = {c.name, c.spellBonus};
  numbers({c.abilities[1], c.exceptionalStrength, c.abilities[2], c.abilities[3], c.abilities[4],
           c.abilities[5], c.baseConstitution, c.abilities[6], c.baseCharisma});
  numbers({c.race, c.characterClass, c.sex, c.alignment});
  numbers({c.hitProbability, c.damageAdjustment, c.weightAllowance, c.openDoors, c.bendBars});
  numbers({c.chanceToKnowSpell, c.minSpellsPerLevel, c.maxSpellsPerLevel});
  numbers({c.magicalAttackAdjustment, c.spellFailureChance});
  numbers({c.dexReactionAdjustment, c.dexMissileAdjustment, c.dexDefenseAdjustment});
  numbers({c.hitPointAdjustment, c.systemShock, c.resurrectionSurvival});
  numbers({c.maxHenchmen, c.loyaltyBase, c.chaReactionAdjustment});
  numbers({c.pickPockets, c.openLocks, c.findTraps, c.moveSilently, c.hideInShadows, c.hearNoise,
           c.climbWalls, c.readLanguages});
  numbers({c.gold});
  for (const auto& department : c.owned) {
    items.numbers.insert(items.numbers.end(), department.begin(), department.end());
  }
  return items;
}

// What a file read back holds differently from the character saved: the
// texts have their double quotes written as apostrophes, the numbers are
// compared by their 7 significant digits.
std::string differences(const Character& saved, const Character& read) {
  FileItems expected = fileItems(saved);
  const FileItems actual = fileItems(read);
  std::string out;
  for (std::size_t i = 0; i < expected.texts.size(); ++i) {
    std::string& text = expected.texts[i];
    std::replace(text.begin(), text.end(), '"', '\'');
    if (text != actual.texts[i]) {
      out += " text " + std::to_string(i) + ": saved <" + text + "> read <" + actual.texts[i] + ">";
    }
  }
  for (std::size_t i = 0; i < expected.numbers.size(); ++i) {
    const float e = expected.numbers[i];
    const float a = actual.numbers[i];
    if (e == a) continue;  // the same float has the same digits
    if (formatNumberDigits(e) != formatNumberDigits(a)) {
      out += " number " + std::to_string(i) + ": saved " + formatNumberDigits(e) + " read " +
             formatNumberDigits(a);
    }
  }
  return out;
}

// The real disk, remembering the character behind every file saved and
// reading each one back at once with a second program.
class CheckedDisk : public Disk {
 public:
  explicit CheckedDisk(const std::filesystem::path& directory)
      : disk_(directory, file_location::kDiskSteps),
        reader_(reading_.console, reading_.printer, reading_.random, disk_) {}

  std::unique_ptr<DiskFile> openFile(const std::string& name) override {
    std::unique_ptr<DiskFile> file = disk_.openFile(name);
    lastRead = name;
    return file;
  }
  std::vector<std::string> listNames(const std::string& directory) override {
    return disk_.listNames(directory);
  }
  using Disk::placeUnderFreeName;
  std::string placeUnderFreeName(const NextName& next, std::string_view bytes,
                                 const MayReplace& mayReplace) override {
    return disk_.placeUnderFreeName(next, bytes, mayReplace);
  }
  FileIdentity replaceFile(const std::string& name, std::string_view bytes) override {
    const FileIdentity identity = disk_.replaceFile(name, bytes);
    saved[name] = *current;
    ++saves;
    check(name, *current);
    return identity;
  }

  // Reads the file with a program of its own and compares.
  void check(const std::string& name, const Character& expected) {
    std::string problem;
    try {
      problem = loadCharacterFile(reader_, name) == FileRead::Missing
                    ? " is missing"
                    : differences(expected, reader_.character);
    } catch (const ProgramError& error) {
      problem = " fails with code " + std::to_string(static_cast<int>(error.code()));
    }
    if (!problem.empty() && problems.size() < 10) problems.push_back(name + problem);
    reading_.pause.counts.clear();
    reading_.pause.screens.clear();
  }

  const Character* current = nullptr;   // the session's character
  std::optional<std::string> lastRead;  // the file of the last read that worked
  std::map<std::string, Character> saved;
  long saves = 0;
  std::vector<std::string> problems;

 private:
  FileSystemDisk disk_;
  Harness reading_;
  Program reader_;
};

long residentKiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return -1;
}

std::string screenText(const Screen& screen) {
  std::string out;
  for (const std::string& row : Harness::trimmedRows(screen)) out += "  |" + row + "\n";
  return out;
}

// The disk the session starts on: two good files, three bad ones, a
// folder and a pipe that carry the extension, and a folder to save into.
void seedDisk(const TempDirectory& dir) {
  const std::string fighter = goldenFile("FIGHTER.HRO");
  dir.write("FIGHTER.HRO", fighter);
  dir.write("SHORT.HRO", goldenFile("SHORT.HRO"));
  dir.write("CUT.HRO", fighter.substr(0, fighter.size() / 3));
  dir.write("EMPTY.HRO", "");
  dir.write("JUNK.HRO", "\"\x01\xff,,,\r\n&HFFFF,1E39,\"\"\r\n\x1a\x1a junk");
  std::filesystem::create_directory(dir.path() / "DIR.HRO");
  std::filesystem::create_directory(dir.path() / "party");
  ::mkfifo((dir.path() / "PIPE.HRO").c_str(), 0600);
}

TEST(LongSession, TwoHundredThousandRepliesOfSenseAndNonsense) {
  TempDirectory dir;
  seedDisk(dir);
  CheckedDisk disk(dir.path());
  Harness h;
  Program program(h.console, h.printer, h.random, disk);
  disk.current = &program.character;
  h.terminal.keepPrompts = false;
  h.pause.attach(nullptr);  // no screen kept per pause
  h.terminal.outputLimit = kOutputLimit;
  RandomPlayer player(kPlayerSeed, h.printerPort);

  long warmKiB = -1;
  long readsChecked = 0;
  std::vector<std::string> unknownPrompts;
  std::vector<std::string> readProblems;
  h.terminal.source = [&](const Screen& screen) -> std::optional<std::string> {
    // A read that shows the sheet has read the file last saved under its name.
    if (player.lastAsk() == Ask::ReadName && promptOn(screen) == Ask::SheetPage) {
      const auto it = disk.saved.find(disk.lastRead.value_or(""));
      if (it != disk.saved.end()) {
        ++readsChecked;
        const std::string problem = differences(it->second, program.character);
        if (!problem.empty() && readProblems.size() < 10) {
          readProblems.push_back(it->first + problem);
        }
      }
    }
    if (h.terminal.repliesGiven == kReplies) return std::nullopt;
    if (h.terminal.repliesGiven == kWarmReplies) warmKiB = residentKiB();
    // Nothing of a long run is kept beyond the current reply.
    h.pause.counts.clear();
    h.printerPort.reports.clear();
    std::string reply = player.answer(screen);
    if (player.lastAsk() == Ask::ReadName) disk.lastRead.reset();
    if (player.lastAsk() == Ask::Unknown && unknownPrompts.size() < 5) {
      unknownPrompts.push_back(screenText(screen) + player.recent());
    }
    return reply;
  };

  long runs = 0;
  for (;;) {
    ++runs;
    try {
      if (runChargen(program) == Outcome::InputEnded) break;
    } catch (const std::exception& error) {
      FAIL() << error.what() << " after reply " << h.terminal.repliesGiven << "\n"
             << screenText(h.screen()) << player.recent();
    }
  }

  EXPECT_EQ(h.terminal.repliesGiven, kReplies) << "the run stopped early";
  EXPECT_TRUE(h.terminal.exhausted());
  EXPECT_TRUE(unknownPrompts.empty()) << "a screen without a known prompt:\n"
                                      << unknownPrompts.front();
  // The player went everywhere, and the program ended and started again.
  for (const PromptText& p : kPrompts) EXPECT_TRUE(player.asked().contains(p.ask)) << p.text;
  EXPECT_TRUE(player.asked().contains(Ask::SaveName));
  EXPECT_GT(runs, 1);

  // Every save read back at once, and the last file under each name still does.
  EXPECT_GT(disk.saves, 0);
  EXPECT_GT(readsChecked, 0);
  for (const auto& [name, character] : disk.saved) disk.check(name, character);
  EXPECT_TRUE(disk.problems.empty()) << disk.problems.front();
  EXPECT_TRUE(readProblems.empty()) << readProblems.front();
  // No temporary file of a save is left behind.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
  }

#ifndef CHARGEN_SANITIZED
  const long endKiB = residentKiB();
  EXPECT_LE(endKiB - warmKiB, kResidentToleranceKiB)
      << "resident memory grew from " << warmKiB << " KiB to " << endKiB << " KiB";
#endif
}

}  // namespace
}  // namespace chargen::testing
