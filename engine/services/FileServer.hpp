#pragma once
// A file server on this machine's loopback interface, for scripts that try the
// game's web fetches without any network: GET /PATH answers the file under the
// folder (404 when there is none, or when PATH would leave the folder), and
// "{server}" in a served .xml file reads as the server's own address. One
// worker thread answers one request at a time.

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

namespace hover {

class FileServer {
 public:
  // Listens on 127.0.0.1 at a free port; throws std::runtime_error when it cannot.
  explicit FileServer(std::filesystem::path folder);
  ~FileServer();
  FileServer(const FileServer&) = delete;
  FileServer& operator=(const FileServer&) = delete;

  // "http://127.0.0.1:PORT", with no slash at the end.
  const std::string& address() const { return address_; }

  // What GET `target` answers: the status and the body.
  struct Reply {
    int status;
    std::string body;
  };
  Reply reply(std::string_view target) const;

 private:
  void serve();
  void answer(int connection) const;

  std::filesystem::path folder_;
  int listener_ = -1;
  std::string address_;
  std::atomic<bool> stopping_{false};
  std::thread worker_;
};

// Every "{server}" in `text` replaced by `address`.
std::string withServer(std::string text, std::string_view address);

}  // namespace hover
