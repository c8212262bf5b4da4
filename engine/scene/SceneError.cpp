/*
 * Keeps the messages as a list and joins them, one per line, for what().
 */
#include "engine/scene/SceneError.hpp"

#include "engine/core/Text.hpp"

namespace hover {

// The base is initialised before messages_, so join still reads the full list before the move
// takes it.
SceneError::SceneError(std::vector<std::string> messages)
    : std::runtime_error(text::join(messages, "\n")), messages_(std::move(messages)) {}

}  // namespace hover
