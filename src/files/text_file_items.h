// Items of a text file, written and read over a byte buffer: numbers in
// their file form, texts between double quotes, items of a line joined by
// commas, CR LF line ends and one byte 26 closing the data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace chargen {

inline constexpr char kEndOfData = 26;
inline constexpr std::size_t kMaxItemCharacters = 255;

class TextFileWriter {
 public:
  // One line of items, separated by single commas and ended by CR LF.
  template <typename... Items>
  void line(const Items&... items) {
    bool first = true;
    ((first ? void(first = false) : separate(), item(items)), ...);
    endLine();
  }

  // The bytes written so far followed by the end-of-data byte.
  std::string close() const { return bytes_ + kEndOfData; }

 private:
  void item(float value);
  // A double quote in a text would end the item early when read, so it is
  // written as an apostrophe; nothing else is changed.
  void item(std::string_view text);
  void item(const std::string& text) { item(std::string_view(text)); }
  void separate() { bytes_ += ','; }
  void endLine() { bytes_ += "\r\n"; }

  std::string bytes_;
};

// Reads items one after another, each continuing where the previous one
// stopped, whatever line it stands on. Reading when nothing is left raises
// input past end with the location given.
class TextFileReader {
 public:
  // Anything after the first byte 26 is not data.
  explicit TextFileReader(std::string_view bytes);  // copied

  // A number item: its leading part as a number, 0 when there is none.
  float readNumber(int location);
  std::string readText(int location);

  // True when the next byte is the end-of-data byte or nothing is left.
  bool atEndOfData() const { return pos_ >= data_.size(); }

 private:
  enum class ItemEnd {
    AtComma,         // a text: blanks are part of it
    AtCommaOrBlank,  // a number
  };

  void startItem(int location);
  std::string takeItem(ItemEnd end);
  bool takeCharacter(std::string& item, std::size_t& characters);
  void endItem();
  bool atLineEnd() const;
  void skipLineEnd();
  bool atBlank() const;

  std::string data_;
  std::size_t pos_ = 0;
};

}  // namespace chargen
