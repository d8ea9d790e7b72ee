// The trading post: the entrance, the department menu and its ways out.
#pragma once

namespace chargen {

struct Program;

// One visit from the main menu: returns after checkout or leave; quit
// ends the program through its one exit.
void visitTradingPost(Program& program);

}  // namespace chargen
