#pragma once
// A drawn mesh. Headless, it keeps what game code asks of it: whether it is
// shown (enabled), its material's render queue, and whether a camera sees it.

#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class MeshRenderer : public Component {
 public:
  static void describe(Type<MeshRenderer>& t);

  int renderQueue = 2000;  // the material's; opaque geometry by default
  // Bounds: a sphere of this radius (object units, times the largest world
  // scale) around the object's position.
  float boundsRadius = 1;

  // Enabled, on an active object, and at least partly in the view of an
  // enabled camera on an active object.
  bool isVisible() const;
};

}  // namespace hover
