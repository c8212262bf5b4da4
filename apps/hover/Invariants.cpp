/*
 * Checks the running game after each frame and keeps the first broken rule as a sentence. A frame
 * is judged in a fixed order: the events gathered by the tap since the last call, then the
 * managers, then the object count. The events also steer the later steps, since a scene event
 * decides whether a mission is on and restarts its object baseline. After the first break nothing
 * more is checked, so the ending and the peak keep the values they had.
 */
#include "apps/hover/Invariants.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/SceneManager.hpp"
#include "game/audio/SoundManager.hpp"
#include "game/state/GameManager.hpp"
#include "game/state/StoreCatalogue.hpp"
#include "game/state/StoreKeys.hpp"

namespace hover::cli {
namespace {

game::StoredType typeOf(const StoreValue& v) {
  if (std::holds_alternative<int>(v)) return game::StoredType::Int;
  if (std::holds_alternative<float>(v)) return game::StoredType::Float;
  return game::StoredType::Text;
}

const char* kindOf(game::StoredType type) {
  switch (type) {
    case game::StoredType::Int: return "a whole number";
    case game::StoredType::Float: return "a real number";
    case game::StoredType::Text: return "text";
  }
  return "?";
}

// The length limits this to one character after the prefix: Level3 passes, LevelSelection and
// Level10 do not.
bool isMissionScene(const std::string& scene) { return scene.size() == 6 && scene.starts_with("Level"); }

}  // namespace

// The tap listens from here on, so events emitted before construction are not judged.
Invariants::Invariants(Host& host) : host_(host), tap_(host.engine().events()) {}

const std::string& Invariants::frame() {
  if (broken_.empty()) broken_ = check();
  return broken_;
}

std::string Invariants::check() {
  // Returning at the first bad event drops the rest of the batch, which does no harm because
  // frame() will not check again.
  for (const Event& e : tap_.take())
    if (std::string b = checkEvent(e); !b.empty()) return b;
  if (std::string b = checkManagers(); !b.empty()) return b;
  return checkObjects();
}

std::string Invariants::checkEvent(const Event& e) {
  if (e.kind == "error") return fmt::format("an error event: {}{}", e.arg, e.detail.empty() ? "" : ": " + e.detail);
  // A removed key has no value left to look up, so its event is passed over.
  if (e.kind == "store" && !e.arg.empty() && e.detail != "removed") return checkStored(e.arg);
  if (e.kind == "scene") {
    inMission_ = isMissionScene(e.arg);
    // Zero asks checkObjects for a new baseline, so a mission that is loaded again is measured
    // from its own start.
    missionStartObjects_ = 0;
  }
  // The first ending sound wins; later ones leave the ending alone.
  if (e.kind == "sound" && ending_.empty() && (e.arg == "LCSOUND" || e.arg == "LFSOUND"))
    ending_ = e.arg == "LCSOUND" ? "won" : "failed";
  return {};
}

std::string Invariants::checkStored(const std::string& key) {
  for (const StoreEntry& entry : host_.engine().store().entries()) {
    if (entry.key != key) continue;
    const auto want = game::cataloguedType(key);
    // A key outside the catalogue has no expected type and passes. The type is judged before the
    // sign below, because std::get<int> throws when the value holds something else.
    if (want && *want != typeOf(entry.value))
      return fmt::format("store key {} holds the {} {}; the game keeps {} there", key,
                         game::storedTypeName(typeOf(entry.value)), toText(entry.value), kindOf(*want));
    const bool counted = key == game::keys::totalCoins || key == game::keys::MedalsCount;
    if (counted && std::get<int>(entry.value) < 0) return fmt::format("store key {} went negative: {}", key, toText(entry.value));
  }
  return {};
}

// A scene's own copy of a manager that is already there goes at the end of
// the frame after the load: it may be seen for that one frame, never two.
std::string Invariants::checkManagers() {
  const int games = game::GameManager::liveCount(), sounds = game::SoundManager::liveCount();
  // Counts frames in a row: one doubled frame gives 1 and passes, a second gives 2 and is
  // reported, and a frame with single managers in between starts again from 0.
  doubledFrames_ = games > 1 || sounds > 1 ? doubledFrames_ + 1 : 0;
  if (doubledFrames_ > 1)
    return fmt::format("{} game manager{} and {} sound manager{} two frames running", games, games == 1 ? "" : "s",
                       sounds, sounds == 1 ? "" : "s");
  if (auto gm = game::GameManager::instance) {
    if (gm->totalCoins < 0) return fmt::format("the game manager's coins went negative: {}", gm->totalCoins);
    if (gm->TotalMedalsCollected < 0) return fmt::format("the game manager's medals went negative: {}", gm->TotalMedalsCollected);
  }
  return {};
}

// Counted from the mission's first frame (its starts have run).
std::string Invariants::checkObjects() {
  const std::size_t live = host_.engine().world().objectCount();
  // The peak is taken before the mission test, so menus and loading scenes count toward it as
  // well.
  peakObjects_ = std::max(peakObjects_, live);
  if (!inMission_) return {};
  if (missionStartObjects_ == 0) {
    missionStartObjects_ = live;
    return {};
  }
  // With 200 objects at the start, 400 still pass and 401 break the rule.
  if (live > 2 * missionStartObjects_)
    return fmt::format("{} live objects, more than twice the {} at the mission's start", live, missionStartObjects_);
  return {};
}

}  // namespace hover::cli
