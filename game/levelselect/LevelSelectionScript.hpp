#pragma once
// The template-era level screen: every level tab shown open, an information
// panel per level, and leaving through the legacy scene changer to "Loading"
// (next) or "Upgrade" (back).

#include <string>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Text.hpp"
#include "game/state/Levels.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class LevelSelectionScript : public Component {
 public:
  static void describe(Type<LevelSelectionScript>& t);

  // The chosen level, from 0; read by the course screen and the template-era result screen.
  static inline int levelIndexNo = 0;

  // Slots used: 1 the information panel, 2 its backdrop, 3 a full-screen
  // fade image, 4 and 5 the loading overlay shown when leaving.
  std::vector<Ref<GameObject>> levelSelectionUI = std::vector<Ref<GameObject>>(10);
  std::vector<Levels> levelNo;  // one per level
  std::vector<Ref<GameObject>> levelInfoText = std::vector<Ref<GameObject>>(3);
  std::vector<Ref<GameObject>> levelTab;     // locked look, hidden at start
  std::vector<Ref<GameObject>> activeLevel;  // open look, shown at start
  Ref<Text> coin_text;

  void ProcessLevel(int level);
  void buttoClick(const std::string& btnName);
  // The information panel is in: its lines show.
  void showInfoLines();

  void start() override;

 private:
  GameObject* ui(std::size_t slot) const;
  void fadeIn();
  void leave(int buttonClick, const char* scene);
};

}  // namespace hover::game
