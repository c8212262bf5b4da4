#include "engine/ui/Graphic.hpp"

#include "engine/ui/Canvas.hpp"

namespace hover {

void Graphic::awake() { ensureRect(*this); }

}  // namespace hover
