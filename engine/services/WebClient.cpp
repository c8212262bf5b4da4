/*
 * Checks each address on the caller's thread, then lets a single worker fetch the accepted ones in
 * turn. Outcomes, refusals included, come back as tasks on the main queue, and those tasks alone
 * fill in the request the caller already holds. The mutex guards the job queue and the busy count;
 * request fields need no lock because the worker never writes them.
 */
#include "engine/services/WebClient.hpp"

#include "engine/core/Events.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/MainQueue.hpp"
#include "engine/services/HttpGet.hpp"
#include "engine/services/Network.hpp"
#include "engine/services/Url.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace hover {

namespace {

// The one-day cap comes before the multiplication, so a huge or infinite setting cannot overflow
// the integer: 2.5 gives 2500, 0.0004 gives 1, infinity gives 86,400,000.
std::chrono::milliseconds toMilliseconds(double seconds) {
  if (!(seconds >= 0.001)) return std::chrono::milliseconds(1);  // also NaN
  return std::chrono::milliseconds(std::llround(std::min(seconds, 86'400.0) * 1000));
}

}  // namespace

WebClient::WebClient(Events& events, MainQueue& queue, const Network& network, WebClientConfig config)
    : events_(events), queue_(queue), network_(network), config_(config), worker_([this] { work(); }) {}

WebClient::~WebClient() {
  {
    std::lock_guard lock(mutex_);
    // Set under the mutex, so the worker cannot find its wait condition false and then sleep
    // through the notification.
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  worker_.join();
}

std::shared_ptr<WebRequest> WebClient::getText(std::string_view url) { return start(url, WebRequest::Kind::Text); }

std::shared_ptr<WebRequest> WebClient::getBytes(std::string_view url) { return start(url, WebRequest::Kind::Bytes); }

std::shared_ptr<WebRequest> WebClient::start(std::string_view url, WebRequest::Kind kind) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::string(url), kind));
  if (std::string why = url::problem(url, {"http", "https"}); !why.empty()) {
    events_.emit("error", "web", fmt::format("refused to fetch '{}': {}", url, why));
    deliver(request, HttpResult{0, std::move(why), {}});
  } else if (!network_.reachable()) {
    log::debug("web: offline, '{}' not fetched", url);
    deliver(request, HttpResult{0, "offline", {}});
  } else {
    {
      std::lock_guard lock(mutex_);
      jobs_.push_back(request);
      // Refused and offline requests skip this count, as their results are posted already.
      ++busy_;
    }
    wake_.notify_one();
  }
  return request;
}

// From either thread: the fields are written by the posted task, on the main loop.
void WebClient::deliver(std::shared_ptr<WebRequest> request, HttpResult result, bool sent) {
  // The events, not the client: a posted task may run after the client is gone.
  Events* events = sent ? &events_ : nullptr;
  queue_.post([request = std::move(request), result = std::move(result), events]() mutable {
    // Must come before the error is moved into the request below, or the event would report a
    // moved-from string.
    if (events) events->emit("fetch", request->url_, result.error.empty() ? "ok" : result.error);
    request->status_ = result.status;
    request->error_ = std::move(result.error);
    if (request->kind_ == WebRequest::Kind::Text) request->text_ = std::move(result.body);
    else request->bytes_.assign(result.body.begin(), result.body.end());
    request->done_ = true;
  });
}

void WebClient::work() {
  const HttpLimits limits{toMilliseconds(config_.connectTimeout), toMilliseconds(config_.totalTimeout),
                          config_.maxResponseBytes};
  for (;;) {
    std::shared_ptr<WebRequest> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    HttpResult result = httpGet(job->url(), limits, stopping_);
    if (stopping_) return;
    if (!result.error.empty()) log::info("web: {}: {}", job->url(), result.error);
    deliver(std::move(job), std::move(result), true);
    {
      std::lock_guard lock(mutex_);
      // Lowered only after the result is posted, so zero means no sent request still lacks its
      // task in the queue.
      --busy_;
    }
    idle_.notify_all();
  }
}

void WebClient::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  if (busy_ == 0) return;
  // Jobs run one after another, so the bound grows with their number: a 15-second total and three
  // outstanding requests allow 46 seconds.
  const auto limit = toMilliseconds(config_.totalTimeout) * static_cast<long>(busy_) + std::chrono::seconds(1);
  idle_.wait_for(lock, limit, [this] { return busy_ == 0; });
}

}  // namespace hover
