/*
 * Fills the cast table, growing it before an insert so that probing always meets an empty slot and
 * ends.
 */
#include "engine/object/ComponentCast.hpp"

#include <bit>

namespace hover {

void CastTable::learn(const std::type_info& type, std::ptrdiff_t offset) {
  // With 16 slots the ninth entry gives 18 > 16, and the table doubles.
  if (2 * (count_ + 1) > slots_.size()) grow();
  place(type, offset);
}

void CastTable::place(const std::type_info& type, std::ptrdiff_t offset) {
  std::size_t i = slotOf(type);
  while (slots_[i].type && slots_[i].type != &type) i = (i + 1) & (slots_.size() - 1);
  if (!slots_[i].type) ++count_;
  slots_[i] = {&type, offset};
}

void CastTable::grow() {
  std::vector<Slot> old = std::move(slots_);
  const std::size_t size = old.empty() ? 16 : 2 * old.size();
  slots_.assign(size, Slot{});
  // Size 16 gives shift 60, leaving the hash's top four bits as index.
  shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
  count_ = 0;
  for (const Slot& s : old)
    if (s.type) place(*s.type, s.offset);
}

}  // namespace hover
