// Stored values as the game reads them back: each input line "KEY int|float|text
// VALUE" is read as `hover store set` reads it and put into an in-memory store, the hovercraft ownership list is read
// from "TRAINS", and a game manager wakes on that store and runs a few frames.
#include <cstdlib>
#include <variant>
#include <memory>

#include "engine/core/Text.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/scene/SceneLoader.hpp"
#include "engine/store/MemoryStore.hpp"
#include "fuzz/FuzzSupport.hpp"
#include "game/state/OwnershipList.hpp"
#include "game/state/StoreKeys.hpp"

namespace {

using namespace hover;

// A value the tools accept reads back from its shown text as the same type
// (ints exactly): what `store show` prints can be written again.
void checkShownText(std::string_view type, const StoreValue& value) {
  std::string error;
  const auto again = parseStoreValue(type, toText(value), error);
  if (!again || again->index() != value.index()) std::abort();
  if (std::holds_alternative<int>(value) && *again != value) std::abort();
}

void putLine(SettingsStore& store, std::string_view line) {
  const std::size_t a = line.find(' ');
  const std::size_t b = a == std::string_view::npos ? a : line.find(' ', a + 1);
  if (b == std::string_view::npos) return;
  const std::string_view key = line.substr(0, a);
  const std::string_view type = line.substr(a + 1, b - a - 1);
  std::string error;
  const auto value = parseStoreValue(type, line.substr(b + 1), error);
  if (!value || !storeKeyProblem(key).empty()) return;
  checkShownText(type, *value);
  setValue(store, key, *value);
}

void checkOwnershipList(std::string_view text) {
  const auto entries = game::readOwnershipList(text);
  if (entries.size() != static_cast<std::size_t>(game::kOwnershipEntries)) std::abort();
  // Writing what was read and reading it again changes nothing.
  if (game::readOwnershipList(game::writeOwnershipList(entries)) != entries) std::abort();
  for (int i = -1; i <= game::kOwnershipEntries; ++i) game::ownsEntry(entries, i);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& types = fuzz::types();
  auto store = std::make_unique<MemoryStore>();
  for (const std::string& line : text::split(fuzz::bytes(data, size), '\n')) putLine(*store, line);
  for (const StoreEntry& e : store->entries()) toText(e.value);
  checkOwnershipList(store->getString(game::keys::TRAINS));

  types.resetGlobals();
  Engine engine(EngineOptions{.assets = HOVER_ASSETS, .store = std::move(store), .types = &types});
  SceneLoader loader(engine, SceneLoader::Lookup::Scene);
  if (!loader.buildSceneText(R"({"name": "Fuzz", "objects": [{"template": "GameManager"}]})", "Fuzz")) std::abort();
  loader.commit();
  for (int i = 0; i < 3; ++i) engine.step(0.02f);
  engine.world().clear();
  return 0;
}
