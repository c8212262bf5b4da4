#pragma once
// C++ callbacks a widget calls when something happens to it (a click, a new
// value, a drag). A listener added with an owner component is dropped once the
// owner is destroyed, so a captured `this` never dangles.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/object/Component.hpp"

namespace hover {

template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;

  // Returns an id for remove().
  int add(Fn fn) { return insert(Ref<Component>(), false, std::move(fn)); }
  int add(Component& owner, Fn fn) { return insert(Ref<Component>(&owner), true, std::move(fn)); }
  void remove(int id) {
    std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  // Hands each live listener, in the order added, to `visit(fn)`. Listeners
  // added meanwhile wait for the next time; removed ones are skipped.
  template <class Visit>
  void forEach(Visit&& visit) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (int id : ids) {
      auto it = std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
      if (it == entries_.end() || (it->owned && !it->owner)) continue;
      Fn fn = it->fn;  // a copy: the listener may remove itself
      visit(fn);
    }
  }
  void fire(Args... args) {
    forEach([&](Fn& fn) { fn(args...); });
  }

 private:
  struct Entry {
    int id;
    Ref<Component> owner;
    bool owned;
    Fn fn;
  };
  int insert(Ref<Component> owner, bool owned, Fn fn) {
    entries_.push_back(Entry{nextId_, owner, owned, std::move(fn)});
    return nextId_++;
  }

  std::vector<Entry> entries_;
  int nextId_ = 1;
};

}  // namespace hover
