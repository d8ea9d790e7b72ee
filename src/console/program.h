// The program context: everything an activity works on, owned in one place
// and passed on, so that no state is global.
#pragma once

#include "console/console.h"
#include "console/printer_channel.h"
#include "data/character.h"
#include "data/tables.h"
#include "ports/disk.h"
#include "rules/random_source.h"

namespace chargen {

struct Program {
  Program(Console& c, PrinterChannel& p, RandomSource& r, Disk& d)
      : console(c), printer(p), random(r), disk(d) {}

  Console& console;
  PrinterChannel& printer;
  RandomSource& random;
  Disk& disk;
  Character character;  // the one current character
  // The character holds work that no save has written: it was created,
  // bought for or sold from since it was last saved or read.
  bool unsavedChanges = false;
};

}  // namespace chargen
