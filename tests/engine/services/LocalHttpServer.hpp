#pragma once
// A tiny HTTP server on 127.0.0.1 for web client tests: it answers every
// connection with one canned response, or (silent) accepts and never answers.
// It stops when destroyed, and by itself after a minute.

#include <atomic>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace hover::test {

// "HTTP/1.1 <status>" with the body; without a length the body ends when the connection closes.
std::string httpResponse(int status, std::string_view body, bool withLength = true);

class LocalHttpServer {
 public:
  enum class Mode { Answer, Silent };

  explicit LocalHttpServer(std::string response, Mode mode = Mode::Answer);
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  std::string url(std::string_view path = "/") const;
  int connections() const { return connections_; }

 private:
  void serve();
  void answer(int fd) const;

  std::string response_;
  Mode mode_;
  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::vector<int> held_;  // silent mode: accepted, never answered
  std::thread thread_;
};

}  // namespace hover::test
