/*
 * Serves the files of one folder over HTTP on the loopback address, from a worker thread that
 * handles one connection at a time. The constructor opens the listener and learns its port before
 * starting the worker, which then polls, accepts, reads a request head and sends the reply. The
 * worker shares folder_ and address_ without a lock because both are set before it starts;
 * stopping_ is how the destructor ends it.
 */
#include "engine/services/FileServer.hpp"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace hover {

namespace {

constexpr std::size_t kMaxRequestBytes = 8192;

// Reads errno, so it must be called before anything else can change it.
std::runtime_error socketError(const char* what) {
  return std::runtime_error(fmt::format("file server: {}: {}", what, std::strerror(errno)));
}

const char* reason(int status) { return status == 200 ? "OK" : status == 400 ? "Bad Request" : "Not Found"; }

// The request's target ("/feed.xml") from "GET /feed.xml HTTP/1.1", or empty.
std::string requestTarget(const std::string& head) {
  // Any other method gives an empty target, which reply() answers with 400.
  if (!head.starts_with("GET ")) return {};
  const auto end = head.find(' ', 4);
  return end == std::string::npos ? std::string() : head.substr(4, end - 4);
}

void sendAll(int connection, std::string_view data) {
  while (!data.empty()) {
    // send() may take only part of the data, hence the loop. MSG_NOSIGNAL keeps a client that hung
    // up from raising SIGPIPE, which would end the process by default.
    const ssize_t sent = ::send(connection, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
}

}  // namespace

std::string withServer(std::string text, std::string_view address) {
  constexpr std::string_view kMark = "{server}";
  // The search resumes after the inserted address, so a mark inside the address can't loop for
  // ever.
  for (auto at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + address.size()))
    text.replace(at, kMark.size(), address);
  return text;
}

FileServer::FileServer(std::filesystem::path folder) : folder_(std::move(folder)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) throw socketError("socket");
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  at.sin_port = 0;  // a free one
  socklen_t length = sizeof at;
  // getsockname() is needed because the system picks the port when 0 is bound.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &length) != 0) {
    // Built before close(), which could overwrite errno. The destructor doesn't run when a
    // constructor throws, so the socket is closed here.
    const auto error = socketError("listen");
    ::close(listener_);
    throw error;
  }
  address_ = fmt::format("http://127.0.0.1:{}", ntohs(at.sin_port));
  worker_ = std::thread([this] { serve(); });
}

FileServer::~FileServer() {
  stopping_ = true;
  // The listener is closed only after the join, since the worker still polls it until then.
  worker_.join();
  ::close(listener_);
}

void FileServer::serve() {
  while (!stopping_) {
    pollfd waiting{listener_, POLLIN, 0};
    if (::poll(&waiting, 1, 50) <= 0) continue;  // wakes now and then to see stopping_
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    answer(connection);
    ::close(connection);
  }
}

void FileServer::answer(int connection) const {
  std::string head;
  char buffer[1024];
  // A head may arrive in pieces; the blank line marks its end.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestBytes) {
    pollfd readable{connection, POLLIN, 0};
    // A client silent for two seconds is dropped without a reply, so it can't hold up the others
    // for long.
    if (::poll(&readable, 1, 2000) <= 0) return;
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) return;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  const Reply r = reply(requestTarget(head));
  sendAll(connection, fmt::format("HTTP/1.1 {} {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n", r.status,
                                  reason(r.status), r.body.size()));
  sendAll(connection, r.body);
}

FileServer::Reply FileServer::reply(std::string_view target) const {
  if (!target.starts_with("/")) return {400, "bad request\n"};
  // Cuts off a query or fragment: "/feed.xml?x=1" leaves "feed.xml".
  const std::filesystem::path relative = std::filesystem::path(target.substr(1, target.find_first_of("?#") - 1))
                                             .lexically_normal();
  // Normalising gathers the ".." steps that lead out of the folder at the front, so testing the
  // first part is enough: "a/../../b" becomes "../b".
  if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") return {404, "not found\n"};
  std::ifstream file(folder_ / relative, std::ios::binary);
  std::error_code ec;
  // Opening a directory can succeed, so the file type is checked as well.
  if (!file || !std::filesystem::is_regular_file(folder_ / relative, ec)) return {404, "not found\n"};
  std::ostringstream body;
  body << file.rdbuf();
  if (relative.extension() == ".xml") return {200, withServer(body.str(), address_)};
  return {200, body.str()};
}

}  // namespace hover
