/*
 * Hands out and recycles the slots behind handles, and turns type names into readable text for
 * errors. Releasing slot 3 at generation 1 leaves it at 2, so old handles no longer match when it
 * is reused.
 */
#include "engine/object/Ref.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace hover {

std::uint32_t Handles::acquire(Entity* e) {
  if (!free_.empty()) {
    const std::uint32_t i = free_.back();
    free_.pop_back();
    // The generation was already raised by release.
    slots_[i].entity = e;
    return i;
  }
  slots_.push_back(Slot{e, 1});
  return static_cast<std::uint32_t>(slots_.size() - 1);
}

void Handles::release(std::uint32_t index) {
  Slot& s = slots_[index];
  s.entity = nullptr;
  // Generation 0 is never used, so a default handle never matches a slot.
  if (++s.generation == 0) s.generation = 1;
  free_.push_back(index);
}

namespace detail {

std::string demangle(const char* name) {
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer, hence std::free.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  std::string s = status == 0 && out ? out.get() : name;
  if (s.rfind("hover::", 0) == 0) s.erase(0, 7);
  return s;
}

void throwMissing(const char* typeName) {
  throw MissingReference("missing reference to a " + demangle(typeName) + " (destroyed or never set)");
}

}  // namespace detail
}  // namespace hover
