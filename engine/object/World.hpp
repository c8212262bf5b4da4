#pragma once
// Every live object of the running game, with the lookups game code uses (by
// name, tag, type, path) kept in indexes so no lookup walks the scene, and the
// lifecycle: wake, enable, start, per-frame hooks, deferred destruction.

#include <array>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/object/GameObject.hpp"

namespace hover {

class World {
 public:
  explicit World(Engine& engine);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Engine& engine() const { return engine_; }

  // A new object at the scene root. It is active; its components wake as added.
  // `components`: how many it will get beside its transform, if known.
  GameObject& create(std::string name, std::size_t components = 0);

  // Destruction happens at the end of the frame; until then the object stays
  // readable. Destroying an object destroys its children and cancels its
  // delayed calls and routines.
  void destroy(GameObject& object, float delay = 0.0f);
  void destroy(Component& component);
  // Runs requested destructions now (end of frame, scene unload, shutdown).
  void flushDestroys();

  // Survives scene loads.
  void keepAcrossLoads(GameObject& object);
  bool persistent(const GameObject& object) const;
  // Destroys every object not kept across loads nor under one of `spare` (the
  // next scene's roots, built but not awake), at once, with destroy notices. A
  // kept object's own timed destruction still comes due after the load.
  void unloadScene(const std::vector<GameObject*>& spare = {});
  void clear();  // every object, kept ones too

  // --- lookups: active objects only, first in creation order -----------------
  GameObject* findByName(std::string_view name) const;
  GameObject* findByTag(std::string_view tag) const;
  std::vector<GameObject*> findAllByTag(std::string_view tag) const;
  // By path from the scene root ("HUD/Health/Bar"), active or not.
  GameObject* findByPath(std::string_view path) const;
  // The first live component of exactly that registered type, on an active
  // object when activeOnly.
  Component* findComponentByType(std::type_index type, bool activeOnly = true) const;
  template <class T>
  Ref<T> findObjectOfType(bool activeOnly = true) const {
    if (auto* c = findComponentByType(typeid(T), activeOnly)) return Ref<T>(static_cast<T*>(c));
    return {};
  }
  std::vector<GameObject*> roots() const;
  // Every object of that name, and every live component of exactly that
  // registered type, in creation order (active ones only when activeOnly).
  std::vector<GameObject*> findAllByName(std::string_view name, bool activeOnly) const;
  std::vector<Component*> findAllComponentsByType(std::type_index type, bool activeOnly) const;
  std::size_t objectCount() const { return objects_.size(); }
  // Moves on whenever an object gets another parent or another place among
  // its siblings: a list kept in hierarchy order can tell it is out of date.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }

  // --- layers -----------------------------------------------------------------
  static constexpr int kLayerCount = 32;
  int layerIndex(std::string_view name) const;  // -1 when unnamed
  const std::string& layerName(int index) const;
  void defineLayer(int index, std::string name);

  // --- batches ----------------------------------------------------------------
  // Objects made inside a batch (a scene load, a template copy) get their
  // fields set before any wakes: wake and enable run, in creation order, when
  // the outermost batch ends.
  void beginBatch();
  void endBatch();

  // --- driven by the engine's frame ---------------------------------------------
  void runStarts();
  void runHook(Hook hook);
  // A callback of a component failed; the engine records it and goes on.
  using ErrorHandler = std::function<void(Component*, const char* hook, const char* what)>;
  void setErrorHandler(ErrorHandler handler) { onError_ = std::move(handler); }
  // Runs fn as the given hook of c, containing any failure.
  template <class F>
  void guarded(Component* c, const char* hook, F&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      if (onError_) onError_(c, hook, e.what());
    }
  }

  // Notice that components of a destroyed object are going; the engine cancels
  // their calls and routines.
  using DestroyListener = std::function<void(Component&)>;
  void setDestroyListener(DestroyListener l) { onComponentGone_ = std::move(l); }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;

  void componentAttached(Component& c, const std::type_info& type);
  void activationChanged(GameObject& root, bool nowActive);
  void enableChanged(Component& c);
  void wake(Component& c);
  void enableHook(Component& c);
  void disableHook(Component& c);
  void queueStart(Component& c);
  void renamed(GameObject& go);
  void retagged(GameObject& go);
  void rootsChanged(Transform& t, Transform* oldParent);
  void addRoot(GameObject& go);
  // An active flag or a parent changed: every object's kept activeInHierarchy is stale.
  void activityChanged() { ++activeVersion_; }
  void destroyComponentNow(Component& c);
  static void markForDestruction(GameObject& go);  // and its subtree
  void notifyActivation(GameObject& go, bool nowActive);
  // An entry of one index list (by name, tag, type, hook) that goes.
  template <class T>
  struct Leaving {
    std::vector<T*>* list;
    std::uint64_t order;  // the entry's creation order: where it sits in the list
    T* entry;
  };
  void dropFromIndexes(const std::vector<std::unique_ptr<GameObject>>& objects,
                       const std::vector<std::unique_ptr<Component>>& components, const std::vector<GameObject*>& roots);
  template <class T>
  static void takeOut(std::vector<Leaving<T>>& leaving);
  template <class Call>
  void runList(std::vector<Component*>& list, const char* hook, Call call);
  static void insertByOrder(std::vector<GameObject*>& list, GameObject& go);

  // A list's storage, kept between uses so that steady work allocates nothing;
  // a use nested in another's hooks (a handler that flushes again) gets storage of its own.
  template <class T>
  struct Kept {
    std::vector<T> spare;
    std::vector<T> take() { return std::exchange(spare, {}); }
    void giveBack(std::vector<T>& used) {
      used.clear();
      if (used.capacity() > spare.capacity()) spare.swap(used);
    }
  };

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::unordered_map<std::string, std::vector<GameObject*>> byName_;
  std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
  // Keyed by where the type's name lives rather than by hashing the name: the
  // program is linked statically, so each type has one type_info and one name.
  struct TypeAddressHash {
    std::size_t operator()(std::type_index t) const noexcept { return std::hash<const void*>()(t.name()); }
  };
  std::unordered_map<std::type_index, std::vector<Component*>, TypeAddressHash> byType_;
  std::vector<GameObject*> kept_;
  std::array<std::vector<Component*>, 3> hookLists_;  // update, fixed, late
  std::vector<Component*> startQueue_;
  bool listsDirty_ = false;
  int batchDepth_ = 0;
  std::vector<Component*> batched_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  Kept<Component*> keptBatch_, keptStarts_, keptComponentsAsked_;
  Kept<GameObject*> keptObjectsAsked_, keptSubtree_, keptGoneRoots_;
  Kept<std::unique_ptr<GameObject>> keptFreedObjects_;
  Kept<std::unique_ptr<Component>> keptFreedComponents_;
  std::vector<Leaving<GameObject>> objectsLeaving_;  // dropFromIndexes' own, which runs no hook
  std::vector<Leaving<Component>> componentsLeaving_;
  struct Timed {
    double due;
    std::uint64_t seq;  // order of asking
    Ref<GameObject> object;
    bool operator>(const Timed& o) const { return due != o.due ? due > o.due : seq > o.seq; }
  };
  // Soonest first, so a frame reads only what is due; one whose object went
  // meanwhile is dropped when its time comes.
  std::priority_queue<Timed, std::vector<Timed>, std::greater<Timed>> timedDestroy_;
  std::uint64_t nextTimedSeq_ = 1;
  std::uint64_t nextOrder_ = 1;
  std::uint64_t hierarchyVersion_ = 0;
  std::uint64_t nextRootOrder_ = 1;
  std::uint64_t activeVersion_ = 1;
  std::array<std::string, kLayerCount> layers_;
  ErrorHandler onError_;
  DestroyListener onComponentGone_;
};

}  // namespace hover
