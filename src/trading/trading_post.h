// The trading post: the entrance, the department menu and its ways out.
#pragma once

namespace chargen {

struct Program;

enum class AfterVisit {
  MainMenu,    // checkout (after the save) or leave
  EndProgram,  // quit: the program ends as by the main menu's exit
};

// One visit from the main menu, until checkout, leave or quit.
AfterVisit visitTradingPost(Program& program);

}  // namespace chargen
