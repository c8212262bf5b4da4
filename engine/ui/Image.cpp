/*
 * Stores the fill amount; NaN, which clamp would let through, becomes 0.
 */
#include "engine/ui/Image.hpp"

#include <algorithm>
#include <cmath>

namespace hover {

void Image::setFillAmount(float v) { fillAmount_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

}  // namespace hover
