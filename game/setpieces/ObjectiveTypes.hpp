#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {
// The missions' staged objectives: the supply depot, the rescue closing
// scenes, the chase and its intro, the bomb sites, the horn gate and the
// objective arrow.
void registerObjectiveTypes(TypeRegistry& types);
}  // namespace hover::game
