#pragma once
// The template-era loading screen: a truck drives along a filling bar and,
// past 90 percent of its run, asks the legacy state manager for the course
// scene "Game" (once).

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class LoadingScript : public Component {
 public:
  static constexpr float kTruckUnitsPerPercent = 3.7f;
  static constexpr int kRequestAbovePercent = 90;

  Ref<GameObject> fillBar;  // carries the Image whose fill shows progress
  Ref<GameObject> truck;
  Ref<Text> loadingPercentage;
  int temp = 0;   // percentage shown
  int temp1 = 0;  // truck progress
  float tempTruckPos = 0;
  bool onlyOnce = false;

  void start() override;
  void loaderFilling(float newValue);
  void truckRunning(float newValue);

  static void describe(Type<LoadingScript>& t);
};

}  // namespace hover::game
