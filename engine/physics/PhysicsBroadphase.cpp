// Bullet's tree broadphase, with the triggers that ride bodies in trees of their own.
//
// Bullet keeps moving objects in one tree and still ones in another; every object that
// leaves its box walks both to find its new pairs. Projectiles (a trigger riding a body)
// are most of the moving objects and meet few of them: enemy bullets ignore enemy
// bullets, their gunners and zones. Here each layer's riders have a tree of their own,
// walked only by objects whose layers meet that layer: a bullet leaving its box no
// longer walks the other bullets of its stream, and an enemy boat not the bullets it
// fires. Which pairs exist is unchanged: the walks skipped find only pairs the pair
// filter refuses (it asks the same layer matrix first).
#include <bit>

#include "engine/physics/PhysicsWorldImpl.hpp"

namespace hover {
namespace {

// The pairs of one leaf with the leaves of a tree that its box meets. Bullet walks a tree
// against a leaf as two trees (collideTTpersistentStack); walked as a tree against the
// leaf's box, the descent is the same (the second child first), so the same pairs come in
// the same order, each node tested once, without the pair stack.
struct LeafPairs final : btDbvt::ICollide {
  btDbvtBroadphase& broadphase;
  const btDbvtNode* leaf;
  LeafPairs(btDbvtBroadphase& b, const btDbvtNode* l) : broadphase(b), leaf(l) {}
  void Process(const btDbvtNode* n) override {
    if (n == leaf) return;
    broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(n->data), static_cast<btDbvtProxy*>(leaf->data));
    ++broadphase.m_newpairs;
  }
};

struct RayTester final : btDbvt::ICollide {
  btBroadphaseRayCallback& callback;
  explicit RayTester(btBroadphaseRayCallback& c) : callback(c) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

struct BoxTester final : btDbvt::ICollide {
  btBroadphaseAabbCallback& callback;
  explicit BoxTester(btBroadphaseAabbCallback& c) : callback(c) {}
  void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
};

bool sameVolume(const btDbvtVolume& a, const btDbvtVolume& b) { return a.Mins() == b.Mins() && a.Maxs() == b.Maxs(); }

}  // namespace

int Broadphase::riderLayer(const void* clientObject) {
  const auto* link = static_cast<const detail::ObjectLink*>(static_cast<const btCollisionObject*>(clientObject)->getUserPointer());
  if (!link || !link->collider || link->still) return -1;
  const int layer = detail::stateOf(*link->collider).layer;
  return LayerMatrix::valid(layer) ? layer : -1;
}

bool Broadphase::isRider(const btBroadphaseProxy& proxy) {
  return static_cast<const btDbvtProxy&>(proxy).stage >= kRiderStage;
}

btDbvt& Broadphase::treeOf(const btDbvtProxy& proxy) {
  return riders_[static_cast<std::size_t>(proxy.stage - kRiderStage)];
}

std::uint32_t Broadphase::layersMet(const btDbvtProxy& proxy) const {
  if (isRider(proxy)) return layers_.row(proxy.stage - kRiderStage);
  std::uint32_t met = 0;
  for (const Collider* c : detail::collidersOf(static_cast<const btCollisionObject*>(proxy.m_clientObject)))
    met |= layers_.row(detail::stateOf(*c).layer);
  return met;
}

template <class F>
void Broadphase::eachTree(std::uint32_t layers, F&& f) {
  for (std::uint32_t left = layers & occupied_; left != 0; left &= left - 1)
    f(riders_[static_cast<std::size_t>(std::countr_zero(left))]);
}

void Broadphase::walk(const btDbvt& tree, const btDbvtProxy& proxy) {
  LeafPairs pairs(*this, proxy.leaf);
  tree.collideTVNoStackAlloc(tree.m_root, proxy.leaf->volume, boxStack_, pairs);
}

void Broadphase::findRiderPairs(btDbvtProxy& proxy) {
  if (!occupied_) return;  // no rider anywhere: no layers to look up
  eachTree(layersMet(proxy), [&](btDbvt& tree) { walk(tree, proxy); });
}

btBroadphaseProxy* Broadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                           void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                           btDispatcher* dispatcher) {
  const int layer = riderLayer(userPtr);
  if (layer < 0) {
    auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
        aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
    findRiderPairs(*proxy);
    return proxy;
  }
  auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
      btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
  proxy->stage = kRiderStage + layer;
  proxy->m_uniqueId = ++m_gid;
  proxy->leaf = treeOf(*proxy).insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
  occupied_ |= 1u << layer;
  // In the order Bullet's own insertion looks: moving objects, then still ones.
  walk(m_sets[0], *proxy);
  walk(m_sets[1], *proxy);
  findRiderPairs(*proxy);
  return proxy;
}

void Broadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(absproxy);
  if (!isRider(*proxy)) {
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
    return;
  }
  btDbvt& tree = treeOf(*proxy);
  tree.remove(proxy->leaf);
  if (!tree.m_root) occupied_ &= ~(1u << (proxy->stage - kRiderStage));
  m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
  btAlignedFree(proxy);
  m_needcleanup = true;
}

void Broadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                         btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(absproxy);
  if (!isRider(*proxy)) {
    if (!occupied_) {
      btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
      return;
    }
    // Bullet walks its two trees when the object wakes from the still tree or its leaf moves.
    const bool wasStill = proxy->stage == STAGECOUNT;
    const btDbvtNode* leaf = proxy->leaf;
    const btDbvtVolume before = leaf->volume;
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    if (wasStill || proxy->leaf != leaf || !sameVolume(before, proxy->leaf->volume)) findRiderPairs(*proxy);
    return;
  }
  // As Bullet moves a leaf of its moving tree: kept while the new box lies in it.
  btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  btDbvt& tree = treeOf(*proxy);
  bool moved = true;
  ++m_updates_call;
  if (Intersect(proxy->leaf->volume, box)) {
    const btVector3 delta = aabbMin - proxy->m_aabbMin;
    btVector3 velocity((proxy->m_aabbMax - proxy->m_aabbMin) / 2 * m_prediction);
    for (int i = 0; i < 3; ++i)
      if (delta[i] < 0) velocity[i] = -velocity[i];
    moved = tree.update(proxy->leaf, box, velocity, gDbvtMargin);
  } else {
    tree.update(proxy->leaf, box);
  }
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  if (!moved) return;
  ++m_updates_done;
  m_needcleanup = true;
  // In the order Bullet's own move looks: still objects, then moving ones.
  walk(m_sets[1], *proxy);
  walk(m_sets[0], *proxy);
  findRiderPairs(*proxy);
}

void Broadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                         const btVector3& aabbMin, const btVector3& aabbMax) {
  btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
  RayTester tester(rayCallback);
  eachTree(LayerMatrix::kAll, [&](btDbvt& tree) {
    tree.rayTestInternal(tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                         rayCallback.m_lambda_max, aabbMin, aabbMax, m_rayTestStacks[0], tester);
  });
}

void Broadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
  btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
  BoxTester tester(callback);
  const btDbvtVolume box = btDbvtVolume::FromMM(aabbMin, aabbMax);
  eachTree(LayerMatrix::kAll, [&](btDbvt& tree) { tree.collideTVNoStackAlloc(tree.m_root, box, boxStack_, tester); });
}

void Broadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
  // Moving leaves wear a tree down; Bullet re-sorts a share of its moving tree each step.
  eachTree(LayerMatrix::kAll, [&](btDbvt& tree) { tree.optimizeIncremental(1 + (tree.m_leaves * m_dupdates) / 100); });
}

void Broadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
  for (const btDbvt& tree : riders_) {
    if (!tree.m_root) continue;
    aabbMin.setMin(tree.m_root->volume.Mins());
    aabbMax.setMax(tree.m_root->volume.Maxs());
  }
}

}  // namespace hover
