/*
 * Replaces characters that would act on a terminal, or show nothing, with ones that can be seen.
 * visibleLine calls visibleText, which decodes one character at a time and sends each through
 * visibleChar.
 */
#include "console/visible_char.h"

#include "console/encoded_text.h"
#include "console/utf8.h"

namespace chargen {

namespace {
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstPicture = 0x2400;  // the picture of NUL
constexpr char32_t kDeletePicture = 0x2421;
constexpr char32_t kReplacement = 0xFFFD;

bool within(char32_t ch, char32_t first, char32_t last) { return ch >= first && ch <= last; }
}  // namespace

bool isControlChar(char32_t ch) { return ch < 0x20 || (ch >= kDelete && ch < 0xA0); }

bool isInvisibleFormatChar(char32_t ch) {
  return ch == 0x061C || within(ch, 0x200B, 0x200F) || within(ch, 0x2028, 0x202E) ||
         within(ch, 0x2060, 0x206F) || ch == 0xFEFF;
}

char32_t visibleChar(char32_t ch, const TextEncoding& output) {
  char32_t shown = ch;
  if (isControlChar(ch) || isInvisibleFormatChar(ch)) {
    shown = ch < 0x20 ? kFirstPicture + ch : ch == kDelete ? kDeletePicture : kReplacement;
  }
  // The test is on shown, so a control picture the set lacks also ends as a question mark.
  return encodes(output, shown) ? shown : U'?';
}

std::string visibleText(std::string_view text, const TextEncoding& output) {
  std::string shown;
  shown.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    appendEncoded(shown, visibleChar(utf8::next(text, pos), output), output);
  }
  return shown;
}

std::string visibleLine(std::string_view line, const TextEncoding& output) {
  // Without this the line's own end would come out as U+240A in UTF-8. Only one is removed, so a
  // second one before it does show that way.
  if (line.ends_with('\n')) line.remove_suffix(1);
  return visibleText(line, output) + "\n";
}

}  // namespace chargen
