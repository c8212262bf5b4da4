#pragma once
// Drives an object's animations. Headless there are no clips or state
// machine, only what game code and scripts can observe:
//  - parameters by name (bool, int, float, trigger), created on first set;
//    a getter of a name never set, or set as another kind, reads false / 0;
//  - a trigger stays set until the animator's next update, which takes it (as
//    a transition would) and counts it in trigger(name).consumed;
//  - animation events: bindings called `time` seconds (scaled) into a timeline.
//    The timeline of an event is named by `after`: "" starts each time the
//    animator is enabled, a trigger's name starts when that trigger is taken,
//    a state's name starts with play(state). Events fire in the animator's
//    update that reaches their time (one at 0 after a trigger: in the update
//    that takes it). Restarting a timeline fires its events again; disabling
//    the animator ends all of them.
// Parameter changes are kept in history() for tests and scripts: the recent
// ones, at most kHistoryLimit, so an animator set every frame does not grow
// forever.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/reflect/Binding.hpp"

namespace hover {

template <class T>
class Type;

struct AnimationEvent {
  float time = 0;     // seconds after the timeline starts
  std::string after;  // the timeline: "" (enable), a trigger or a state name
  Binding binding;
};

class Animator : public Component {
 public:
  static void describe(Type<Animator>& t);

  enum class ParamKind { Bool, Int, Float, Trigger };
  struct ParameterSet {
    std::string_view name;  // the parameter's own, kept as long as the animator
    ParamKind kind;
    Value value;  // a trigger's: true when set, false when reset
    std::int64_t frame;
  };
  struct TriggerState {
    bool pending = false;
    int consumed = 0;
  };

  std::vector<AnimationEvent> events;

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setInteger(std::string_view name, int value);
  int getInteger(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;
  void setTrigger(std::string_view name);
  void resetTrigger(std::string_view name);
  TriggerState trigger(std::string_view name) const;

  // Enters a state by name: (re)starts the events authored after it.
  void play(const std::string& state);
  const std::string& state() const { return state_; }

  static constexpr std::size_t kHistoryLimit = 1024;
  // Oldest first.
  const std::vector<ParameterSet>& history() const { return history_; }

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  struct Param {
    std::string name;
    ParamKind kind;
    Value value;
    int consumed = 0;
  };
  struct Timeline {
    std::string key;
    double start;         // scaled engine time it started at
    double reached = -1;  // seconds into it up to which events have fired
  };
  const Param* find(std::string_view name, ParamKind kind) const;
  void set(std::string_view name, ParamKind kind, Value value);
  void consumeTriggers();
  void restart(const std::string& key);
  // Brings every timeline up to now and returns the events due, in time order.
  std::vector<Binding> advance();
  void fire(const Binding& binding);

  // In first-set order; a deque, so that the names history_ views stay put.
  std::deque<Param> params_;
  // A trigger may be waiting: set with every trigger set, cleared when the
  // update takes them, so an update with none waiting does not look.
  bool triggerSet_ = false;
  std::vector<ParameterSet> history_;
  std::vector<Timeline> timelines_;
  std::string state_;
};

}  // namespace hover
