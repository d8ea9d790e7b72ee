// What the console needs from a real or simulated terminal: show the screen,
// give the next key, beep. Line-mode backends also follow the transcript.
#pragma once

#include <string_view>

#include "console/screen.h"

namespace chargen {

struct Key {
  // Erase takes back the last character of the reply, EraseWord its last
  // word, EraseLine all of it.
  enum class Kind { Character, Enter, Erase, EraseWord, EraseLine, End };
  Kind kind = Kind::End;
  char32_t ch = 0;
};

// How a full-screen terminal draws the model, chosen once at start-up. The
// default shows the cursor where output leaves it and sends the fewest
// bytes; a screen reader's user wants the cursor on what is to be read,
// rows that can be spoken whole, and nothing that blinks.
struct DrawingPolicy {
  // Where the terminal's cursor stands: where the output leaves it, or on
  // the screen's focus while there is one (a timed message's first
  // character).
  enum class Cursor { AtOutput, OnFocus };
  // What an update sends of a row it changes: the changed cells alone, or
  // the row whole, from column 0 to its last visible character. Either
  // way the reply being typed goes out a character at a time.
  enum class Rows { ChangedCells, Whole };
  Cursor cursor = Cursor::AtOutput;
  Rows rows = Rows::ChangedCells;
  bool blinking = true;  // false: blinking text shows a steady highlight
  bool operator==(const DrawingPolicy&) const = default;
};

// The drawing for screen readers and braille displays.
inline constexpr DrawingPolicy kScreenReaderDrawing{DrawingPolicy::Cursor::OnFocus,
                                                    DrawingPolicy::Rows::Whole, false};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Brings the real display up to date with the screen model. The model
  // and the transcript hold the characters as written, control characters
  // from files included; a backend sends each as visibleChar() gives it
  // (console/visible_char.h).
  virtual void show(const Screen& screen) = 0;
  // Waits for the next key. Kind::End when no more input can come.
  virtual Key readKey() = 0;
  virtual void beep() = 0;
  // Forgets the keys typed ahead, while the screen asked nothing (a
  // print): they must not answer the question that follows.
  virtual void discardTypeAhead() {}
  // Why the display could not be written (an errno value), once it could
  // not; 0 while all went well. The next key is then Kind::End.
  virtual int outputFailure() const { return 0; }

  // Whether the backend draws the screen's cells; one that follows only
  // the transcript spares the console keeping them.
  virtual bool drawsCells() const { return true; }

  // The transcript of everything written, for backends without a grid.
  virtual void written(char32_t /*ch*/) {}
  // A run of ASCII text written on one row, for a backend that does not
  // draw cells (the console hands it over whole instead of a character at
  // a time).
  virtual void writtenText(std::string_view ascii) {
    for (char c : ascii) written(static_cast<unsigned char>(c));
  }
  virtual void lineEnded() {}
  // The output starts again at the top-left corner. A page written over
  // the one shown, and one drawn again after a timed message has stood its
  // time and gone, can leave out what it would write unchanged.
  enum class Restart {
    Cleared,         // a new screen
    MessageCleared,  // a clear right after a pause: the screen shown is drawn again
    WrittenOver,     // the cursor placed at the top-left, nothing blanked
  };
  virtual void restarted(Restart /*how*/) {}
};

}  // namespace chargen
