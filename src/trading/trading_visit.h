// The working state of one trading-post visit: the department opened last
// and the page of it that is shown. It lives only as long as the visit.
#pragma once

namespace chargen {

struct Program;

struct TradingVisit {
  explicit TradingVisit(Program& p) : program(p) {}

  Program& program;
  int currentDepartment = 0;  // 1 to 10 while a department is open
  int pageFirst = 0;          // item numbers of the first and last line shown
  int pageLast = 0;
};

}  // namespace chargen
