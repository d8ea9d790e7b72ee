// Trading-post visits driven straight from a test: the character given gold
// and goods, which start-up would clear.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables.h"
#include "support/harness.h"
#include "trading/trading_post.h"

namespace chargen::testing {

inline const std::string kMenuPrompt = "WHAT DEPARTMENT WILL YOU SEE (RETURN FOR NEXT DEPT)?";
inline const std::string kDialogPrompt = "ITEM# (M)ORE (N)ONE (R)EFUND?";
inline const std::string kSellPrompt = "ITEM# YOU WOULD LIKE TO SELL ?";

enum class VisitEnd { Returned, InputEnded, ProgramEnded };

class Shop {
 public:
  explicit Shop(float gold = 0.0f) { h.program.character.gold = gold; }

  Character& character() { return h.program.character; }
  float& owned(int department, int item) { return h.program.character.owned[department][item]; }

  // One visit on the replies; a further call is a later visit.
  VisitEnd visit(std::initializer_list<const char*> replies) {
    h.replies(replies);
    try {
      if (visitTradingPost(h.program) == AfterVisit::EndProgram) return VisitEnd::ProgramEnded;
    } catch (const InputEnded&) {
      return VisitEnd::InputEnded;
    }
    return VisitEnd::Returned;
  }

  std::vector<std::string> prompt(std::size_t n) const { return h.promptRows(n); }
  const Screen& promptScreen(std::size_t n) const { return h.terminal.prompts.at(n); }

  Harness h;
};

// A department page as its dialog first asks: the header, a blank line,
// items first to last of the listing, and the dialog's lines.
inline std::vector<std::string> page(const std::string& header,
                                     const std::vector<std::string>& listing, int first, int last,
                                     const std::string& gold = " 0 ") {
  std::vector<std::string> rows = {header, ""};
  for (int i = first; i <= last; ++i) rows.push_back(listing.at(static_cast<std::size_t>(i - 1)));
  rows.push_back("");
  rows.push_back("YOU HAVE " + gold + "GOLD PIECES");
  rows.push_back(kDialogPrompt);
  return rows;
}

// Every written cell of the row (up to its last non-blank) has the colour.
inline void expectRowColor(const Screen& screen, int row, int color) {
  std::string text = screen.rowText(row);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  ASSERT_FALSE(text.empty()) << "row " << row << " is blank";
  for (int c = 0; c < static_cast<int>(text.size()); ++c) {
    if (screen.at(row, c).color == color) continue;
    ADD_FAILURE() << "row " << row << " column " << c << " has colour "
                  << int{screen.at(row, c).color} << ", not " << color;
    return;
  }
}

// The whole screen as one text, rows of 80 joined: a message that wraps
// reads as it was written.
inline std::string screenText(const Screen& screen) {
  std::string all;
  for (int r = 0; r < Screen::kRows; ++r) all += screen.rowText(r);
  return all;
}

}  // namespace chargen::testing
