#pragma once
// Something a canvas draws: the base of Image and Text. An active, enabled
// graphic with raycastTarget set is what touches hit (see UiSystem).

#include "engine/core/Math.hpp"
#include "engine/object/Component.hpp"

namespace hover {

template <class T>
class Type;

class Graphic : public Component {
 public:
  Vec4 color{1, 1, 1, 1};  // red, green, blue, alpha in 0..1
  bool raycastTarget = true;

  void awake() override;
  static void describe(Type<Graphic>& t);

 protected:
  Graphic() = default;
};

}  // namespace hover
