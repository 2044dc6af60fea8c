#pragma once

#include "core/Runtime/Singletons/SingletonInstance.h"
#include "engine/object/Behaviour.h"

namespace ZorvGame::Core::Runtime::Singleton {

// The singleton base for managers whose settings are tables the scene builder
// fills (dictionaries and the like). Resolution and Init are those of Singleton.
template <typename T>
class SerializedSingleton : public engine::Behaviour {
 public:
  static T* Instance() { return SingletonInstance<T>::Get(); }

  virtual void Init() = 0;

  void Awake() override {
    if (SingletonInstance<T>::Claim(static_cast<T&>(*this))) SingletonInstance<T>::Start(static_cast<T&>(*this));
  }

 protected:
  static void ResolveInstance() { SingletonInstance<T>::Resolve(); }
};

}  // namespace ZorvGame::Core::Runtime::Singleton
