#pragma once
// Registration of the level-selection screens: the screen, its carousel, and
// the template-era level screen and level button.

namespace hover {
class TypeRegistry;
}

namespace hover::game {

void registerLevelSelectTypes(TypeRegistry& types);

}  // namespace hover::game
