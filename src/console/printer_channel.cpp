#include "console/printer_channel.h"

#include "console/utf8.h"
#include "console/visible_char.h"

namespace chargen {

void PrinterChannel::emit(char32_t ch) {
  // The report is UTF-8 text; a control character in it would drive the
  // printer (a form feed, an escape sequence), so it goes as its picture.
  std::string bytes;
  utf8::append(bytes, visibleChar(ch, TextEncoding::utf8()));
  port_.write(bytes, location_);
  ++column_;
  // The printer ends a line as soon as 80 characters stand on it.
  if (column_ >= kWidth) emitLineEnd();
}

void PrinterChannel::emitLineEnd() {
  port_.write("\r\n", location_);
  column_ = 0;
}

}  // namespace chargen
