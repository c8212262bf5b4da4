#pragma once
// The video-count label: "Watch N video ads to unlock", N = 5 - "videoCount"
// (no lower bound), refreshed every physics step.

#include <string>

#include "engine/object/Component.hpp"
#include "engine/ui/Text.hpp"

namespace hover {
template <class T>
class Type;
}

namespace hover::game {

class WatchAdManager : public Component {
 public:
  static constexpr int kVideosToUnlock = 5;

  Ref<Text> text;

  void start() override;
  void fixedUpdate() override;
  void CheckForVideoCount();
  void WatchAdToUnlock() {}

  static std::string label(int videosCounted);
  static void describe(Type<WatchAdManager>& t);
};

}  // namespace hover::game
