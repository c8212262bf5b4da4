#pragma once
// The staging of the missions: intros and help texts, scripted set pieces,
// and the ambient motion and light effects of the scenes.

namespace hover {
class TypeRegistry;
}

namespace hover::game {
void registerStagingTypes(TypeRegistry& types);
}
