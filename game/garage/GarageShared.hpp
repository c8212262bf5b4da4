#pragma once
// Small steps the garage's screens share: optional scene references are
// skipped when absent.

#include <initializer_list>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Banner.hpp"

namespace hover::game {

inline void setActive(const Ref<GameObject>& object, bool on) {
  if (object) object->setActive(on);
}

inline void setActive(std::initializer_list<Ref<GameObject>> objects, bool on) {
  for (const Ref<GameObject>& object : objects) setActive(object, on);
}

inline void setText(const Ref<Text>& label, std::string text) {
  if (label) label->text = std::move(text);
}

inline void banner(const Ref<GameObject>& object) {
  if (object) runBannerAnimation(*object);
}

}  // namespace hover::game
