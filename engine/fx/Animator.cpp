/*
 * Keeps named parameters and fires authored events at set times after a timeline starts. Setters
 * all go through set, which stores the value and logs it. Each update first takes the waiting
 * triggers, which may start timelines, then advances the timelines and fires the bindings that
 * fell due. Timelines refer to events by key only, so the events list is searched again on every
 * advance.
 */
#include "engine/fx/Animator.hpp"

#include <algorithm>

#include "engine/host/Engine.hpp"

namespace hover {

const Animator::Param* Animator::find(std::string_view name, ParamKind kind) const {
  for (const Param& p : params_)
    if (p.name == name) return p.kind == kind ? &p : nullptr;
  return nullptr;
}

void Animator::set(std::string_view name, ParamKind kind, Value value) {
  // Resetting does not clear the flag; the next update then looks through the parameters and finds
  // no trigger to take.
  if (kind == ParamKind::Trigger && *value.get<bool>()) triggerSet_ = true;
  auto it = std::find_if(params_.begin(), params_.end(), [&](const Param& p) { return p.name == name; });
  if (it == params_.end()) {
    params_.push_back({std::string(name), kind, value});
    it = std::prev(params_.end());
  } else {
    // The count belongs to the parameter as a trigger, so a change of kind starts it again from 0.
    if (it->kind != kind) it->consumed = 0;
    it->kind = kind;
    it->value = value;
  }
  // Dropping the older half at once keeps the cost per set constant.
  if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
  // The entry must view it->name, which params_ owns. The name argument may point at text that
  // ends with the call.
  history_.push_back({it->name, kind, std::move(value), engine().time().frameCount()});
}

void Animator::setBool(std::string_view name, bool value) { set(name, ParamKind::Bool, value); }
void Animator::setInteger(std::string_view name, int value) { set(name, ParamKind::Int, value); }
void Animator::setFloat(std::string_view name, float value) { set(name, ParamKind::Float, value); }
void Animator::setTrigger(std::string_view name) { set(name, ParamKind::Trigger, true); }
void Animator::resetTrigger(std::string_view name) { set(name, ParamKind::Trigger, false); }

bool Animator::getBool(std::string_view name) const {
  const Param* p = find(name, ParamKind::Bool);
  // set stores kind and value together, so a match on kind means the value holds the type asked
  // for.
  return p && *p->value.get<bool>();
}

int Animator::getInteger(std::string_view name) const {
  const Param* p = find(name, ParamKind::Int);
  return p ? *p->value.get<int>() : 0;
}

float Animator::getFloat(std::string_view name) const {
  const Param* p = find(name, ParamKind::Float);
  return p ? *p->value.get<float>() : 0.0f;
}

Animator::TriggerState Animator::trigger(std::string_view name) const {
  const Param* p = find(name, ParamKind::Trigger);
  return p ? TriggerState{*p->value.get<bool>(), p->consumed} : TriggerState{};
}

void Animator::play(const std::string& state) {
  state_ = state;
  restart(state);
}

void Animator::onEnable() { restart(""); }

// Parameters stay as they are, a waiting trigger included.
void Animator::onDisable() { timelines_.clear(); }

void Animator::update() {
  // Triggers go before the check for empty timelines, since taking one may add the first timeline.
  if (triggerSet_) consumeTriggers();
  if (timelines_.empty()) return;
  // Bindings are copied out first: a called operation may change this animator.
  for (const Binding& b : advance()) fire(b);
}

void Animator::consumeTriggers() {
  triggerSet_ = false;
  for (Param& p : params_) {
    if (p.kind != ParamKind::Trigger || !*p.value.get<bool>()) continue;
    p.value = false;
    ++p.consumed;
    restart(p.name);  // touches only the timelines
  }
}

void Animator::restart(const std::string& key) {
  const bool authored = std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.after == key; });
  // Without events for this key no timeline is kept, so update can return early.
  if (!authored) return;
  auto it = std::find_if(timelines_.begin(), timelines_.end(), [&](const Timeline& t) { return t.key == key; });
  // A fresh timeline has reached = -1, so that an event at time 0 still counts as not yet fired.
  const Timeline fresh{key, engine().time().time()};
  if (it == timelines_.end()) timelines_.push_back(fresh);
  else *it = fresh;
}

std::vector<Binding> Animator::advance() {
  // Times are floats summed from frame steps: a microsecond short counts as reached.
  constexpr double kSlack = 1e-6;
  const double now = engine().time().time();
  std::vector<Binding> due;
  std::erase_if(timelines_, [&](Timeline& t) {
    const double elapsed = now - t.start + kSlack;
    std::vector<const AnimationEvent*> reached;
    double last = 0;
    for (const AnimationEvent& e : events) {
      if (e.after != t.key) continue;
      last = std::max(last, static_cast<double>(e.time));
      // The window excludes its start and includes its end, so an event fires once per run. With
      // reached at 0.48 and elapsed at 0.51, an event at 0.5 fires now and is behind reached next
      // time.
      if (e.time > t.reached && e.time <= elapsed) reached.push_back(&e);
    }
    t.reached = elapsed;
    // Events with equal times keep their authored order. Sorting is within one timeline; across
    // timelines, due follows the order of timelines_.
    std::stable_sort(reached.begin(), reached.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (const AnimationEvent* e : reached) due.push_back(e->binding);
    // A true result removes the timeline once its latest event time has passed.
    return elapsed >= last;  // nothing left to fire
  });
  return due;
}

// A standard exception is reported here and goes no further, so the other bindings due in the same
// update still get their call.
void Animator::fire(const Binding& binding) {
  const std::string where = "Animator event on '" + gameObject().path() + "'";
  try {
    // A refused call reports itself; a receiver destroyed since the load does not.
    if (!binding.live()) engine().reportError(where, "no receiver for '" + binding.op + "'");
    else binding.fire();
  } catch (const std::exception& e) {
    engine().reportError(where, e.what());
  }
}

}  // namespace hover
