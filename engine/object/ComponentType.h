#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class Behaviour;

// Per-frame hooks a behaviour class actually declares, so the frame walks only
// the behaviours that have something to do.
struct HookFlags {
  bool update = false;
  bool fixedUpdate = false;
  bool lateUpdate = false;
};

// What the engine knows of a component class: its printable full name
// ("Namespace.Class"), its execution order and its per-frame hooks.
class ComponentType {
 public:
  ComponentType(std::string fullName, int executionOrder, HookFlags hooks);

  const std::string& FullName() const { return fullName_; }
  int ExecutionOrder() const { return executionOrder_; }
  const HookFlags& Hooks() const { return hooks_; }

  // The class registered under this full name, or null.
  static const ComponentType* Find(const std::string& fullName);

 private:
  std::string fullName_;
  int executionOrder_;
  HookFlags hooks_;
};

template <typename Class, typename Hook>
constexpr bool DeclaresHook() {
  return !std::is_same_v<Hook, void (Behaviour::*)()>;
}

}  // namespace engine

// Declares a component class to the engine. Put it first in the class body.
#define ENGINE_COMPONENT_CLASS(Class, FullName, Order, Flags)                                    \
 public:                                                                                        \
  static const ::engine::ComponentType& StaticType() {                                          \
    static const ::engine::ComponentType type(FullName, Order, Flags);                          \
    return type;                                                                                \
  }                                                                                             \
  const ::engine::ComponentType& Type() const override { return StaticType(); }                 \
  std::unique_ptr<::engine::Component> Clone() const override { return std::make_unique<Class>(*this); } \
                                                                                                \
 private:

// A plain component (no hooks).
#define ENGINE_COMPONENT(Class, FullName) ENGINE_COMPONENT_CLASS(Class, FullName, 0, ::engine::HookFlags{})

// A behaviour with the default execution order.
#define ENGINE_BEHAVIOUR(Class, FullName) ENGINE_BEHAVIOUR_ORDER(Class, FullName, 0)

// A behaviour with a fixed execution order: lower runs first.
#define ENGINE_BEHAVIOUR_ORDER(Class, FullName, Order)                                   \
  ENGINE_COMPONENT_CLASS(Class, FullName, Order,                                         \
                         (::engine::HookFlags{                                           \
                             ::engine::DeclaresHook<Class, decltype(&Class::Update)>(),  \
                             ::engine::DeclaresHook<Class, decltype(&Class::FixedUpdate)>(), \
                             ::engine::DeclaresHook<Class, decltype(&Class::LateUpdate)>()}))
