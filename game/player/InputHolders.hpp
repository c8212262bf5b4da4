#pragma once
// Two empty components the mission canvases carry on their steering and
// touch areas; they hold no data and do nothing.

#include "engine/object/Component.hpp"

namespace hover::game {

class Steer0 : public Component {};

class touchlocation : public Component {};

}  // namespace hover::game
