#pragma once

#include <map>
#include <memory>
#include <vector>

#include "core/Runtime/FastPool/FastPool.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"

namespace ZorvGame::Core::Runtime::Pool {

// The scene component that owns every pool, keyed by the template's instance
// id or by a custom id; pools are made on first use. The first manager to wake
// is the one every static call acts on.
class FastPoolManager : public engine::Behaviour {
  ENGINE_BEHAVIOUR(FastPoolManager, "ZorvGame.Core.Runtime.Pool.FastPoolManager")

 public:
  FastPoolManager() = default;
  // A copy starts with no pools of its own.
  FastPoolManager(const FastPoolManager& other) : engine::Behaviour(other) {}

  static FastPoolManager* Instance();

  static FastPool* GetPool(engine::GameObject* prefab, bool createIfNotExists);
  static FastPool* GetPool(engine::GameObject* prefab, int preloadCount, bool createIfNotExists);
  static FastPool* GetPool(engine::Component* component, bool createIfNotExists);
  static FastPool* GetPool(int id, engine::GameObject* prefab, bool createIfNotExists);
  // The pool it makes is warm whatever warmOnLoad says.
  static void CreatPoolIfNotExisted(engine::GameObject* prefab, bool warmOnLoad, int preloadCount, int capacity);

  static FastPool* CreatePool(engine::GameObject* prefab, bool warmOnLoad, int preloadCount, int capacity);
  static FastPool* CreatePool(int id, engine::GameObject* prefab, bool warmOnLoad, int preloadCount, int capacity);
  template <typename T>
  static FastPool* CreatePoolC(T* component, bool warmOnLoad, int preloadCount, int capacity) {
    return component ? CreatePool(component->gameObject(), warmOnLoad, preloadCount, capacity) : nullptr;
  }

  static void DestroyPool(FastPool* pool);
  // Empties every pool, one object a frame; the pools stay.
  static engine::Routine CoDestroyPoolSlowly();

  const std::map<int, std::unique_ptr<FastPool>>& Pools() const { return pools; }

  void Awake() override;

  // Pools configured by the scene; registered and emptied when the manager wakes.
  std::vector<std::unique_ptr<FastPool>> predefinedPools;

 private:
  static engine::Handle<FastPoolManager>& Slot();
  static FastPoolManager* Require();
  FastPool* Find(int id) const;
  FastPool* Add(std::unique_ptr<FastPool> pool);
  void RegisterPredefinedPools();

  std::map<int, std::unique_ptr<FastPool>> pools;
  engine::Handle<engine::Transform> curTransform;
};

}  // namespace ZorvGame::Core::Runtime::Pool
