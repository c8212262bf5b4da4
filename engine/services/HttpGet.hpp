#pragma once
// One blocking HTTP(S) GET with libcurl, for the web client's worker thread.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace hover {

struct HttpLimits {
  std::chrono::milliseconds connectTimeout;
  std::chrono::milliseconds totalTimeout;  // whole request, connect included
  std::size_t maxBytes;                    // of the body
};

struct HttpResult {
  long status = 0;    // 0 when no response arrived
  std::string error;  // empty when a 2xx response arrived whole
  std::string body;
};

// Follows up to 5 redirects, http and https only. Returns soon after `cancel`
// turns true, with the error "cancelled".
HttpResult httpGet(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& cancel);

}  // namespace hover
