#pragma once
// componentCast<T>(c): the answer of dynamic_cast<T*>(c) for a component, at
// the cost of a table look-up. Component look-ups (getComponent and friends,
// the UI's handler search) cast every component they pass; a dynamic_cast
// walks the class tree comparing type names, a look-up compares one pointer.
//
// Per target type T, a table maps a dynamic type (its type_info's address) to
// where the T inside such an object lies, or to "not a T". The first object of
// each dynamic type is answered by a real dynamic_cast, which fills the entry.
// Nothing can make an entry stale: the place of a base inside an object is
// fixed by the object's dynamic type (the engine's types have no virtual
// bases, whose place could vary with the complete object). A type seen under
// two type_info objects merely gets two entries.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/object/Component.hpp"

namespace hover {

// Dynamic type -> byte offset of a target type inside it, open addressing.
class CastTable {
 public:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;

  // The offset learnt for that type (kNotA when it is no target), or null when none was.
  const std::ptrdiff_t* find(const std::type_info& type) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = slotOf(type);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.type == &type) return &s.offset;
      if (!s.type) return nullptr;
    }
  }
  void learn(const std::type_info& type, std::ptrdiff_t offset);
  std::size_t size() const { return count_; }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    std::ptrdiff_t offset = 0;
  };
  std::size_t slotOf(const std::type_info& type) const {
    // Fibonacci hashing of the address; type_info objects lie 8-byte aligned.
    const auto key = reinterpret_cast<std::uintptr_t>(&type) >> 3;
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void place(const std::type_info& type, std::ptrdiff_t offset);
  void grow();

  std::vector<Slot> slots_;  // size a power of two, at most half full
  std::size_t count_ = 0;
  unsigned shift_ = 64;
};

namespace detail {

template <class T>
inline CastTable castTableOf;

template <class T>
[[gnu::noinline]] T* learnCast(Component& c, const std::type_info& type) {
  T* target = dynamic_cast<T*>(&c);
  const std::ptrdiff_t offset = target ? reinterpret_cast<char*>(target) - reinterpret_cast<char*>(&c)
                                       : CastTable::kNotA;
  castTableOf<T>.learn(type, offset);
  return target;
}

}  // namespace detail

template <class T>
T* componentCast(Component* c) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return c;
  } else {
    if (!c) return nullptr;
    const std::type_info& type = typeid(*c);
    const std::ptrdiff_t* offset = detail::castTableOf<T>.find(type);
    if (!offset) return detail::learnCast<T>(*c, type);
    if (*offset == CastTable::kNotA) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + *offset);
  }
}

template <class T>
const T* componentCast(const Component* c) {
  return componentCast<std::remove_const_t<T>>(const_cast<Component*>(c));
}

}  // namespace hover
