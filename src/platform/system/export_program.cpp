#include "platform/system/export_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace chargen {

namespace {

constexpr char kExportProgram[] = "chargen-export";

// Closes a descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { reset(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  void reset() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// The input as a file of its own: the program reads it whole at its own
// pace, and no pipe can fill while this one waits for the output.
[[gnu::cold]] int inputFile(std::string_view input) {
  const int fd = memfd_create("chargen-record", MFD_CLOEXEC);
  if (fd < 0) return -1;
  std::size_t done = 0;
  while (done < input.size()) {
    const ssize_t written = write(fd, input.data() + done, input.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(written);
  }
  if (lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::filesystem::path exportProgramPath() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path folder = error ? std::filesystem::path() : self.parent_path();
  const std::filesystem::path beside = folder / kExportProgram;
  if (access(beside.c_str(), X_OK) == 0) return beside;
  return (folder / CHARGEN_EXPORT_FROM_BINDIR / kExportProgram).lexically_normal();
}

ProgramRun runWithInput(const std::filesystem::path& program,
                        const std::vector<std::string>& arguments, std::string_view input) {
  ProgramRun run;
  Descriptor in(inputFile(input));
  int ends[2];
  if (in.get() < 0 || pipe2(ends, O_CLOEXEC) != 0) {
    run.startError = errno;
    return run;
  }
  Descriptor outRead(ends[0]);
  Descriptor outWrite(ends[1]);

  std::vector<std::string> texts{program.string()};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.get(), STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDOUT_FILENO);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  outWrite.reset();  // the output ends when the child's copy closes
  in.reset();
  if (spawned != 0) {
    run.startError = spawned;
    return run;
  }

  char buffer[65536];
  for (;;) {
    const ssize_t got = read(outRead.get(), buffer, sizeof buffer);
    if (got > 0) {
      run.output.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      run.startError = errno;
      break;
    }
  }
  outRead.reset();
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) {
      run.startError = errno;
      return run;
    }
  }
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

}  // namespace chargen
