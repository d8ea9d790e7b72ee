/*
 * Declares the two-screen character sheet; Program is needed only by reference here.
 */
#pragma once

namespace chargen {

struct Program;

void showCharacterSheet(Program& program);

}  // namespace chargen
