#pragma once

namespace chargen {

struct Program;

void visitTradingPost(Program& program);

}  // namespace chargen
