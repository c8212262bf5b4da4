/*
 * Stamps each event with the engine clock, hands it to the sinks, then stores it in a bounded log.
 * Sinks come first, so they get events even at capacity 0.
 */
#include "engine/core/Events.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace hover {

void Events::setClock(std::function<std::int64_t()> frame, std::function<double()> time) {
  frame_ = std::move(frame);
  time_ = std::move(time);
}

void Events::emit(std::string_view kind, std::string_view arg, std::string_view detail) {
  // Before setClock() events carry frame 0 and time 0.
  Event e{std::string(kind), std::string(arg), std::string(detail), frame_ ? frame_() : 0, time_ ? time_() : 0.0};
  for (const auto& sink : sinks_) sink(e);
  if (capacity_ == 0) return;
  // Dropping half at once keeps the shifting rare: at capacity 1000, the next event removes 500
  // and leaves 501.
  if (log_.size() >= capacity_) log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(log_.size() / 2));
  log_.push_back(std::move(e));
}

// Frame times are sums of float steps: 0.019999999552965164 for 0.02. To the
// microsecond they read as written.
double Events::printedTime(double seconds) { return std::round(seconds * 1e6) / 1e6; }

std::string Events::toJsonLine(const Event& e) {
  nlohmann::json j{{"frame", e.frame}, {"time", printedTime(e.time)}, {"kind", e.kind}, {"arg", e.arg}};
  if (!e.detail.empty()) j["detail"] = e.detail;
  // Invalid UTF-8 is replaced; the default handler would throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace hover
