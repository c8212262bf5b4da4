/*
 * Serves one canned response to every connection on a loopback port, from a thread of its own. The
 * constructor opens the socket before it starts the thread, so url() is good at once; the
 * destructor stops and joins the thread before it closes the sockets. In Silent mode connections
 * are accepted but never answered.
 */
#include "LocalHttpServer.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace hover::test {

// Without the length, the client can tell the end of the body only by the connection closing.
// Every status but 200 gets the phrase "Not Found".
std::string httpResponse(int status, std::string_view body, bool withLength) {
  std::string out = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") + "\r\n";
  if (withLength) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  out += "Connection: close\r\n\r\n";
  out += body;
  return out;
}

LocalHttpServer::LocalHttpServer(std::string response, Mode mode) : response_(std::move(response)), mode_(mode) {
  listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system pick a free one; getsockname reads it back below.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 8) != 0 || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
    throw std::runtime_error(std::string("test server: ") + std::strerror(errno));
  port_ = ntohs(addr.sin_port);
  thread_ = std::thread([this] { serve(); });
}

LocalHttpServer::~LocalHttpServer() {
  stop_ = true;
  // Must come before the closes, since the thread still uses held_ and listenFd_ until it ends.
  thread_.join();
  for (int fd : held_) ::close(fd);
  ::close(listenFd_);
}

std::string LocalHttpServer::url(std::string_view path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::serve() {
  // Ends the loop after a minute even if stop_ is never set.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!stop_ && std::chrono::steady_clock::now() < deadline) {
    pollfd p{listenFd_, POLLIN, 0};
    // Waits 20 ms at most, so that stop_ is noticed soon when no client comes.
    if (::poll(&p, 1, 20) <= 0) continue;
    const int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd < 0) continue;
    ++connections_;
    if (mode_ == Mode::Silent) {
      // Kept open until the destructor, so the client sees a server that says nothing and not a
      // closed connection.
      held_.push_back(fd);
      continue;
    }
    answer(fd);
    ::close(fd);
  }
}

// Reads the request head (bounded in time), then sends the canned response.
void LocalHttpServer::answer(int fd) const {
  std::string head;
  char buffer[1024];
  // At most 100 rounds of up to 20 ms, about two seconds. After that the response is sent even if
  // the head is incomplete.
  for (int waits = 0; head.find("\r\n\r\n") == std::string::npos && waits < 100; ++waits) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    head.append(buffer, static_cast<std::size_t>(n));
  }
  for (std::size_t sent = 0; sent < response_.size();) {
    // One send may take only part of the response, hence the loop. MSG_NOSIGNAL turns a client
    // that has gone into an error return, where SIGPIPE would end the test process.
    const ssize_t n = ::send(fd, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
}

}  // namespace hover::test
