/*
 * Lends out ready-made objects by tag and takes them back without any call of its own. The active
 * flag is the sole record of what is free: TakeFree picks an inactive instance, HandOut switches
 * it on and then tells its listener, and whoever switches it off has returned it. Pools come from
 * the template's list in OnCreate, or later through AddObjToPool.
 */
#include "game/game_shell/pool/object_pool.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace game {

using namespace engine;

namespace {

// An empty reference passes straight through, which is how a tag without a pool reaches the caller
// as nothing. The listener is told after activation, so it finds its object already on.
Ref<SceneObject> HandOut(Ref<SceneObject> object) {
    if (object) object->SetActive(true);
    if (const Ref<IPoolObject> listener = object ? object->Get<IPoolObject>() : nullptr) listener->OnObjectSpawn();
    return object;
}

}  // namespace

// The new instance is still inactive when it is listed, so it counts as free until HandOut
// switches it on.
SceneObject& ObjectPool::Stock::Grow() {
    // Off before it can wake, so that it first wakes where it is wanted.
    const Construction construction;
    SceneObject& object = prefab.Instantiate(root);
    object.SetActive(false);
    instances.emplace_back(object);
    return object;
}

void ObjectPool::OnCreate() {
    if (!instance) instance = this;
    for (const Pool& pool : _pools) Build(pool);
}

void ObjectPool::Build(const Pool& pool) {
    const auto [entry, isNew] = _poolDictionary.try_emplace(pool._tag);
    // Only a repeated tag in the template's list gets here, since AddObjToPool looks for the tag
    // first.
    if (!isNew) throw std::logic_error{"two pools have the tag " + pool._tag};

    Stock& stock = entry->second;
    stock.prefab = pool._prefab;
    stock.root = pool._root ? pool._root : Object().OwningScene().Add(pool._tag);
    if (_poolGORoot) stock.root->SetParent(_poolGORoot);
    // A size of 2 gives names ending in 0 and 1; a size of 0 leaves an empty pool that grows on
    // its first loan.
    for (int i = 0; i < pool._size; ++i) stock.Grow().SetName(fmt::format("{}  {}", pool._prefab.Name(), i));
}

void ObjectPool::AddObjToPool(const std::string& Tag, const Template& Prefab, int Size) {
    // Call this after OnCreate: the pool joins `_pools` too, and OnCreate builds each entry there,
    // so a tag built earlier would throw.
    if (!_poolDictionary.contains(Tag)) Build(_pools.emplace_back(Tag, Prefab, Size));
}

Ref<SceneObject> ObjectPool::TakeFree(std::string_view tag, Ref<SceneObject> root) {
    const auto entry = _poolDictionary.find(tag);
    if (entry == _poolDictionary.end()) {
        Log::Info("Pool with tag {} dosn't exist", tag);
        return {};
    }
    Stock& stock = entry->second;
    // Empty references go first, because the search below dereferences each entry.
    std::erase(stock.instances, Ref<SceneObject>{});
    const auto free = std::ranges::find_if(stock.instances, [](const auto& object) { return !object->IsActive(); });
    // With three instances all in use, a fourth is made here and stays in the stock for later
    // loans.
    SceneObject& object = free == stock.instances.end() ? stock.Grow() : **free;
    object.SetParent(root);
    return object;
}

Ref<SceneObject> ObjectPool::SpawnFromPool(std::string_view tag, Vec3 position, Quat rotation, Ref<SceneObject> root) {
    const Ref<SceneObject> object = TakeFree(tag, root);
    // Placed first, so that an effect that plays when enabled plays there.
    if (object) object->SetPose(position, rotation);
    return HandOut(object);
}

Ref<SceneObject> ObjectPool::SpawnFromPool(std::string_view tag, Ref<SceneObject> root) {
    return HandOut(TakeFree(tag, root));
}

}  // namespace game
