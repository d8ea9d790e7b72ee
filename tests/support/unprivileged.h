// A piece of a test run in a child process without the super-user's
// privileges: root reads and enters everything, so a refused permission
// can only be seen by a process that lacks them.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace chargen::testing {

// Runs `job` in a child process and returns the text it returned. When the
// tests run as root, the child first becomes the unprivileged user nobody,
// with no supplementary groups; otherwise it runs as the caller. A child
// that cannot drop its privileges, or that dies, comes back as a text
// saying so, which no check expects.
std::string runUnprivileged(const std::function<std::string()>& job);

// Makes `path` belong to the user runUnprivileged runs as, so that the
// owner's permission bits are the ones that count; nothing changes when the
// tests do not run as root.
void handToUnprivileged(const std::filesystem::path& path);

}  // namespace chargen::testing
