#pragma once
// The message banner animation shared by several screens: up to local height 8
// over 1 s (spring), and 3 s later back to local height 500 over 1 s (spring).

namespace hover {
class GameObject;
}

namespace hover::game {

void runBannerAnimation(GameObject& banner);

}  // namespace hover::game
