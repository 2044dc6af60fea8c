/*
 * Finds, creates and destroys pools through static calls that act on one live manager, held in a
 * static handle. Awake claims that handle and registers the scene's own pools; until then the
 * static calls log an error and yield nothing. The lookups search by id and fall through to
 * CreatePool when asked to, and CreatePool searches once more before it builds, so one id never
 * has two pools. Pools are parented under the manager's transform and owned by its map.
 */
#include "core/Runtime/FastPool/FastPoolManager.h"

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"

namespace ZorvGame::Core::Runtime::Pool {

namespace {
constexpr int kDefaultPreload = 5;

// A manager being torn down counts as absent, so no pool is made on it and a new manager can take
// the slot.
bool IsLive(const FastPoolManager* manager) {
  return manager && !manager->IsBeingDestroyed();
}

void ReportNullObject() { engine::Log::Error("Trying to get pool for null object"); }
}  // namespace

engine::Handle<FastPoolManager>& FastPoolManager::Slot() {
  static engine::Handle<FastPoolManager> slot;
  return slot;
}

FastPoolManager* FastPoolManager::Instance() {
  FastPoolManager* stored = Slot().Get();
  return IsLive(stored) ? stored : nullptr;
}

FastPoolManager* FastPoolManager::Require() {
  FastPoolManager* manager = Instance();
  if (!manager) engine::Log::Error("There is no FastPoolManager in the scene; no pool can be used");
  return manager;
}

// A second manager stops here, leaving its predefined pools unregistered and the first manager in
// charge.
void FastPoolManager::Awake() {
  if (Instance()) {
    engine::Log::Error("You cannot have more than one instance of FastPoolManager in the scene!");
    return;
  }
  Slot() = this;
  curTransform = transform();
  pools.clear();
  RegisterPredefinedPools();
}

void FastPoolManager::RegisterPredefinedPools() {
  for (auto& pool : predefinedPools) {
    // Init comes before the duplicate check because it settles what ID() returns. When two pools
    // share an id, the earlier in the list stays and the later is freed by the clear below.
    if (!pool || !pool->Init(curTransform.Get())) continue;
    if (Find(pool->ID())) {
      engine::Log::Error(
          "FastPoolManager has a several pools with the same ID. Please make sure that all your pools have unique IDs");
      continue;
    }
    Add(std::move(pool));
  }
  predefinedPools.clear();
}

FastPool* FastPoolManager::Find(int id) const {
  const auto found = pools.find(id);
  return found == pools.end() ? nullptr : found->second.get();
}

FastPool* FastPoolManager::Add(std::unique_ptr<FastPool> pool) {
  // The id is read before the pool is moved from. Emplace keeps a pool already stored under the id
  // and drops the new one, so callers search first.
  const int id = pool->ID();
  return pools.emplace(id, std::move(pool)).first->second.get();
}

FastPool* FastPoolManager::GetPool(engine::GameObject* prefab, bool createIfNotExists) {
  return GetPool(prefab, kDefaultPreload, createIfNotExists);
}

FastPool* FastPoolManager::GetPool(engine::GameObject* prefab, int preloadCount, bool createIfNotExists) {
  if (!prefab) {
    ReportNullObject();
    return nullptr;
  }
  FastPoolManager* manager = Require();
  if (!manager) return nullptr;
  // Keyed by the prefab passed in, not by the scene copy a warm pool clones from.
  if (FastPool* existing = manager->Find(prefab->GetInstanceID())) return existing;
  return createIfNotExists ? CreatePool(prefab, true, preloadCount, 0) : nullptr;
}

FastPool* FastPoolManager::GetPool(engine::Component* component, bool createIfNotExists) {
  if (!component) {
    ReportNullObject();
    return nullptr;
  }
  // Unlike the prefab overload, which preloads five, a pool made through a component starts with
  // an empty cache.
  return GetPool(component->gameObject(), 0, createIfNotExists);
}

FastPool* FastPoolManager::GetPool(int id, engine::GameObject* prefab, bool createIfNotExists) {
  FastPoolManager* manager = Require();
  if (!manager) return nullptr;
  if (FastPool* existing = manager->Find(id)) return existing;
  return createIfNotExists ? CreatePool(id, prefab, true, 0, 0) : nullptr;
}

void FastPoolManager::CreatPoolIfNotExisted(engine::GameObject* prefab, bool /*warmOnLoad*/, int preloadCount,
                                            int capacity) {
  if (!prefab) return;
  CreatePool(prefab, true, preloadCount, capacity);
}

FastPool* FastPoolManager::CreatePool(engine::GameObject* prefab, bool warmOnLoad, int preloadCount, int capacity) {
  if (!prefab) {
    engine::Log::Error("Creating pool with null object");
    return nullptr;
  }
  FastPoolManager* manager = Require();
  if (!manager) return nullptr;
  // An existing pool is returned unchanged: the preload count, capacity and warm setting of this
  // call are ignored.
  if (FastPool* existing = manager->Find(prefab->GetInstanceID())) return existing;
  return manager->Add(
      std::make_unique<FastPool>(prefab, manager->curTransform.Get(), warmOnLoad, preloadCount, capacity));
}

FastPool* FastPoolManager::CreatePool(int id, engine::GameObject* prefab, bool warmOnLoad, int preloadCount,
                                      int capacity) {
  if (!prefab) {
    engine::Log::Error("Creating pool with null object");
    return nullptr;
  }
  FastPoolManager* manager = Require();
  if (!manager) return nullptr;
  // Custom ids and prefab instance ids share one map, so an id that is already a key returns that
  // pool, whatever its template.
  if (FastPool* existing = manager->Find(id)) return existing;
  return manager->Add(
      std::make_unique<FastPool>(id, prefab, manager->curTransform.Get(), warmOnLoad, preloadCount, capacity));
}

void FastPoolManager::DestroyPool(FastPool* pool) {
  if (!pool) return;
  // Removing the pool frees only its bookkeeping, so the cached objects are destroyed first.
  // Objects still in use stay in the scene, and the caller's pointer dangles once the entry is
  // erased.
  pool->ClearCache();
  FastPoolManager* manager = Require();
  if (!manager) return;
  std::erase_if(manager->pools, [pool](const auto& entry) { return entry.second.get() == pool; });
}

engine::Routine FastPoolManager::CoDestroyPoolSlowly() {
  const engine::Handle<FastPoolManager> manager = Require();
  if (!manager) co_return;
  std::vector<int> ids;
  // The ids are copied because pools may be added or removed while the routine is suspended, which
  // could invalidate an iterator into the map. Each id is looked up again, and the manager's
  // handle tested, before the next pool is emptied.
  for (const auto& entry : manager->pools) ids.push_back(entry.first);
  for (const int id : ids) {
    if (!manager) co_return;
    if (FastPool* pool = manager->Find(id)) co_await pool->CoClearCache();
  }
}

}  // namespace ZorvGame::Core::Runtime::Pool
