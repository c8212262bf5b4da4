#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The splash, the main menu and the loading scenes' components.
void registerFrontendTypes(TypeRegistry& types);
}  // namespace hover::game
