#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The template-era title menu and the menu pages' small animations.
void registerTitleMenuTypes(TypeRegistry& types);
}  // namespace hover::game
