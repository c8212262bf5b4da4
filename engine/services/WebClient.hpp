#pragma once
// Web GETs for the game (the promotion feed and its images). One worker thread
// runs the requests in order with libcurl; each result is handed to the main
// loop through the MainQueue, so a WebRequest turns done() during a drain and
// never changes while game code reads it. Offline (Network not reachable) a
// request fails at once without touching the network, still through the queue.
// Each request sent is recorded as a `fetch` event (arg the address, detail
// "ok" or why it failed) when its result is handed over.

#include "engine/services/WebRequest.hpp"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace hover {

class Events;
class MainQueue;
class Network;
struct HttpResult;

struct WebClientConfig {
  double connectTimeout = 5;                  // seconds
  double totalTimeout = 15;                   // seconds, whole request
  std::size_t maxResponseBytes = 8u << 20;    // a larger body fails the request
};

class WebClient {
 public:
  // `queue` and `network` must outlive the client. Time-outs below 1 ms count as 1 ms.
  WebClient(Events& events, MainQueue& queue, const Network& network, WebClientConfig config = {});
  // Drops requests not yet started and stops the one running; they never turn done.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Only http and https addresses; others fail (and are recorded as `error` events).
  std::shared_ptr<WebRequest> getText(std::string_view url);
  std::shared_ptr<WebRequest> getBytes(std::string_view url);

  const WebClientConfig& config() const { return config_; }

  // Waits until every request sent so far has its result in the main queue,
  // at most the total time-out past the slowest. Scripts call it before each
  // frame, so a reply from this machine lands on the next frame.
  void waitUntilIdle();

 private:
  std::shared_ptr<WebRequest> start(std::string_view url, WebRequest::Kind kind);
  void deliver(std::shared_ptr<WebRequest> request, HttpResult result, bool sent = false);
  void work();

  Events& events_;
  MainQueue& queue_;
  const Network& network_;
  WebClientConfig config_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<WebRequest>> jobs_;
  std::size_t busy_ = 0;  // queued or running, until its result is posted
  std::atomic<bool> stopping_{false};
  std::thread worker_;  // last: starts once the rest is set up
};

}  // namespace hover
