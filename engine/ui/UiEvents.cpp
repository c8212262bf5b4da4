#include "engine/ui/UiEvents.hpp"

namespace hover {

void fireBindings(const std::vector<Binding>& bindings) {
  // By index and by copy: a bound operation may change the list it came from.
  for (std::size_t i = 0; i < bindings.size(); ++i) {
    const Binding b = bindings[i];
    // A target destroyed since the scene was read is skipped, as a player's game would.
    if (b.object) {
      b.fire();
      continue;
    }
    Component* target = b.target.get();
    if (!target) continue;
    target->gameObject().world().guarded(target, b.op.c_str(), [&] { b.fire(); });
  }
}

}  // namespace hover
