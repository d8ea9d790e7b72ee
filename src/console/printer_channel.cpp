#include "console/printer_channel.h"

#include "console/utf8.h"

namespace chargen {

void PrinterChannel::emit(char32_t ch) {
  std::string bytes;
  utf8::append(bytes, ch);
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
