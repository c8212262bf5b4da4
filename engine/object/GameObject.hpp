#pragma once
// A scene object: name, tag, layer, active flag, a transform and components.
// Objects are owned by their World; game code holds Ref<GameObject>.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/ComponentCast.hpp"
#include "engine/object/Ref.hpp"

namespace hover {

class World;

class GameObject final : public Entity {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);

  Transform& transform() const { return *transform_; }
  World& world() const { return *world_; }
  Engine& engine() const;

  // Survives scene loads (with its children and pending calls).
  bool persistent() const;
  // "Root/Child/Name" from the scene root.
  std::string path() const;
  bool destroyRequested() const { return destroyRequested_; }

  template <class T>
  Ref<T> getComponent() const {
    for (const auto& c : components_)
      if (auto* p = componentCast<T>(c.get())) return Ref<T>(p);
    return {};
  }
  template <class T>
  std::vector<Ref<T>> getComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components_)
      if (auto* p = componentCast<T>(c.get())) out.emplace_back(p);
    return out;
  }
  // Own component first, then children depth first; inactive children are skipped unless asked.
  template <class T>
  Ref<T> getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  Ref<T> getComponentInParent() const;

  // Adds a component; it wakes and is enabled at once when the object is active.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    attach(std::move(owned), hookMaskOf<T>(), typeid(T));
    return ref;
  }
  // By registered type (scene files, scripts).
  Component& addComponent(const TypeInfo& type);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The registered component of that type name ("Rigidbody"), if any.
  Component* componentByTypeName(std::string_view typeName) const;

 private:
  friend class World;
  friend class Transform;
  GameObject(World& world, std::string name);
  void attach(std::unique_ptr<Component> component, std::uint8_t hooks, const std::type_info& type);
  template <class T>
  static void collectInChildren(const GameObject& go, bool includeInactive, std::vector<Ref<T>>& out, bool firstOnly);

  World* world_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyRequested_ = false;
  std::uint64_t order_ = 0;      // creation order, for "first match" lookups
  std::uint64_t rootOrder_ = 0;  // when it last became a scene root: the world's root list is in this order
  std::size_t worldIndex_ = 0;   // position in the world's object list
  // activeInHierarchy's last answer, good while the world's activity version
  // (moved on by any change of an active flag or a parent) is the one it was worked out at.
  mutable std::uint64_t activeKeptAt_ = 0;
  mutable bool activeKept_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // The world's index lists of its name and of its tag, which it sits in.
  std::vector<GameObject*>* nameList_ = nullptr;
  std::vector<GameObject*>* tagList_ = nullptr;
};

}  // namespace hover

#include "engine/object/Transform.hpp"

namespace hover {

template <class T>
void GameObject::collectInChildren(const GameObject& go, bool includeInactive, std::vector<Ref<T>>& out,
                                   bool firstOnly) {
  for (const auto& c : go.components_) {
    if (auto* p = componentCast<T>(c.get())) {
      out.emplace_back(p);
      if (firstOnly) return;
    }
  }
  for (Transform* child : go.transform().children()) {
    const GameObject& cg = child->gameObject();
    if (!includeInactive && !cg.activeSelf()) continue;
    collectInChildren(cg, includeInactive, out, firstOnly);
    if (firstOnly && !out.empty()) return;
  }
}

template <class T>
Ref<T> GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return {};
  std::vector<Ref<T>> out;
  collectInChildren(*this, includeInactive, out, true);
  return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<Ref<T>> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  collectInChildren(*this, includeInactive, out, false);
  return out;
}

template <class T>
Ref<T> GameObject::getComponentInParent() const {
  for (const Transform* t = &transform(); t; t = t->parent())
    if (auto r = t->gameObject().getComponent<T>()) return r;
  return {};
}

}  // namespace hover
