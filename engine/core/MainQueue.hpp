#pragma once
// Work handed to the main loop: callbacks of outside services (game services,
// web fetches) run here, at a fixed point of a later frame, never on their own
// thread and never inside the call that asked for them.

#include <functional>
#include <mutex>
#include <vector>

namespace hover {

class MainQueue {
 public:
  // Safe from any thread. The task runs during the next drain().
  void post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
  }

  // Runs what was posted before this call; tasks posted while draining wait for the next one.
  void drain() {
    std::vector<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(pending_);
    }
    for (auto& task : batch) task();
  }

  bool empty() const {
    std::lock_guard lock(mutex_);
    return pending_.empty();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace hover
