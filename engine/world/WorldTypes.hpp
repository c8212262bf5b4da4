#pragma once

namespace hover {

class TypeRegistry;

// Ocean (with its wave list), Radar and Floater, with their fields and operations.
void registerWorldTypes(TypeRegistry& types);

}  // namespace hover
