#pragma once
// Weak, generation-checked handles to objects and components. A handle to
// something destroyed tests false; calling through it throws MissingReference,
// which the engine catches at the boundary of the callback it was running.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace hover {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

namespace detail {
std::string demangle(const char* name);
[[noreturn]] void throwMissing(const char* typeName);
}  // namespace detail

class Entity;

// Process-wide slot table: index + generation name an entity. Entities are
// created and destroyed on the main loop only.
class Handles {
 public:
  struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 1;
  };

  static std::uint32_t acquire(Entity* e);
  static void release(std::uint32_t index);
  static Entity* resolve(std::uint32_t index, std::uint32_t generation) noexcept {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.entity : nullptr;
  }
  static std::uint32_t generationOf(std::uint32_t index) { return slots_[index].generation; }

 private:
  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> free_;
};

// Base of everything a handle can name.
class Entity {
 public:
  Entity() : index_(Handles::acquire(this)), generation_(Handles::generationOf(index_)) {}
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() { Handles::release(index_); }

  std::uint32_t handleIndex() const { return index_; }
  std::uint32_t handleGeneration() const { return generation_; }

 private:
  std::uint32_t index_;
  std::uint32_t generation_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {  // NOLINT: implicit by design, a live pointer becomes a handle
    if (p) {
      index_ = p->handleIndex();
      generation_ = p->handleGeneration();
    }
  }
  Ref(T& p) : Ref(&p) {}
  template <class U>
    requires std::is_base_of_v<T, U>
  Ref(const Ref<U>& other) : Ref(other.get()) {}  // NOLINT

  // Null when the target is gone (or never was).
  T* get() const noexcept { return static_cast<T*>(Handles::resolve(index_, generation_)); }
  explicit operator bool() const noexcept { return get() != nullptr; }

  T* operator->() const {
    T* p = get();
    if (!p) detail::throwMissing(typeid(T).name());
    return p;
  }
  T& operator*() const { return *operator->(); }

  // Checked downcast: empty when the target is not a U.
  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  // Two handles are equal when they name the same slot generation, live or not.
  friend bool operator==(const Ref& a, const Ref& b) {
    return a.index_ == b.index_ && a.generation_ == b.generation_;
  }
  friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }
  // True for any handle ever set, even if its target is dead.
  bool wasSet() const { return generation_ != 0; }
  void reset() { index_ = generation_ = 0; }

 private:
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace hover
