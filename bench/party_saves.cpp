// The party's saves into a folder, in instructions counted by callgrind
// (the same count on every run of one build, whatever the machine's
// load): chargen --party N --seed 7 -d FOLDER, less the same party
// without -d, is what the N saves cost; for N = 1, 10 and 100, so that
// the cost of one save shows whether it grows with the saves before it.
// Usage: party_saves [build folder]   (build/bench/party_saves; valgrind
// on PATH; the program is build/chargen unless given)
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The instructions of one run of the program under callgrind, -1 when it
// failed.
long long instructionsOf(std::vector<std::string> command, const std::filesystem::path& out) {
  command.insert(command.begin(),
                 {"valgrind", "--tool=callgrind", "-q", "--callgrind-out-file=" + out.string()});
  const pid_t child = fork();
  if (child == 0) {
    const int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  std::ifstream file(out);
  std::string line;
  long long total = -1;
  while (std::getline(file, line)) {
    if (line.starts_with("summary: ") || line.starts_with("totals: ")) {
      total = std::stoll(line.substr(line.find(' ') + 1));
    }
  }
  std::filesystem::remove(out);
  return total;
}

}  // namespace

int main(int argc, char** argv) {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  const std::filesystem::path build =
      argc > 1 ? std::filesystem::path(argv[1]) : self.parent_path().parent_path();
  const std::string game = (build / "chargen").string();
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("chargen-saves-bench." + std::to_string(getpid()));
  std::filesystem::create_directory(work);
  std::printf("%s, --party N --seed 7; instructions by callgrind\n\n", game.c_str());
  std::printf("| N | with -d | without | the N saves | per save |\n|---|---|---|---|---|\n");
  for (const int n : {1, 10, 100}) {
    const std::vector<std::string> party = {game, "--party", std::to_string(n), "--seed", "7"};
    const std::filesystem::path folder = work / ("party" + std::to_string(n));
    std::filesystem::create_directory(folder);
    std::vector<std::string> saved = party;
    saved.insert(saved.end(), {"-d", folder.string()});
    const long long with = instructionsOf(saved, work / "with.out");
    const long long without = instructionsOf(party, work / "without.out");
    if (with < 0 || without < 0) {
      std::printf("| %d | the run failed | | | |\n", n);
      continue;
    }
    std::printf("| %d | %lld | %lld | %lld | %lld |\n", n, with, without, with - without,
                (with - without) / n);
  }
  std::filesystem::remove_all(work, error);
  return 0;
}
