#pragma once
// Colliders or bodies in the order they came, where one leaves in O(1): its
// entry becomes a hole that walks skip, and holes are squeezed out (keeping
// the order) once they are half the list. Each item keeps its place in the
// member `Slot` of its state. Internal to the physics module.

#include <cstddef>
#include <vector>

namespace hover {

template <class T, auto Slot>
class SlotList {
 public:
  bool empty() const { return items_.size() == holes_; }

  void add(T& item) {
    detail::stateOf(item).*Slot = items_.size();
    items_.push_back(&item);
  }
  void remove(T& item) {
    items_[detail::stateOf(item).*Slot] = nullptr;
    ++holes_;
  }

  // Calls f(item) in order; items added meanwhile are reached too.
  template <class F>
  void each(F&& f) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (T* item = items_[i]) f(*item);
  }

  // Between walks: drops the holes once they are half the list.
  void tidy() {
    if (holes_ * 2 <= items_.size()) return;
    std::size_t kept = 0;
    for (T* item : items_) {
      if (!item) continue;
      detail::stateOf(*item).*Slot = kept;
      items_[kept++] = item;
    }
    items_.resize(kept);
    holes_ = 0;
  }

 private:
  std::vector<T*> items_;
  std::size_t holes_ = 0;
};

}  // namespace hover
