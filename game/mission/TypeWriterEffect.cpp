#include "game/mission/TypeWriterEffect.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Text.hpp"

namespace hover::game {
namespace {
// Length of the UTF-8 character starting with byte c, so a step never cuts one in two.
std::size_t charLength(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}
}  // namespace

void TypeWriterEffect::start() { startRoutine(ShowText()); }

Routine TypeWriterEffect::ShowText() {
  std::size_t shown = 0;
  while (true) {
    currentText = fullText.substr(0, shown);
    if (Ref<Text> widget = gameObject().getComponent<Text>()) widget->text = currentText;
    if (shown >= fullText.size()) break;
    shown = std::min(fullText.size(), shown + charLength(static_cast<unsigned char>(fullText[shown])));
    co_await seconds(delay * time().smoothDeltaTime());
  }
}

}  // namespace hover::game
