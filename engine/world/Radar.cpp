/*
 * Keeps one entry per live object, as add changes the marker of an object it already holds, and
 * blips projects the entries onto a disc of radius 1. Destroyed objects are passed over by count
 * and blips until lateUpdate erases them.
 */
#include "engine/world/Radar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.hpp"

namespace hover {

void Radar::add(GameObject& object, std::string marker) {
  for (Entry& e : entries_)
    if (e.object.get() == &object) {
      e.marker = std::move(marker);
      return;
    }
  entries_.push_back({Ref<GameObject>(&object), std::move(marker)});
}

void Radar::remove(GameObject& object) {
  std::erase_if(entries_, [&](const Entry& e) { return e.object.get() == &object; });
}

void Radar::removeObject(Ref<GameObject> object) {
  if (GameObject* go = object.get()) remove(*go);
}

bool Radar::tracks(const GameObject& object) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.object.get() == &object; });
}

int Radar::count() const {
  return static_cast<int>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return static_cast<bool>(e.object); }));
}

std::vector<RadarBlip> Radar::blips() const {
  const GameObject* middle = center ? center.get() : &gameObject();
  const Vec3 origin = middle->transform().position();
  float turn = 0;
  if (rotateWithCenter) {
    const Vec3 f = middle->transform().forward();
    turn = std::atan2(f.x, f.z);  // heading from +z toward +x
  }
  const float c = std::cos(turn), s = std::sin(turn);
  // A range of 0 or less counts as 1, which avoids dividing by zero.
  const float reach = range > 0 ? range : 1;
  std::vector<RadarBlip> out;
  for (const Entry& e : entries_) {
    const GameObject* go = e.object.get();
    if (!go) continue;
    const Vec3 d = go->transform().position() - origin;
    // Into the centre's frame: its right is +x on the face, its forward +y.
    Vec2 p{d.x * c - d.z * s, d.x * s + d.z * c};
    p /= reach;
    const float len = std::sqrt(p.x * p.x + p.y * p.y);
    const bool inside = len <= 1;
    // Here len is above 1, so the division is sound. At 1000 m with range 500, len 2 is pulled
    // back to 1, while inRange stays false.
    if (!inside && clampToRim) p /= len;
    out.push_back({e.object, e.marker, p, inside});
  }
  return out;
}

void Radar::lateUpdate() {
  std::erase_if(entries_, [](const Entry& e) { return !e.object; });
}

}  // namespace hover
