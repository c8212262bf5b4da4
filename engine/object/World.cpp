#include "engine/object/World.hpp"

#include <algorithm>
#include <unordered_set>

#include "engine/host/Engine.hpp"

namespace hover {
namespace {

constexpr int hookSlot(Hook h) { return h == kHookUpdate ? 0 : h == kHookFixedUpdate ? 1 : 2; }

// Self and descendants, parents before children.
void collectSubtree(GameObject& go, std::vector<GameObject*>& out) {
  out.push_back(&go);
  for (Transform* c : go.transform().children()) collectSubtree(c->gameObject(), out);
}

}  // namespace

World::World(Engine& engine) : engine_(engine) {
  layers_[0] = "Default";
  layers_[1] = "TransparentFX";
  layers_[2] = "Ignore Raycast";
  layers_[4] = "Water";
  layers_[5] = "UI";
}

World::~World() { clear(); }

GameObject& World::create(std::string name, std::size_t components) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
  GameObject& go = *owned;
  go.components_.reserve(components + 1);
  go.order_ = nextOrder_++;
  go.worldIndex_ = objects_.size();
  objects_.push_back(std::move(owned));
  addRoot(go);
  go.nameList_ = &byName_[go.name_];
  go.nameList_->push_back(&go);
  go.tagList_ = &byTag_[go.tag_];
  go.tagList_->push_back(&go);
  go.transform_ = &go.addComponent<Transform>();
  return go;
}

// --- lifecycle -----------------------------------------------------------------

void World::componentAttached(Component& c, const std::type_info& type) {
  c.order_ = nextOrder_++;
  c.typeList_ = &byType_[std::type_index(type)];
  c.typeList_->push_back(&c);
  for (Hook h : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate})
    if (c.hooks_ & h) hookLists_[hookSlot(h)].push_back(&c);
  if (batchDepth_ > 0) {
    batched_.push_back(&c);
    return;
  }
  if (!c.object_->activeInHierarchy()) return;
  wake(c);
  if (c.enabled_) {
    enableHook(c);
    queueStart(c);
  }
}

void World::wake(Component& c) {
  if (c.awoken_) return;
  c.awoken_ = true;
  guarded(&c, "awake", [&] { c.awake(); });
}

void World::enableHook(Component& c) {
  if (c.enableNotified_ || c.destroyRequested_) return;
  c.enableNotified_ = true;
  guarded(&c, "onEnable", [&] { c.onEnable(); });
}

void World::disableHook(Component& c) {
  if (!c.enableNotified_) return;
  c.enableNotified_ = false;
  guarded(&c, "onDisable", [&] { c.onDisable(); });
}

void World::queueStart(Component& c) {
  if (c.started_ || c.startQueued_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void World::beginBatch() { ++batchDepth_; }

void World::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  std::vector<Component*> batch = keptBatch_.take();
  batch.swap(batched_);
  // Wake everything first is not enough: a component's onEnable may look up a
  // sibling made in the same batch, which then must have woken. Per component,
  // in creation order, as objects made one by one would.
  for (Component* c : batch) {
    if (c->destroyRequested_ || !c->object_->activeInHierarchy()) continue;
    wake(*c);
    if (c->enabled_) {
      enableHook(*c);
      queueStart(*c);
    }
  }
  keptBatch_.giveBack(batch);
}

void World::activationChanged(GameObject& root, bool nowActive) {
  if (root.transform().children().empty()) return notifyActivation(root, nowActive);
  std::vector<GameObject*> affected;
  // Children whose own flag is off stay inactive either way.
  std::vector<GameObject*> stack{&root};
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    affected.push_back(go);
    const auto& kids = go->transform().children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
      if ((*it)->gameObject().activeSelf_) stack.push_back(&(*it)->gameObject());
  }
  for (GameObject* go : affected) notifyActivation(*go, nowActive);
}

void World::notifyActivation(GameObject& go, bool nowActive) {
  // Index loop: a hook may add components to this object.
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    if (batchDepth_ > 0 && !c.awoken_) continue;  // the batch's end handles it
    if (nowActive) {
      if (!go.activeInHierarchy()) break;  // a hook turned it off again
      wake(c);
      if (c.enabled_) {
        enableHook(c);
        queueStart(c);
      }
    } else if (c.enabled_) {
      disableHook(c);
    }
  }
}

void World::enableChanged(Component& c) {
  if (batchDepth_ > 0 && !c.awoken_) return;
  if (!c.object_->activeInHierarchy()) return;
  if (c.enabled_) {
    wake(c);
    enableHook(c);
    queueStart(c);
  } else {
    disableHook(c);
  }
}

void World::runStarts() {
  std::vector<Component*> batch = keptStarts_.take();
  while (!startQueue_.empty()) {
    batch.clear();
    batch.swap(startQueue_);
    std::sort(batch.begin(), batch.end(), [](auto* a, auto* b) { return a->order_ < b->order_; });
    for (Component* c : batch) {
      c->startQueued_ = false;
      if (c->started_ || c->destroyRequested_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      guarded(c, "start", [&] { c->start(); });
    }
  }
  keptStarts_.giveBack(batch);
}

template <class Call>
void World::runList(std::vector<Component*>& list, const char* hook, Call call) {
  // Components added during the loop get their first call next frame.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    // enableNotified_ is "enabled and active in the hierarchy", kept by the
    // lifecycle, so the test reads only the component itself.
    if (!c->started_ || !c->enableNotified_) continue;
    try {
      call(c);
    } catch (const std::exception& e) {
      if (onError_) onError_(c, hook, e.what());
    }
  }
}

void World::runHook(Hook hook) {
  switch (hook) {
    case kHookUpdate: runList(hookLists_[0], "update", [](Component* c) { c->update(); }); break;
    case kHookFixedUpdate: runList(hookLists_[1], "fixedUpdate", [](Component* c) { c->fixedUpdate(); }); break;
    case kHookLateUpdate: runList(hookLists_[2], "lateUpdate", [](Component* c) { c->lateUpdate(); }); break;
  }
}

// --- destruction -------------------------------------------------------------------

void World::destroy(GameObject& object, float delay) {
  if (object.destroyRequested_) return;
  if (delay > 0) {
    timedDestroy_.push({engine_.time().time() + delay, nextTimedSeq_++, Ref<GameObject>(object)});
    return;
  }
  markForDestruction(object);
  pendingDestroy_.push_back(&object);
}

void World::markForDestruction(GameObject& go) {
  go.destroyRequested_ = true;
  for (auto& c : go.components_) c->destroyRequested_ = true;
  for (Transform* child : go.transform().children()) markForDestruction(child->gameObject());
}

void World::destroy(Component& component) {
  if (component.destroyRequested_) return;
  if (&component == component.object_->transform_) return;  // an object always keeps its transform
  component.destroyRequested_ = true;
  pendingComponentDestroy_.push_back(&component);
}

void World::flushDestroys() {
  const double now = engine_.time().time();
  if (!timedDestroy_.empty() && timedDestroy_.top().due <= now) {
    std::vector<Timed> due;
    for (; !timedDestroy_.empty() && timedDestroy_.top().due <= now; timedDestroy_.pop()) due.push_back(timedDestroy_.top());
    // What is due goes in order of asking.
    std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) { return a.seq < b.seq; });
    for (auto& t : due)
      if (t.object) destroy(*t.object);
  }
  if (pendingDestroy_.empty() && pendingComponentDestroy_.empty()) return;

  std::vector<std::unique_ptr<GameObject>> freedObjects = keptFreedObjects_.take();
  std::vector<std::unique_ptr<Component>> freedComponents = keptFreedComponents_.take();
  std::vector<GameObject*> goneRoots = keptGoneRoots_.take();
  std::vector<Component*> comps = keptComponentsAsked_.take();
  std::vector<GameObject*> objs = keptObjectsAsked_.take();
  std::vector<GameObject*> subtree = keptSubtree_.take();

  // onDestroy handlers may ask for more; run until nothing is left.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    comps.clear();
    comps.swap(pendingComponentDestroy_);
    for (Component* c : comps) {
      if (c->object_->destroyRequested_) continue;  // goes with its object
      destroyComponentNow(*c);
      GameObject& go = *c->object_;
      auto it = std::find_if(go.components_.begin(), go.components_.end(), [&](auto& p) { return p.get() == c; });
      freedComponents.push_back(std::move(*it));
      go.components_.erase(it);
    }
    objs.clear();
    objs.swap(pendingDestroy_);
    for (GameObject* root : objs) {
      if (root->worldIndex_ == SIZE_MAX) continue;  // already gone with an ancestor
      subtree.clear();
      collectSubtree(*root, subtree);
      for (GameObject* go : subtree)  // index loop: a handler may add components to its object
        for (std::size_t i = 0; i < go->components_.size(); ++i) destroyComponentNow(*go->components_[i]);
      // Detach the subtree, then take its objects out of the world.
      // Scene roots leave in one pass below; a child leaves its parent here.
      if (Transform* p = root->transform_->parent_) std::erase(p->children_, root->transform_);
      else goneRoots.push_back(root);
      for (GameObject* go : subtree) {
        const std::size_t i = go->worldIndex_;
        go->worldIndex_ = SIZE_MAX;
        std::swap(objects_[i], objects_.back());
        objects_[i]->worldIndex_ = i;
        freedObjects.push_back(std::move(objects_.back()));
        objects_.pop_back();
      }
    }
  }
  dropFromIndexes(freedObjects, freedComponents, goneRoots);
  // Freed here, after every notice ran, so handlers could still read them.
  keptFreedComponents_.giveBack(freedComponents);
  keptFreedObjects_.giveBack(freedObjects);
  keptGoneRoots_.giveBack(goneRoots);
  keptComponentsAsked_.giveBack(comps);
  keptObjectsAsked_.giveBack(objs);
  keptSubtree_.giveBack(subtree);
}

// Every handler has run: names, tags and components are final. Each index list
// (and the root list) loses just its leaving entries; the lists of all live
// objects are not read through.
void World::dropFromIndexes(const std::vector<std::unique_ptr<GameObject>>& objects,
                            const std::vector<std::unique_ptr<Component>>& components,
                            const std::vector<GameObject*>& roots) {
  std::vector<Leaving<GameObject>>& objectsLeaving = objectsLeaving_;
  std::vector<Leaving<Component>>& componentsLeaving = componentsLeaving_;
  objectsLeaving.clear();
  componentsLeaving.clear();
  auto leaves = [&](Component& c) {
    c.destroyRequested_ = true;  // one added by a handler after its object's notices goes too
    componentsLeaving.push_back({c.typeList_, c.order_, &c});
    for (Hook h : {kHookUpdate, kHookFixedUpdate, kHookLateUpdate})
      if (c.hooks_ & h) componentsLeaving.push_back({&hookLists_[hookSlot(h)], c.order_, &c});
  };
  for (const auto& go : objects) {
    go->destroyRequested_ = true;  // one put under a leaving object after the request goes too
    objectsLeaving.push_back({go->nameList_, go->order_, go.get()});
    objectsLeaving.push_back({go->tagList_, go->order_, go.get()});
    for (const auto& c : go->components_) leaves(*c);
  }
  for (const auto& c : components) leaves(*c);
  for (GameObject* root : roots) objectsLeaving.push_back({&roots_, root->rootOrder_, root});
  takeOut(objectsLeaving);
  takeOut(componentsLeaving);
  auto gone = [](auto* p) { return p->destroyRequested_; };
  std::erase_if(kept_, gone);
  std::erase_if(startQueue_, gone);
  std::erase_if(batched_, gone);
}

// Each list is in creation order (the root list in order of becoming a root),
// and what goes is mostly recent: the first leaving entry is found scanning back
// from the end, and the list is compacted from there comparing addresses only.
// The entries that stay are not read, so their objects (likely out of the cache)
// are not touched.
template <class T>
void World::takeOut(std::vector<Leaving<T>>& leaving) {
  std::sort(leaving.begin(), leaving.end(), [](const Leaving<T>& a, const Leaving<T>& b) {
    return a.list != b.list ? std::less<>()(a.list, b.list) : a.order < b.order;
  });
  for (auto next = leaving.begin(); next != leaving.end();) {
    std::vector<T*>& list = *next->list;
    const auto group = std::find_if(next, leaving.end(), [&](const Leaving<T>& l) { return l.list != &list; });
    const auto first = std::find(list.rbegin(), list.rend(), next->entry);
    if (first != list.rend()) {
      // The stretches between leaving entries move up, each in one go.
      auto kept = std::prev(first.base());
      auto from = kept;
      for (; next != group; ++next) {
        const auto at = std::find(from, list.end(), next->entry);
        if (at == list.end()) continue;
        kept = std::move(from, at, kept);
        from = std::next(at);
      }
      list.erase(std::move(from, list.end(), kept), list.end());
    }
    next = group;
  }
}

void World::destroyComponentNow(Component& c) {
  c.destroyRequested_ = true;
  if (c.enableNotified_) {
    c.enableNotified_ = false;
    guarded(&c, "onDisable", [&] { c.onDisable(); });
  }
  if (c.awoken_) guarded(&c, "onDestroy", [&] { c.onDestroy(); });
  if (onComponentGone_) onComponentGone_(c);
}

void World::keepAcrossLoads(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (std::find(kept_.begin(), kept_.end(), &root) == kept_.end()) kept_.push_back(&root);
}

bool World::persistent(const GameObject& object) const {
  const Transform* t = &object.transform();
  while (t->parent()) t = t->parent();
  return std::find(kept_.begin(), kept_.end(), &t->gameObject()) != kept_.end();
}

void World::unloadScene(const std::vector<GameObject*>& spare) {
  const std::unordered_set<const GameObject*> spared(spare.begin(), spare.end());
  for (GameObject* root : std::vector<GameObject*>(roots_))
    if (!spared.contains(root) && !persistent(*root)) destroy(*root);
  // Timed destructions stay: the unloaded objects' ones lapse with their objects.
  flushDestroys();
}

void World::clear() {
  for (GameObject* root : std::vector<GameObject*>(roots_)) destroy(*root);
  timedDestroy_ = {};
  flushDestroys();
}

// --- lookups --------------------------------------------------------------------------

GameObject* World::findByName(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return nullptr;
  for (GameObject* go : it->second)
    if (go->activeInHierarchy()) return go;
  return nullptr;
}

GameObject* World::findByTag(std::string_view tag) const {
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return nullptr;
  for (GameObject* go : it->second)
    if (go->activeInHierarchy()) return go;
  return nullptr;
}

std::vector<GameObject*> World::findAllByTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  auto it = byTag_.find(std::string(tag));
  if (it == byTag_.end()) return out;
  for (GameObject* go : it->second)
    if (go->activeInHierarchy()) out.push_back(go);
  return out;
}

GameObject* World::findByPath(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (GameObject* root : roots_) {
    if (root->name_ != first) continue;
    if (slash == std::string_view::npos) return root;
    if (Transform* t = root->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  return nullptr;
}

Component* World::findComponentByType(std::type_index type, bool activeOnly) const {
  auto it = byType_.find(type);
  if (it == byType_.end()) return nullptr;
  for (Component* c : it->second)
    if (!activeOnly || c->object_->activeInHierarchy()) return c;
  return nullptr;
}

std::vector<GameObject*> World::roots() const { return roots_; }

std::vector<GameObject*> World::findAllByName(std::string_view name, bool activeOnly) const {
  std::vector<GameObject*> out;
  auto it = byName_.find(std::string(name));
  if (it == byName_.end()) return out;
  for (GameObject* go : it->second)
    if (!activeOnly || go->activeInHierarchy()) out.push_back(go);
  return out;
}

std::vector<Component*> World::findAllComponentsByType(std::type_index type, bool activeOnly) const {
  std::vector<Component*> out;
  auto it = byType_.find(type);
  if (it == byType_.end()) return out;
  for (Component* c : it->second)
    if (!activeOnly || c->object_->activeInHierarchy()) out.push_back(c);
  return out;
}

void World::insertByOrder(std::vector<GameObject*>& list, GameObject& go) {
  auto at = std::upper_bound(list.begin(), list.end(), &go,
                             [](const GameObject* a, const GameObject* b) { return a->order_ < b->order_; });
  list.insert(at, &go);
}

void World::renamed(GameObject& go) {
  std::erase(*go.nameList_, &go);
  go.nameList_ = &byName_[go.name_];
  insertByOrder(*go.nameList_, go);
}

void World::retagged(GameObject& go) {
  std::erase(*go.tagList_, &go);
  go.tagList_ = &byTag_[go.tag_];
  insertByOrder(*go.tagList_, go);
}

void World::addRoot(GameObject& go) {
  go.rootOrder_ = nextRootOrder_++;
  roots_.push_back(&go);
}

void World::rootsChanged(Transform& t, Transform* oldParent) {
  ++hierarchyVersion_;
  GameObject* go = &t.gameObject();
  if (!oldParent && t.parent_) std::erase(roots_, go);
  if (oldParent && !t.parent_) addRoot(*go);
  // A kept root put under another object is kept through its new root.
  if (t.parent_ && std::find(kept_.begin(), kept_.end(), go) != kept_.end()) {
    std::erase(kept_, go);
    keepAcrossLoads(*go);
  }
}

// --- layers ------------------------------------------------------------------------------

int World::layerIndex(std::string_view name) const {
  for (int i = 0; i < kLayerCount; ++i)
    if (layers_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& World::layerName(int index) const {
  static const std::string none;
  return index >= 0 && index < kLayerCount ? layers_[static_cast<std::size_t>(index)] : none;
}

void World::defineLayer(int index, std::string name) {
  if (index >= 0 && index < kLayerCount) layers_[static_cast<std::size_t>(index)] = std::move(name);
}

}  // namespace hover
