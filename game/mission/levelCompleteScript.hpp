#pragma once
// The template-era result screen: stars are revealed one by one, then the
// level's reward counts up, is added to the template-era balance "TotalCoins",
// and the balance counts up too; the buttons pop in last.

#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/Routine.hpp"

namespace hover {
class Text;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class levelCompleteScript : public Component {
 public:
  static inline Ref<levelCompleteScript> instance;

  std::vector<Ref<GameObject>> bugal;  // two
  std::vector<Ref<GameObject>> stars;  // three
  Ref<Text> scoreText;
  Ref<Text> totalScoreText;
  std::vector<Ref<GameObject>> levelCompleteBtn;  // three
  Ref<GameObject> levelUpPopUp;
  std::vector<int> levelScore = std::vector<int>(10, 0);  // reward per level
  int rewardsPoints = 0;  // the multiplier in use

  // The reward of the level at `levelIndex` (0-based) times `multiplier`; 0
  // for an index the table does not have.
  int rewardFor(int levelIndex, int multiplier) const;

  void awake() override;
  void start() override;

  Routine reveal();
  void countScore(int multiplier);

  static void describe(Type<levelCompleteScript>& t);

 private:
  void countBalance();
  void showButtons();
  static void showCount(Text* text, float value);
};

}  // namespace hover::game
