/*
 * Walks the line once with a single position that every step moves on: each target skips blanks
 * and takes its value, and then a comma must follow, or the end of the line after the last target.
 * The first mismatch or overflow ends the walk.
 */
#include "console/reply_reader.h"

#include "console/number_reader.h"

namespace chargen {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t skipBlanks(std::string_view line, std::size_t pos) {
  while (pos < line.size() && isBlank(line[pos])) ++pos;
  return pos;
}

std::string readText(std::string_view line, std::size_t& pos) {
  // A quoted text may hold commas and keeps its blanks; without a closing quote it runs to the end
  // of the line.
  if (pos < line.size() && line[pos] == '"') {
    std::size_t close = line.find('"', pos + 1);
    std::size_t stop = close == std::string_view::npos ? line.size() : close;
    std::string text(line.substr(pos + 1, stop - pos - 1));
    pos = close == std::string_view::npos ? line.size() : close + 1;
    return text;
  }
  std::size_t stop = line.find(',', pos);
  if (stop == std::string_view::npos) stop = line.size();
  std::size_t last = stop;
  while (last > pos && isBlank(line[last - 1])) --last;
  std::string text(line.substr(pos, last - pos));
  // Left on the comma, which readReply checks and steps over.
  pos = stop;
  return text;
}

}  // namespace

Reply readReply(std::string_view line, std::span<const Target> targets) {
  Reply reply;
  std::size_t pos = 0;
  for (std::size_t t = 0; t < targets.size(); ++t) {
    pos = skipBlanks(line, pos);
    ReplyValue value;
    if (targets[t] == Target::Number) {
      NumberScan scan = scanNumber(line, pos, Blanks::Skip);
      if (scan.overflow) {
        reply.status = Reply::Status::Overflow;
        return reply;
      }
      value.number = scan.value;
      pos = scan.end;
    } else {
      value.text = readText(line, pos);
    }
    reply.values.push_back(std::move(value));

    pos = skipBlanks(line, pos);
    const bool last = t + 1 == targets.size();
    // For two targets "5,6,7" is refused, since a comma stands where the line should end. The
    // status is still Refused from its default.
    if (last ? pos != line.size() : (pos >= line.size() || line[pos] != ',')) {
      reply.values.clear();
      return reply;
    }
    if (!last) ++pos;
  }
  reply.status = Reply::Status::Accepted;
  return reply;
}

}  // namespace chargen
