#pragma once
// One GET made by the WebClient. Its fields are filled on the main loop when
// the client hands the result over, so a routine may poll done() and then read
// the rest without locks.

#include <cstdint>
#include <string>
#include <vector>

namespace hover {

class WebRequest {
 public:
  enum class Kind { Text, Bytes };

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }

  bool done() const { return done_; }
  // Done, and a response with a 2xx status arrived within the limits.
  bool ok() const { return done_ && error_.empty(); }
  // Why it is not ok ("offline", "HTTP status 404", a transport message); empty while pending.
  const std::string& error() const { return error_; }
  // The response's status, 0 when none arrived (offline, refused, transport error).
  long statusCode() const { return status_; }

  // The body of a text request (also of a non-2xx response).
  const std::string& text() const { return text_; }
  // The body of a bytes request.
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  friend class WebClient;
  WebRequest(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}

  std::string url_;
  Kind kind_;
  bool done_ = false;
  long status_ = 0;
  std::string error_;
  std::string text_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace hover
