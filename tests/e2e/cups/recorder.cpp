// A stand-in printer for the end-to-end tests, in one of three modes:
//   recorder port               prints a TCP port that is free now
//   recorder record PORTFILE DIR  listens on 127.0.0.1, writes the port to
//                                 PORTFILE, keeps the bytes of connection n
//                                 in DIR/job-n once it closes
//   recorder mute PORTFILE      accepts connections and never answers: a
//                               server that has hung
//   recorder trickle PORTFILE   accepts connections and answers each with
//                               an endless reply, one byte at a time: a
//                               server that is alive but hopelessly slow
// In every mode but "port", PORTFILE.accepted holds the number of
// connections accepted so far, written as each is accepted: a test waits
// on it for the moment a client has reached the server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace {

int listenOnFreePort(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  const int on = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return -1;
  if (listen(fd, 16) != 0) return -1;
  socklen_t len = sizeof addr;
  getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

// The file appears complete or not at all.
void publish(const std::string& path, int number) {
  const std::string temporary = path + ".tmp";
  std::ofstream(temporary) << number << "\n";
  std::rename(temporary.c_str(), path.c_str());
}

// Accepts the next connection and counts it in the marker file.
class Acceptor {
 public:
  Acceptor(int listener, std::string portFile)
      : listener_(listener), marker_(std::move(portFile) + ".accepted") {}
  int next() {
    const int connection = accept(listener_, nullptr, nullptr);
    if (connection >= 0) publish(marker_, ++accepted_);
    return connection;
  }

 private:
  int listener_;
  std::string marker_;
  int accepted_ = 0;
};

int record(Acceptor& acceptor, const std::string& dir) {
  for (int job = 1;; ++job) {
    const int connection = acceptor.next();
    if (connection < 0) return 1;
    std::string bytes;
    char buffer[4096];
    for (;;) {
      const ssize_t n = read(connection, buffer, sizeof buffer);
      if (n <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(connection);
    const std::string path = dir + "/job-" + std::to_string(job);
    std::ofstream(path + ".tmp", std::ios::binary) << bytes;
    std::rename((path + ".tmp").c_str(), path.c_str());
  }
}

int mute(Acceptor& acceptor) {
  std::vector<int> held;
  for (;;) {
    const int connection = acceptor.next();
    if (connection < 0) return 1;
    held.push_back(connection);
  }
}

// A well-formed start that never ends: header lines follow one another,
// so a client reading the reply always has one more byte coming soon.
void trickleTo(int connection) {
  constexpr std::string_view kStart = "HTTP/1.1 200 OK\r\n";
  constexpr std::string_view kHeader = "X-Progress: still answering\r\n";
  std::string reply(kStart);
  for (std::size_t sent = 0;; ++sent) {
    while (sent >= reply.size()) reply += kHeader;
    // What the client sends is read and dropped, so that it never blocks.
    char buffer[4096];
    while (recv(connection, buffer, sizeof buffer, MSG_DONTWAIT) > 0) {
    }
    if (send(connection, &reply[sent], 1, MSG_NOSIGNAL) != 1) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
  close(connection);
}

int trickle(Acceptor& acceptor) {
  for (;;) {
    const int connection = acceptor.next();
    if (connection < 0) return 1;
    std::thread(trickleTo, connection).detach();
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  int port = 0;
  const int listener = listenOnFreePort(port);
  if (listener < 0) {
    std::perror("recorder");
    return 1;
  }
  if (mode == "port") {
    std::printf("%d\n", port);
    return 0;
  }
  const bool serving =
      (mode == "record" && argc == 4) || ((mode == "mute" || mode == "trickle") && argc == 3);
  if (serving) {
    Acceptor acceptor(listener, argv[2]);
    publish(argv[2], port);
    if (mode == "record") return record(acceptor, argv[3]);
    return mode == "mute" ? mute(acceptor) : trickle(acceptor);
  }
  std::fprintf(stderr,
               "usage: recorder port | record PORTFILE DIR | mute PORTFILE | trickle PORTFILE\n");
  return 2;
}
