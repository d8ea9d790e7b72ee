#include "exports/pdf_date.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

namespace chargen {

namespace {

constexpr std::string_view kDateKey = "/CreationDate (";
constexpr std::string_view kPrefix = "D:";
constexpr std::string_view kStartXref = "startxref\n";
// An entry of the table: ten digits of offset, a blank, five of
// generation, a blank, "n" or "f" and a two-byte line end.
constexpr std::size_t kEntrySize = 20;
constexpr std::size_t kOffsetDigits = 10;

// The number at `at` (digits only), or nothing.
std::optional<std::size_t> numberAt(std::string_view text, std::size_t at, std::size_t* end) {
  std::size_t value = 0;
  const auto [stop, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
  if (error != std::errc{}) return std::nullopt;
  *end = static_cast<std::size_t>(stop - text.data());
  return value;
}

// Moves the offsets in the table at `xref` that lie past `from` by
// `shift`; false where the table is not as expected.
bool shiftTable(std::string& pdf, std::size_t xref, std::size_t from, std::size_t shift) {
  if (pdf.compare(xref, 5, "xref\n") != 0) return false;
  std::size_t at = xref + 5;
  for (;;) {
    if (pdf.compare(at, 7, "trailer") == 0) return true;
    std::size_t end = 0;
    if (!numberAt(pdf, at, &end) || end >= pdf.size() || pdf[end] != ' ') return false;
    const std::optional<std::size_t> count = numberAt(pdf, end + 1, &end);
    if (!count || end >= pdf.size() || pdf[end] != '\n') return false;
    at = end + 1;
    if (pdf.size() - at < *count * kEntrySize) return false;
    for (std::size_t entry = 0; entry < *count; ++entry, at += kEntrySize) {
      if (pdf[at + kEntrySize - 3] != 'n') continue;  // a free entry holds no offset
      std::size_t offset = 0;
      std::from_chars(pdf.data() + at, pdf.data() + at + kOffsetDigits, offset);
      if (offset <= from) continue;
      char digits[kOffsetDigits + 1];
      std::snprintf(digits, sizeof digits, "%010zu", offset + shift);
      pdf.replace(at, kOffsetDigits, digits, kOffsetDigits);
    }
  }
}

}  // namespace

std::string withDatePrefix(std::string pdf) {
  const std::size_t key = pdf.rfind(kDateKey);
  const std::size_t start = pdf.rfind(kStartXref);
  if (key == std::string::npos || start == std::string::npos || start < key) return pdf;
  const std::size_t date = key + kDateKey.size();
  if (pdf.compare(date, kPrefix.size(), kPrefix) == 0) return pdf;
  std::size_t end = 0;
  const std::optional<std::size_t> xref = numberAt(pdf, start + kStartXref.size(), &end);
  if (!xref || *xref <= date || *xref >= start) return pdf;

  std::string mended = pdf;
  if (!shiftTable(mended, *xref, date, kPrefix.size())) return pdf;
  mended.replace(start + kStartXref.size(), end - start - kStartXref.size(),
                 std::to_string(*xref + kPrefix.size()));
  mended.insert(date, kPrefix);
  return mended;
}

}  // namespace chargen
