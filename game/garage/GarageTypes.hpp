#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {

// The garage: the upgrade page, the hovercraft selection screen, the coin offers.
void registerGarageTypes(TypeRegistry& types);

}  // namespace hover::game
