/*
 * Keeps an object's name, tag, active state and component list, and tells the world about each
 * change so that its own records can follow. Activity in the hierarchy is worked out on demand and
 * cached against a version number held by the world, so repeated queries need no walk up the
 * parents.
 */
#include "engine/object/GameObject.hpp"

#include <utility>

#include "engine/host/Engine.hpp"
#include "engine/object/World.hpp"
#include "engine/reflect/TypeRegistry.hpp"

namespace hover {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

Engine& GameObject::engine() const { return world_->engine(); }

void GameObject::setName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  world_->renamed(*this);
}

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  tag_ = std::move(tag);
  world_->retagged(*this);
}

bool GameObject::activeInHierarchy() const {
  const std::uint64_t version = world_->activeVersion_;
  if (activeKeptAt_ != version) {
    const Transform* parent = transform_ ? transform_->parent() : nullptr;  // none yet while it is being made
    // The parent answers through the same cache, so siblings asked later at this version stop at
    // their parent.
    activeKept_ = activeSelf_ && (!parent || parent->gameObject().activeInHierarchy());
    activeKeptAt_ = version;
  }
  return activeKept_;
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_) return;
  const bool before = activeInHierarchy();
  activeSelf_ = active;
  // The old answer must be read before the flag changes, and the version must move before the new
  // one is read, or the cache would repeat the old answer. Under an inactive parent both are
  // false, so no activation change is sent.
  world_->activityChanged();
  const bool after = activeInHierarchy();
  if (before != after) world_->activationChanged(*this, after);
}

bool GameObject::persistent() const { return world_->persistent(*this); }

std::string GameObject::path() const {
  std::string p = name_;
  for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name_ + "/" + p;
  return p;
}

Component& GameObject::addComponent(const TypeInfo& type) { return type.add(*this); }

Component* GameObject::componentByTypeName(std::string_view typeName) const {
  // Exact names are tried on all components first, so an exact match wins over a subtype placed
  // earlier.
  for (const auto& c : components_)
    if (c->typeInfo() && c->typeInfo()->name == typeName) return c.get();
  // A base type's name matches its subtypes ("Collider" finds a BoxCollider).
  for (const auto& c : components_)
    for (const TypeInfo* t = c->typeInfo(); t; t = t->base)
      if (t->name == typeName) return c.get();
  return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component, std::uint8_t hooks, const std::type_info& type) {
  // Taken before the move; the component itself stays at the same address when ownership passes to
  // the list.
  Component& c = *component;
  c.object_ = this;
  c.hooks_ = hooks;
  components_.push_back(std::move(component));
  world_->componentAttached(c, type);
}

}  // namespace hover
