/*
 * Declares the registration of the promotion component and its global values.
 */
#pragma once

namespace hover {
class TypeRegistry;
}

namespace hover::game {

void registerPromoTypes(TypeRegistry& types);

}  // namespace hover::game
