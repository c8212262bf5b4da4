/*
 * Runs one GET to its end on the calling thread and folds the outcome into a status, an error text
 * and a body. While curl_easy_perform() runs, curl calls onData() to collect the body and
 * onProgress() to look for cancellation. Both work through pointers that configure() stores in the
 * handle, so the sink, the flag and the error buffer must live until the transfer is over.
 */
#include "engine/services/HttpGet.hpp"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>

namespace hover {

namespace {

struct Sink {
  std::string body;
  std::size_t maxBytes;
  bool oversize = false;
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const std::size_t length = size * count;
  // The body never grows past maxBytes, so the subtraction cannot wrap. With maxBytes 10 and 8
  // bytes held, a chunk of 2 fits and a chunk of 3 ends the transfer.
  if (length > sink.maxBytes - sink.body.size()) {
    sink.oversize = true;
    return 0;  // curl stops with a write error
  }
  sink.body.append(data, length);
  return length;
}

// Called by curl about once a second or more often, also while waiting.
int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void configure(CURL* curl, const std::string& url, const HttpLimits& limits, Sink& sink, const std::atomic<bool>& cancel,
               char* errors) {
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // required off the main thread
  // Loopback requests bypass a proxy set in the environment, which could not reach this machine's
  // own servers.
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "hover");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
  // Stops a response early when its announced length is too large; onData() catches the ones that
  // announce none.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // Curl calls the progress function only with this at 0; without it `cancel` would go unnoticed.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(&cancel));
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
}

}  // namespace

HttpResult httpGet(const std::string& url, const HttpLimits& limits, const std::atomic<bool>& cancel) {
  static std::once_flag globalInit;
  // Global setup must run once per process, even when several threads make their first request
  // together.
  std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpResult result;
  Easy curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  Sink sink{{}, limits.maxBytes};
  char errors[CURL_ERROR_SIZE] = {};
  configure(curl.get(), url, limits, sink, cancel, errors);
  const CURLcode code = curl_easy_perform(curl.get());
  // Read before the error checks, so a transfer that broke off after its headers still reports its
  // status.
  curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &result.status);

  // Tested first because onData()'s refusal reaches us as a plain write error, which the general
  // branch would report without the limit.
  if (sink.oversize || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = fmt::format("response larger than {} bytes", limits.maxBytes);
  } else if (code == CURLE_ABORTED_BY_CALLBACK) {
    result.error = "cancelled";
  } else if (code != CURLE_OK) {
    result.error = errors[0] ? errors : curl_easy_strerror(code);
  } else if (result.status < 200 || result.status > 299) {
    result.error = fmt::format("HTTP status {}", result.status);
  }
  // A cut-off body is no use to anyone.
  if (code == CURLE_OK) result.body = std::move(sink.body);
  return result;
}

}  // namespace hover
