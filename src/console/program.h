// The program context: everything an activity works on, owned in one place
// and passed on, so that no state is global.
#pragma once

#include <optional>

#include "console/console.h"
#include "console/printer_channel.h"
#include "data/character.h"
#include "data/tables.h"
#include "ports/disk.h"
#include "rules/ability_rolls.h"
#include "rules/random_source.h"

namespace chargen {

struct Program {
  Program(Console& c, PrinterChannel& p, RandomSource& r, Disk& d)
      : console(c), printer(p), random(r), disk(d) {}

  Console& console;
  PrinterChannel& printer;
  RandomSource& random;
  Disk& disk;
  RollMethod rollMethod = RollMethod::BestOfThree;  // how a creation rolls the scores
  Character character;                              // the one current character
  // The character holds work that no save has written: it was created,
  // bought for or sold from since it was last saved or read.
  bool unsavedChanges = false;
  // The file that holds the current character as this program last read
  // or saved it; nothing for a character made since, or never in a file.
  std::optional<KnownFile> characterFile;
};

}  // namespace chargen
