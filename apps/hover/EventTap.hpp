#pragma once
// The events an engine emits from now on, handed over in batches. The engine's
// sink holds the queue weakly, so the tap may go before the engine.

#include <memory>
#include <vector>

#include "engine/core/Events.hpp"

namespace hover::cli {

class EventTap {
 public:
  explicit EventTap(Events& events) : queue_(std::make_shared<std::vector<Event>>()) {
    events.addSink([weak = std::weak_ptr(queue_)](const Event& e) {
      if (auto queue = weak.lock()) queue->push_back(e);
    });
  }
  // The events since the last take, oldest first.
  std::vector<Event> take() {
    std::vector<Event> out;
    out.swap(*queue_);
    return out;
  }

 private:
  std::shared_ptr<std::vector<Event>> queue_;
};

}  // namespace hover::cli
