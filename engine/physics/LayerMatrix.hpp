#pragma once
// Which of the 32 object layers collide with which. Symmetric; all pairs
// collide until told otherwise.

#include <array>
#include <cstdint>

namespace hover {

class LayerMatrix {
 public:
  static constexpr int kLayers = 32;
  static constexpr std::uint32_t kAll = 0xffffffffu;

  LayerMatrix() { rows_.fill(kAll); }

  bool collide(int a, int b) const { return valid(a) && valid(b) && (rows_[index(a)] >> b & 1u) != 0; }
  // The layers a collides with, one bit each; none for an out-of-range layer.
  std::uint32_t row(int a) const { return valid(a) ? rows_[index(a)] : 0; }
  // Out-of-range layers are ignored; returns whether anything changed.
  bool set(int a, int b, bool collide);

  static bool valid(int layer) { return layer >= 0 && layer < kLayers; }

 private:
  static std::size_t index(int layer) { return static_cast<std::size_t>(layer); }
  std::array<std::uint32_t, kLayers> rows_;
};

}  // namespace hover
