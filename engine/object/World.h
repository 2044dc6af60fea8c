#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/CastCache.h"
#include "engine/object/GameObject.h"
#include "engine/object/HookList.h"
#include "engine/object/LiveSet.h"

namespace engine {

class CloneContext;

// Every scene object and template, their activation, waking and destruction,
// and the per-frame hook walks. One world lives at a time.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool Exists();
  static World& Of(const GameObject& object) { return *object.world_; }

  GameObject* CreateObject(std::string name, Transform* parent = nullptr);
  GameObject* CreateTemplate(std::string name);

  // A copy of original (a template or a scene object) and its whole hierarchy
  // in the current scene. References inside the hierarchy point into the copy.
  // It wakes at once when active. This form keeps the original's local values
  // under parent; the other places the copy at a world position and rotation.
  GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent = nullptr);

  // Asks for an object or component to go at the end of the frame. Asking
  // again does nothing. Until then it gets no callbacks.
  void Destroy(Object* object);
  void DontDestroyOnLoad(GameObject& object);

  // Live components of class T (or implementing T) on active scene objects of
  // the current scene and of the kept set, in creation order.
  template <typename T>
  std::vector<T*> FindAll() const;
  template <typename T>
  T* FindFirst() const {
    const auto all = FindAll<T>();
    return all.empty() ? nullptr : all.front();
  }
  // Each live (active and enabled) behaviour of class T (or implementing T),
  // in creation order, without a walk over the scene. fn must not change what
  // is live.
  template <typename T, typename Fn>
  void ForEachLiveOf(Fn&& fn) const {
    for (Behaviour* behaviour : LiveSetOf(&IsA<T>).Entries()) fn(static_cast<T&>(*behaviour));
  }
  // First active scene object with this name.
  GameObject* Find(std::string_view name) const;
  std::vector<GameObject*> Roots() const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Objects built inside a batch wake together when it ends, in execution order.
  class Batch {
   public:
    explicit Batch(World& world) : world_(world) { ++world_.batchDepth_; }
    ~Batch() { world_.EndBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    World& world_;
  };

  // The frame's steps, called by the engine.
  void RunStarts();
  void RunFixedUpdates();
  void RunUpdates();
  void RunLateUpdates();
  void UnloadScene();
  void FreeDestroyed();
  // Application pause, focus and quit go to every live behaviour.
  void ForEachLive(const std::function<void(Behaviour&)>& fn);

  // Routines of a behaviour stop when its object goes inactive or is destroyed.
  void SetRoutineStopper(std::function<void(Behaviour&)> stopper) { routineStopper_ = std::move(stopper); }

  // A hook call: a failure escaping it is logged and the frame goes on.
  template <typename Fn>
  static void Call(const Behaviour& behaviour, const char* hook, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      ReportFailure(behaviour, hook, e.what());
    } catch (...) {
      ReportFailure(behaviour, hook, "unknown failure");
    }
  }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Behaviour;

  static constexpr int kKeptScene = 0;

  struct ScratchBuffers {
    std::vector<GameObject*> objects;
    std::vector<Behaviour*> behaviours;
  };
  class Scratch {
   public:
    explicit Scratch(World& world);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<GameObject*>& objects() { return buffers_->objects; }
    std::vector<Behaviour*>& behaviours() { return buffers_->behaviours; }

   private:
    World& world_;
    ScratchBuffers* buffers_;
  };

  template <typename T>
  static bool IsA(const Behaviour& behaviour) {
    return dynamic_cast<const T*>(&behaviour) != nullptr;
  }
  // Made on first use from the behaviours live then; kept up to date after.
  const LiveSet& LiveSetOf(LiveSet::Matcher matches) const;

  GameObject* NewObject(std::string name, Transform* parent, bool isTemplate);
  GameObject* CopyHierarchy(const GameObject& original, Transform* parent, CloneContext& context);
  void EndBatch();
  void RefreshActivation(GameObject& changed);
  void CollectActivation(GameObject& object, bool parentActive, std::vector<GameObject*>& changed);
  void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
  void Reparent(Transform& transform, Transform* parent);
  void SetBehaviourEnabled(Behaviour& behaviour, bool enabled);
  void Deliver(Behaviour& behaviour, std::string_view message);
  int RootIndexOf(const GameObject& object) const;
  int SceneOf(const GameObject& object) const;

  void Wake(std::vector<Behaviour*>& behaviours);
  void Enable(Behaviour& behaviour);
  void Disable(Behaviour& behaviour);
  void Retire(Behaviour& behaviour);
  void AddToHooks(Behaviour& behaviour);
  void RemoveFromHooks(Behaviour& behaviour);
  void MarkDestroyed(GameObject& object);
  void Tear(GameObject& object);
  void Tear(Behaviour& behaviour);
  void Free(GameObject& object, std::vector<GameObject*>& freed);
  static bool CanCall(const Behaviour& behaviour);
  static void ReportFailure(const Behaviour& behaviour, const char* hook, const char* what);

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<GameObject>> templates_;
  std::vector<Object*> destroyQueue_;
  std::vector<Behaviour*> batch_;
  std::vector<Behaviour*> pendingStarts_;
  HookList fixedUpdates_{0};
  HookList updates_{1};
  HookList lateUpdates_{2};
  mutable std::vector<std::unique_ptr<LiveSet>> liveSets_;
  std::function<void(Behaviour&)> routineStopper_;
  std::deque<ScratchBuffers> scratch_;
  std::size_t scratchDepth_ = 0;
  int batchDepth_ = 0;
  int currentScene_ = 1;
};

template <typename T>
std::vector<T*> World::FindAll() const {
  std::vector<std::pair<std::uint64_t, T*>> found;
  for (const auto& object : objects_) {
    if (object->IsPendingDestroy() || !object->activeInHierarchy()) continue;
    for (const auto& component : object->Components()) {
      if (component->IsPendingDestroy()) continue;
      if (T* match = CastCache::Cast<T>(component.get())) found.emplace_back(component->Serial(), match);
    }
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<T*> result;
  result.reserve(found.size());
  for (const auto& entry : found) result.push_back(entry.second);
  return result;
}

// Shorthands on the current world, for game code.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
  return World::Current().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent = nullptr) {
  return World::Current().Instantiate(original, position, rotation, parent);
}
inline void Destroy(Object* object) { World::Current().Destroy(object); }
template <typename T>
std::vector<T*> FindAll() {
  return World::Current().FindAll<T>();
}
template <typename T>
T* FindFirst() {
  return World::Current().FindFirst<T>();
}

}  // namespace engine
