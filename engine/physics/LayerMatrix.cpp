/*
 * Switches a pair of layers in both of their rows together, since collide(a, b) reads only a's
 * row.
 */
#include "engine/physics/LayerMatrix.hpp"

namespace hover {

bool LayerMatrix::set(int a, int b, bool on) {
  if (!valid(a) || !valid(b) || collide(a, b) == on) return false;
  const std::uint32_t bitA = 1u << a, bitB = 1u << b;
  if (on) {
    rows_[index(a)] |= bitB;
    rows_[index(b)] |= bitA;
  } else {
    rows_[index(a)] &= ~bitB;
    rows_[index(b)] &= ~bitA;
  }
  return true;
}

}  // namespace hover
