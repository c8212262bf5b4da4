#pragma once
// How widgets call out: scene bindings first, in file order, then C++
// listeners, in the order added. Each call is contained: a failure is recorded
// as an error event naming the component (for a binding, its target and
// operation) and the rest still run.

#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/World.hpp"
#include "engine/reflect/Binding.hpp"
#include "engine/ui/Listeners.hpp"

namespace hover {

void fireBindings(const std::vector<Binding>& bindings);

template <class... Args, class... Given>
void fireListeners(Component& self, const char* hook, Listeners<Args...>& listeners, const Given&... given) {
  World& world = self.gameObject().world();
  listeners.forEach([&](auto& fn) { world.guarded(&self, hook, [&] { fn(given...); }); });
}

}  // namespace hover
