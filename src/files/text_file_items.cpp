#include "files/text_file_items.h"

#include <limits>

#include "console/number_reader.h"
#include "console/number_text.h"
#include "ports/error.h"

namespace chargen {

void TextFileWriter::item(float value) { bytes_ += formatNumberDigits(value); }

void TextFileWriter::item(std::string_view text) {
  bytes_ += '"';
  for (char c : text) bytes_ += c == '"' ? '\'' : c;
  bytes_ += '"';
}

TextFileReader::TextFileReader(std::string_view bytes)
    : data_(bytes.substr(0, bytes.find(kEndOfData))) {}

bool TextFileReader::atBlank() const {
  return pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t');
}

// A carriage return (with the line feed after it) ends a line; so does a
// lone line feed, as in files written on other systems.
bool TextFileReader::atLineEnd() const {
  return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n');
}

void TextFileReader::skipLineEnd() {
  if (data_[pos_++] == '\r' && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
}

void TextFileReader::startItem(int location) {
  while (atBlank()) ++pos_;
  if (atEndOfData()) throw ProgramError(ErrorCode::InputPastEnd, location);
}

// Appends the next byte to the item; a byte that begins a character is
// refused once the item holds kMaxItemCharacters characters.
bool TextFileReader::takeCharacter(std::string& item, std::size_t& characters) {
  const bool startsCharacter = (static_cast<unsigned char>(data_[pos_]) & 0xC0) != 0x80;
  if (startsCharacter && characters++ == kMaxItemCharacters) return false;
  item += data_[pos_++];
  return true;
}

// After an item: blanks, then one comma or one line end, are consumed.
void TextFileReader::endItem() {
  while (atBlank()) ++pos_;
  if (pos_ >= data_.size()) return;
  if (data_[pos_] == ',') {
    ++pos_;
  } else if (atLineEnd()) {
    skipLineEnd();
  }
}

// The characters up to a comma or line end, or a blank where the item ends
// there. An item cut at the length limit consumes nothing more: the rest
// is the next item.
std::string TextFileReader::takeItem(ItemEnd end) {
  const bool blankEnds = end == ItemEnd::AtCommaOrBlank;
  std::string item;
  std::size_t characters = 0;
  while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd() && !(blankEnds && atBlank())) {
    if (!takeCharacter(item, characters)) return item;
  }
  endItem();
  return item;
}

float TextFileReader::readNumber(int location) {
  startItem(location);
  const std::string item = takeItem(ItemEnd::AtCommaOrBlank);
  const NumberScan scan = scanNumber(item, 0, Blanks::Stop);
  if (scan.overflow && item.front() != '&') {
    // Too large for a float: the largest one, with the number's sign.
    const float largest = std::numeric_limits<float>::max();
    return item.front() == '-' ? -largest : largest;
  }
  return scan.value;
}

std::string TextFileReader::readText(int location) {
  startItem(location);
  if (data_[pos_] != '"') {
    std::string item = takeItem(ItemEnd::AtComma);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
    return item;
  }
  ++pos_;
  std::string item;
  std::size_t characters = 0;
  while (pos_ < data_.size() && data_[pos_] != '"') {
    if (!takeCharacter(item, characters)) return item;
  }
  if (pos_ < data_.size()) {
    ++pos_;  // the closing quote
    endItem();
  }
  return item;
}

}  // namespace chargen
