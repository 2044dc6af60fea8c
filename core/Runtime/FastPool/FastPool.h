#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Runtime/FastPool/PoolItemNotificationType.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"

namespace ZorvGame::Core::Runtime::Pool {

// Inactive clones of one template, taken and returned last in, first out.
// An object goes back only to the pool that made it, and only once per take.
class FastPool {
 public:
  // A pool as a scene configures it; its manager makes it ready when it wakes.
  FastPool() = default;
  FastPool(engine::GameObject* prefab, engine::Transform* root, bool warmOnLoad, int preloadCount, int capacity);
  FastPool(int id, engine::GameObject* prefab, engine::Transform* root, bool warmOnLoad, int preloadCount,
           int capacity);
  ~FastPool();
  FastPool(const FastPool&) = delete;
  FastPool& operator=(const FastPool&) = delete;

  bool Init(engine::Transform* root);

  // With a parent the object is placed relative to it; without one it is
  // taken to the scene root and placed in world space.
  engine::GameObject* FastInstantiate(engine::Vector3 position, engine::Quaternion rotation,
                                      engine::Transform* parent);
  engine::GameObject* FastInstantiate(engine::Transform* parent);
  template <typename T>
  T* FastInstantiate(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent) {
    engine::GameObject* object = FastInstantiate(position, rotation, parent);
    return object ? object->GetComponent<T>() : nullptr;
  }

  void FastDestroy(engine::GameObject* object);
  void ClearCache();
  // Destroys the cached objects one a frame, at the end of the frame.
  engine::Routine CoClearCache();

  int ID() const { return id_; }
  bool IsValid() const { return isValid_; }
  std::string Name() const;
  int Cached() const { return static_cast<int>(cache.size()); }

  // The scene's settings.
  engine::Handle<engine::GameObject> sourcePrefab;
  int Capacity = 0;
  int PreloadCount = 0;
  PoolItemNotificationType NotificationType = PoolItemNotificationType::None;
  bool WarmOnLoad = true;
  bool ParentOnCache = false;
  bool useCustomID = false;
  int customID = -1;

 private:
  struct CachedObject {
    engine::Handle<engine::GameObject> object;
    int instanceId;
  };
  struct Clone {
    engine::Handle<engine::GameObject> object;
    bool cached = false;
  };

  static bool IsGone(const engine::GameObject* object);
  engine::GameObject* MakeClone(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent);
  engine::GameObject* Take(engine::Vector3 position, engine::Quaternion rotation, engine::Transform* parent);
  engine::GameObject* TakeFromCache();
  // False when the object cannot go back (said in the log).
  bool Return(engine::GameObject* object);
  // A `pool` trace line for a take or a return by the game.
  void TraceUse(std::string_view action) const;
  void Place(engine::GameObject& object, engine::Vector3 position, engine::Quaternion rotation,
             engine::Transform* parent) const;
  void Notify(engine::GameObject& object, bool taken) const;
  void ForgetGoneClones();

  int id_ = 0;
  // The template's own name, kept before a warm pool swaps in its scene copy.
  std::string templateName_;
  bool isValid_ = false;
  std::vector<CachedObject> cache;
  // Every clone this pool made that may still be alive, by instance id.
  std::unordered_map<int, Clone> made_;
  std::size_t madeAtLastSweep_ = 0;
  engine::Handle<engine::Transform> parentTransform;
  // Read by a slow clear that outlives the pool.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ZorvGame::Core::Runtime::Pool
