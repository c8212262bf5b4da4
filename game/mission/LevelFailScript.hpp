#pragma once
// The template-era failure pop-up: the panel and its two buttons pop in each
// time it is shown.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class LevelFailScript : public Component {
 public:
  Ref<GameObject> levelfailedPopUp;
  Ref<GameObject> retryBtn;
  Ref<GameObject> homeBtn;
  Ref<Text> levelFailedText;

  void onEnable() override;
  // Empty when no text is given.
  void showLevelfailedText(const std::string& text);

  static void describe(Type<LevelFailScript>& t);
};

}  // namespace hover::game
