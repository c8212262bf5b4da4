#pragma once
// Components that only carry values for the scenes: the hovercraft's health
// bar, the mark of a bazooka missile, and a mission's coin figures.

#include "engine/object/Component.hpp"

namespace hover {
class Image;
template <class T>
class Type;
}  // namespace hover

namespace hover::game {

class HoverHealth : public Component {
 public:
  Ref<Image> GreenBar;
  static void describe(Type<HoverHealth>& t);
};

class BazookaShot : public Component {
 public:
  static void describe(Type<BazookaShot>& t);
};

class CoinOperation : public Component {
 public:
  int MedalCounts = 0;
  int Kills = 0;
  int InLevelCoins = 0;
  int TotalAvailableCoins = 0;
  static void describe(Type<CoinOperation>& t);
};

}  // namespace hover::game
