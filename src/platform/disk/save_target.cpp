#include "platform/disk/save_target.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/disk/temporary_file.h"

namespace chargen {

namespace {

constexpr int kMaxLinks = 40;  // as the system's own name lookup

}  // namespace

std::filesystem::path followLinks(FileCalls& calls, std::filesystem::path path) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    std::string target;
    // No link (or nothing yet, or nothing to see): this is the file. A
    // failure that matters shows when the file is created.
    if (calls.readLink(path.string(), target) != 0) return path;
    const std::filesystem::path next(target);
    path = next.is_absolute() ? next : directoryOf(path) / next;
  }
  errno = ELOOP;
  return {};
}

Saver Saver::running() {
  Saver saver{::geteuid(), {::getegid()}};
  const int count = ::getgroups(0, nullptr);
  if (count > 0) {
    std::vector<gid_t> more(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, more.data());
    if (got > 0) saver.groups.insert(saver.groups.end(), more.begin(), more.begin() + got);
  }
  return saver;
}

bool isWriteProtected(const struct stat& file, const Saver& saver) {
  mode_t bits = S_IWOTH;
  if (file.st_uid == saver.user) {
    bits = S_IWUSR;
  } else if (saver.user == 0) {
    bits = S_IWUSR | S_IWGRP | S_IWOTH;
  } else if (std::find(saver.groups.begin(), saver.groups.end(), file.st_gid) !=
             saver.groups.end()) {
    bits = S_IWGRP;
  }
  return (file.st_mode & bits) == 0;
}

}  // namespace chargen
