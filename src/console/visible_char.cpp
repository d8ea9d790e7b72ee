#include "console/visible_char.h"

namespace chargen {

namespace {
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kFirstPicture = 0x2400;  // the picture of NUL
constexpr char32_t kDeletePicture = 0x2421;
constexpr char32_t kReplacement = 0xFFFD;
}  // namespace

bool isControlChar(char32_t ch) { return ch < 0x20 || (ch >= kDelete && ch < 0xA0); }

char32_t visibleChar(char32_t ch, bool utf8) {
  if (!isControlChar(ch)) return ch;
  if (!utf8) return U'?';
  if (ch < 0x20) return kFirstPicture + ch;
  return ch == kDelete ? kDeletePicture : kReplacement;
}

}  // namespace chargen
