#pragma once
// The engine's typed event log: what the game did that a player would see or a
// peer would receive (sounds, scene loads, store writes, pages opened, ads,
// reports). The host prints it, scenario scripts check it.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hover {

struct Event {
  std::string kind;   // scene, sound, store, url, ad, achievement, score, vibrate, movie, quit, error
  std::string arg;    // the main argument: scene name, clip name, key, address ...
  std::string detail; // free text (JSON object text or a message), may be empty
  std::int64_t frame = 0;
  double time = 0;    // scaled game time in seconds
};

class Events {
 public:
  // Where the engine's clock is read from when an event is stamped.
  void setClock(std::function<std::int64_t()> frame, std::function<double()> time);
  void emit(std::string_view kind, std::string_view arg, std::string_view detail = {});

  const std::vector<Event>& all() const { return log_; }
  void clear() { log_.clear(); }
  // Keeps at most this many events in memory (oldest dropped); 0 keeps none.
  void setCapacity(std::size_t n) { capacity_ = n; }

  // Every event is also handed to each sink as it happens.
  using Sink = std::function<void(const Event&)>;
  void addSink(Sink sink) { sinks_.push_back(std::move(sink)); }

  // One line of JSON; the time rounded to the microsecond.
  static std::string toJsonLine(const Event& e);
  static double printedTime(double seconds);

 private:
  std::vector<Event> log_;
  std::vector<Sink> sinks_;
  std::size_t capacity_ = 1'000'000;
  std::function<std::int64_t()> frame_;
  std::function<double()> time_;
};

}  // namespace hover
