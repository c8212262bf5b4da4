#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The motorbike course screen of scene "Game".
void registerCourseTypes(TypeRegistry& types);
}  // namespace hover::game
