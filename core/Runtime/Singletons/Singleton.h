#pragma once

#include "core/Runtime/Singletons/SingletonInstance.h"
#include "engine/object/Behaviour.h"

namespace ZorvGame::Core::Runtime::Singleton {

// Base of a manager component reached through T::Instance(). The first copy
// that wakes becomes the instance and runs Init once; later copies destroy
// themselves. Instance() never creates a manager.
template <typename T>
class Singleton : public engine::Behaviour {
 public:
  static T* Instance() { return SingletonInstance<T>::Get(); }

  // The manager's one-time start hook.
  virtual void Init() = 0;

  // A manager that needs its own wake work calls this first.
  void Awake() override {
    if (SingletonInstance<T>::Claim(static_cast<T&>(*this))) SingletonInstance<T>::Start(static_cast<T&>(*this));
  }

 protected:
  static void ResolveInstance() { SingletonInstance<T>::Resolve(); }
};

}  // namespace ZorvGame::Core::Runtime::Singleton
