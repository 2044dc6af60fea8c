/*
 * Pairs a typed pointer with the Life block that an object shares with its handles, so Get can
 * tell whether the object still exists before giving the pointer out. Reset ties the two together,
 * and copy construction during a clone also queues a later Reset that redirects the handle to the
 * copied object.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/object/CloneContext.h"
#include "engine/object/Object.h"

namespace engine {

// A weak reference to an engine object (or to an interface one implements).
// It reads null once the object has been freed, never dangling. Inside a copied
// hierarchy it follows the copy, the way references of a template do.
template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }

  Handle(const Handle& other) { CopyFrom(other); }
  Handle& operator=(const Handle& other) {
    if (this != &other) {
      life_ = other.life_;
      target_ = other.target_;
    }
    return *this;
  }
  Handle(Handle&&) noexcept = default;
  Handle& operator=(Handle&&) noexcept = default;

  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Handle(const Handle<U>& other) {
    Reset(other.Get());
  }

  T* Get() const { return life_ && life_->object ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Handle& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

  void Reset(T* target = nullptr) {
    target_ = target;
    life_.reset();
    if (!target) return;
    Object* object = AsObject(target);
    if (object) life_ = object->LifeBlock();
    else target_ = nullptr;
  }

 private:
  // An interface T does not derive from Object, so its object is found by dynamic_cast, which
  // needs T to be polymorphic.
  static Object* AsObject(T* target) {
    if constexpr (std::is_base_of_v<Object, T>) return target;
    else return dynamic_cast<Object*>(target);
  }

  void CopyFrom(const Handle& other) {
    life_ = other.life_;
    target_ = other.target_;
    CloneContext* context = CloneContext::Active();
    T* original = other.Get();
    if (!context || !original) return;
    Object* originalObject = AsObject(original);
    if (!context->Covers(originalObject)) return;
    // Deferred because the target may not have been copied yet. The callback captures this, so the
    // handle must still be at the same address when it runs.
    context->Defer([this, originalObject](const CloneContext& done) {
      Reset(dynamic_cast<T*>(done.CopyOf(originalObject)));
    });
  }

  std::shared_ptr<Object::Life> life_;
  T* target_ = nullptr;
};

}  // namespace engine

template <typename T>
struct std::hash<engine::Handle<T>> {
  // Hashes the pointer that operator== compares, so equal handles hash alike.
  std::size_t operator()(const engine::Handle<T>& handle) const { return std::hash<T*>()(handle.Get()); }
};
