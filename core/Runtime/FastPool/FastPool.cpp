/*
 * Hands out clones of a template and takes them back for reuse. A take pops the newest cached
 * object or makes a clone when the cache is empty; a return checks the object against the record
 * of clones, then caches it or, at capacity, destroys it. The cache and that record are kept in
 * step: a cached object has its cached flag set, and a dropped one leaves both. Init must have run
 * before the first take, because it fixes the id and the template the clones come from.
 */
#include "core/Runtime/FastPool/FastPool.h"

#include "core/Runtime/FastPool/IFastPoolItem.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/object/World.h"
#include "engine/routines/Waits.h"

namespace ZorvGame::Core::Runtime::Pool {

namespace {
constexpr std::string_view kTakenMessage = "OnFastInstantiate";
constexpr std::string_view kReturnedMessage = "OnFastDestroy";
// Below this many recorded clones no sweep is made.
constexpr std::size_t kSweepAtLeast = 64;
}  // namespace

FastPool::FastPool(engine::GameObject* prefab, engine::Transform* root, bool warmOnLoad, int preloadCount,
                   int capacity)
    : sourcePrefab(prefab), Capacity(capacity), PreloadCount(preloadCount), WarmOnLoad(warmOnLoad) {
  Init(root);
}

FastPool::FastPool(int id, engine::GameObject* prefab, engine::Transform* root, bool warmOnLoad, int preloadCount,
                   int capacity)
    : sourcePrefab(prefab),
      Capacity(capacity),
      PreloadCount(preloadCount),
      WarmOnLoad(warmOnLoad),
      useCustomID(true),
      customID(id) {
  Init(root);
}

// The flag is shared with any CoClearCache still suspended, which then stops without touching the
// pool's members.
FastPool::~FastPool() { *alive_ = false; }

std::string FastPool::Name() const { return sourcePrefab ? sourcePrefab->Name() : std::string(); }

// An object already queued for destruction counts as gone although its pointer is still set, so it
// is neither cached nor handed out.
bool FastPool::IsGone(const engine::GameObject* object) { return !object || object->IsPendingDestroy(); }

bool FastPool::Init(engine::Transform* root) {
  engine::GameObject* prefab = sourcePrefab.Get();
  if (!prefab) {
    engine::Log::Error("Creating pool with null prefab!");
    isValid_ = false;
    return false;
  }
  cache.clear();
  // Clamped because a negative count cast to size_t would ask for an enormous reservation.
  cache.reserve(static_cast<std::size_t>(std::max(PreloadCount, 0)));
  parentTransform = root;
  templateName_ = prefab->Name();
  // Read before the warm copy replaces sourcePrefab, so a lookup by the original prefab's instance
  // id still finds this pool.
  id_ = useCustomID ? customID : prefab->GetInstanceID();
  if (WarmOnLoad) {
    engine::GameObject* warm =
        engine::Instantiate(*prefab, engine::Vector3::Zero(), engine::Quaternion::Identity(), root);
    warm->SetName(prefab->Name() + "_SceneSource");
    sourcePrefab = warm;
    warm->SetActive(false);
  }
  // Preloaded clones go through Return, so Capacity applies to them too: with PreloadCount 5 and
  // Capacity 3, three are cached and the last two destroyed. Calling Return rather than
  // FastDestroy keeps them out of the trace.
  for (int i = 0; i < PreloadCount; ++i)
    Return(MakeClone(engine::Vector3::Zero(), engine::Quaternion::Identity(), nullptr));
  isValid_ = true;
  return true;
}

engine::GameObject* FastPool::MakeClone(engine::Vector3 position, engine::Quaternion rotation,
                                        engine::Transform* parent) {
  engine::GameObject* clone = engine::Instantiate(*sourcePrefab, position, rotation);
  clone->transform()->SetParent(parent, false);
  // The threshold doubles with what survived the last sweep, which keeps the cost per clone small:
  // 100 survivors put the next sweep at 200 records, while 10 leave it at 64.
  if (made_.size() >= std::max(kSweepAtLeast, 2 * madeAtLastSweep_)) ForgetGoneClones();
  made_.emplace(clone->GetInstanceID(), Clone{clone, false});
  return clone;
}

// Clones their users destroyed are forgotten now and then, so the record of
// what this pool made stays as large as what is alive.
void FastPool::ForgetGoneClones() {
  std::erase_if(made_, [](const auto& entry) { return !entry.second.object; });
  madeAtLastSweep_ = made_.size();
}

// Pops until a live object turns up, dropping the record of each gone one with a warning. Null
// means the cache ran out and the caller has to make a clone.
engine::GameObject* FastPool::TakeFromCache() {
  while (!cache.empty()) {
    const CachedObject top = cache.back();
    cache.pop_back();
    if (!IsGone(top.object.Get())) {
      made_[top.instanceId].cached = false;
      return top.object.Get();
    }
    made_.erase(top.instanceId);
    engine::Log::Warning("The pool with the " + Name() +
                         " prefab contains null entry. Don't destroy cached items manually!");
  }
  return nullptr;
}

void FastPool::Place(engine::GameObject& object, engine::Vector3 position, engine::Quaternion rotation,
                     engine::Transform* parent) const {
  engine::Transform& transform = *object.transform();
  // The parent is set first, so the position and rotation that follow are local to the new parent.
  transform.SetParent(parent, false);
  transform.SetLocalPosition(position);
  transform.SetLocalRotation(rotation);
}

engine::GameObject* FastPool::FastInstantiate(engine::Vector3 position, engine::Quaternion rotation,
                                              engine::Transform* parent) {
  engine::GameObject* taken = Take(position, rotation, parent);
  if (taken) TraceUse("take");
  return taken;
}

// Only an object from the cache is notified of the take; a newly made clone is not. Both overloads
// of FastInstantiate come through here, so the trace line is written in one place.
engine::GameObject* FastPool::Take(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent) {
  if (engine::GameObject* cached = TakeFromCache()) {
    Place(*cached, position, rotation, parent);
    cached->SetActive(true);
    Notify(*cached, true);
    return cached;
  }
  if (!sourcePrefab) {
    engine::Log::Error("Creating pool with null prefab!");
    return nullptr;
  }
  engine::GameObject* clone = MakeClone(position, rotation, parent);
  // Init switched the warm template off, so its clone is switched on here; without WarmOnLoad the
  // clone's active state is left alone.
  if (WarmOnLoad) clone->SetActive(true);
  return clone;
}

engine::GameObject* FastPool::FastInstantiate(engine::Transform* parent) {
  return FastInstantiate(engine::Vector3::Zero(), engine::Quaternion::Identity(), parent);
}

void FastPool::FastDestroy(engine::GameObject* object) {
  if (Return(object)) TraceUse("return");
}

void FastPool::TraceUse(std::string_view action) const {
  if (engine::Trace::IsOn()) engine::Trace::Emit("pool", {{"template", templateName_}, {"action", action}});
}

bool FastPool::Return(engine::GameObject* object) {
  if (IsGone(object)) {
    engine::Log::Warning("Attempt to destroy a null object");
    return false;
  }
  const int instanceId = object->GetInstanceID();
  const auto clone = made_.find(instanceId);
  if (clone == made_.end()) {
    engine::Log::Warning("The object " + object->Name() + " was not made by the pool of " + Name() +
                         "; it is not taken back");
    return false;
  }
  if (clone->second.cached) {
    engine::Log::Warning("The object " + object->Name() + " is already back in the pool of " + Name());
    return false;
  }
  // A Capacity of zero or less means no limit. With Capacity 3 and three cached, the fourth return
  // destroys the object without a notification, yet still counts as a successful return.
  if (Capacity > 0 && Cached() >= Capacity) {
    made_.erase(clone);
    engine::Destroy(object);
    return true;
  }
  cache.push_back({engine::Handle<engine::GameObject>(object), instanceId});
  // Set before Notify, so a callback that returns the same object again is turned away as already
  // cached.
  clone->second.cached = true;
  if (ParentOnCache) object->transform()->SetParent(parentTransform.Get(), false);
  // Told before it is deactivated, just as a take activates the object before telling it.
  Notify(*object, false);
  object->SetActive(false);
  return true;
}

void FastPool::Notify(engine::GameObject& object, bool taken) const {
  switch (NotificationType) {
    case PoolItemNotificationType::None:
      break;
    case PoolItemNotificationType::Interface:
      for (IFastPoolItem* item : object.GetComponents<IFastPoolItem>()) {
        if (taken) item->OnFastInstantiate();
        else item->OnFastDestroy();
      }
      break;
    case PoolItemNotificationType::SendMessage:
      object.SendMessage(taken ? kTakenMessage : kReturnedMessage);
      break;
    case PoolItemNotificationType::BroadcastMessage:
      object.BroadcastMessage(taken ? kTakenMessage : kReturnedMessage);
      break;
  }
}

void FastPool::ClearCache() {
  for (const CachedObject& cached : cache) {
    // The record goes even when the object was destroyed elsewhere, since the id is kept beside
    // the handle.
    made_.erase(cached.instanceId);
    if (engine::GameObject* object = cached.object.Get()) engine::Destroy(object);
  }
  cache.clear();
}

engine::Routine FastPool::CoClearCache() {
  // A copy of the shared pointer held by the routine keeps the flag readable after the pool itself
  // is gone.
  const std::shared_ptr<bool> alive = alive_;
  while (*alive && !cache.empty()) {
    co_await engine::EndOfFrame();
    // Both conditions are tested again because the pool may have been destroyed, or its last
    // object taken, during the wait. The flag comes first, as the cache may be read only while the
    // pool lives.
    if (!*alive || cache.empty()) co_return;
    const CachedObject top = cache.back();
    cache.pop_back();
    made_.erase(top.instanceId);
    if (engine::GameObject* object = top.object.Get()) engine::Destroy(object);
  }
}

}  // namespace ZorvGame::Core::Runtime::Pool
