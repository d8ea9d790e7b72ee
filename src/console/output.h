// The layout of output statements, shared by the screen and the printer:
// items joined directly, moved to the next 14-column print zone, or ended;
// the fitting rule; numbers as their number text and one trailing blank.
#pragma once

#include <string>
#include <string_view>

namespace chargen {

// The separator "move to the next print zone", usable as an item.
struct Zone {};
inline constexpr Zone zone{};

class Output {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kZoneWidth = 14;
  static constexpr int kLastZoneStart = 56;

  virtual ~Output() = default;

  void text(std::string_view utf8);
  void number(float value);
  void nextZone();
  void endLine();

  // One output statement whose items are joined directly and which ends
  // with an end of line. line() alone writes a blank line.
  template <typename... Items>
  void line(const Items&... items) {
    (item(items), ...);
    endLine();
  }
  // The same without the end of line: the cursor stays after the last item.
  template <typename... Items>
  void put(const Items&... items) {
    (item(items), ...);
  }

  int column() const { return column_; }

 protected:
  // Writes one character at the column; wrapping is the medium's own.
  virtual void emit(char32_t ch) = 0;
  // Writes a run of ASCII characters, by default one at a time.
  virtual void emitAscii(std::string_view text) {
    for (char c : text) emit(static_cast<unsigned char>(c));
  }
  // Ends the line on the medium and sets the column to 0.
  virtual void emitLineEnd() = 0;

  int column_ = 0;

 private:
  void item(std::string_view s) { text(s); }
  void item(const char* s) { text(s); }
  void item(const std::string& s) { text(s); }
  void item(float v) { number(v); }
  void item(double v) { number(static_cast<float>(v)); }
  void item(int v) { number(static_cast<float>(v)); }
  void item(Zone) { nextZone(); }
  void fit(std::size_t length);
};

}  // namespace chargen
