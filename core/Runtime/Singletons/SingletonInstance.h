#pragma once

#include <string>
#include <vector>

#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/loop/Engine.h"
#include "engine/object/Handle.h"
#include "engine/object/World.h"
#include "engine/scene/Resources.h"

namespace ZorvGame::Core::Runtime::Singleton {

// The one instance of a manager class T, shared by both singleton bases: a weak
// handle that reads null once its object is destroyed.
template <typename T>
class SingletonInstance {
 public:
  static T* Get() {
    T* stored = Slot().Get();
    return IsAlive(stored) ? stored : nullptr;
  }

  // The wake of one copy. True when the copy is the instance and should run
  // its start hook; any other copy has its object destroyed.
  static bool Claim(T& copy) {
    if (!engine::FindAll<T>().empty()) Resolve();
    if (Get() == &copy) return true;
    engine::Destroy(copy.gameObject());
    return false;
  }

  // Runs the kept manager's one-time start, which the trace records in start order.
  static void Start(T& manager) {
    engine::Trace::Emit("manager", {{"name", T::StaticType().FullName()}});
    manager.Init();
  }

  static void Resolve() {
    if (Get()) return;
    const std::vector<T*> live = engine::FindAll<T>();
    if (!live.empty()) {
      Keep(live);
      return;
    }
    Slot().Reset();
    MakeFromTemplate();
  }

 private:
  static engine::Handle<T>& Slot() {
    static engine::Handle<T> slot;
    return slot;
  }

  static bool IsAlive(const T* manager) {
    return manager && !manager->IsBeingDestroyed();
  }

  static std::string FullName() { return T::StaticType().FullName(); }

  static void Keep(const std::vector<T*>& live) {
    Slot().Reset(live.front());
    if (live.size() > 1) {
      engine::Log::Warning("There is more than one instance of Singleton of type \"" + FullName() +
                           "\". Keeping the first. Destroying the others.");
      for (std::size_t i = 1; i < live.size(); ++i) engine::Destroy(live[i]->gameObject());
    }
    if constexpr (DeclaresSingletonAttribute<T>) {
      if (T::singletonAttribute.IsDontDestroy) engine::DontDestroyOnLoad(*live.front()->gameObject());
    }
  }

  static void MakeFromTemplate() {
    if constexpr (!DeclaresSingletonAttribute<T>) {
      engine::Log::Error(FullName() + "class does not have SingletonAttribute ! Please add SingletonAttribute for " +
                         FullName());
    } else {
      const std::string name(T::singletonAttribute.Name);
      if (name.empty()) {
        engine::Log::Error("Cannot find prefab of " + FullName());
        return;
      }
      const engine::GameObject* source = engine::Resources::Current().LoadTemplate(name);
      if (!source) {
        engine::Log::Error("Cannot find prefab of " + FullName() + "! Put prefab of" + FullName() +
                           " into Resources folder");
        return;
      }
      engine::GameObject* made = engine::Instantiate(*source);
      Slot().Reset(made->GetComponent<T>());
      made->SetName(FullName());
    }
  }
};

}  // namespace ZorvGame::Core::Runtime::Singleton
