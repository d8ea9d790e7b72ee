#include "trading/trading_post.h"

#include "shell/program.h"

namespace chargen {

void visitTradingPost(Program& program) {
  program.console.line("NOT BUILT YET");
  program.console.pause(1000);
}

}  // namespace chargen
