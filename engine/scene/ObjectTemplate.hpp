#pragma once
// Copies of object templates made at run time ("Instantiate"), and the field
// type a component holds a template in: { "template": "Bullet" } in a scene,
// checked at load time (the template must exist).
//
// A copy of template T is named "T(Clone)" before it wakes; its components wake
// and are enabled during the call, and start before their next update. Its
// references resolve among its own objects first ("./" from its root), then
// among every object in the world. A template with errors makes no copy: the
// call records an `error` event and returns an empty handle.

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

#include "engine/core/Math.hpp"
#include "engine/object/Ref.hpp"
#include "engine/reflect/Value.hpp"

namespace hover {

class Engine;
class FieldReader;
class GameObject;
class Transform;

// At `position` and `rotation` in world space, under parent (or at the scene root).
Ref<GameObject> instantiate(Engine& engine, std::string_view templateName, Vec3 position, Quat rotation,
                            Transform* parent = nullptr);
// At `position`, keeping the template's own rotation.
Ref<GameObject> instantiate(Engine& engine, std::string_view templateName, Vec3 position, Transform* parent = nullptr);
// Where the template's own transform puts it: from the origin, or local to parent.
Ref<GameObject> instantiate(Engine& engine, std::string_view templateName, Transform* parent = nullptr);

struct ObjectTemplate {
  std::string name;  // empty: none set

  explicit operator bool() const { return !name.empty(); }
  Ref<GameObject> instantiate(Engine& engine, Vec3 position, Quat rotation, Transform* parent = nullptr) const;
  Ref<GameObject> instantiate(Engine& engine, Vec3 position, Transform* parent = nullptr) const;
  Ref<GameObject> instantiate(Engine& engine, Transform* parent = nullptr) const;
};

template <class T, class Enable>
struct FieldCodec;

// { "template": "Bullet" }, or null for none.
template <>
struct FieldCodec<ObjectTemplate, void> {
  static void read(const nlohmann::json& j, ObjectTemplate& out, FieldReader& r);
  static Value toValue(const ObjectTemplate& t) { return t.name; }
};

}  // namespace hover
