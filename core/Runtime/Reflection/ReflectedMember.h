/*
 * Wraps typed C++ fields, properties and static getters in two type-erased callables, so that
 * callers can read and write them knowing only std::any. The factory templates capture the typed
 * accessor in a lambda; GetValue and SetValue later run that lambda, which recovers the owner and
 * value types by exact any_cast. A mismatch shows up as an empty std::any on reading or false on
 * writing, not as an exception from the cast.
 */
#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/Runtime/Reflection/BindingFlags.h"

namespace ZorvGame::Core::Runtime::Reflection {

// A field or property of a registered type, read and written as std::any.
// Instance members take the instance as a pointer to its class; static ones
// ignore it.
class ReflectedMember {
 public:
  enum class Kind { Field, Property };
  using Getter = std::function<std::any(const std::any& instance)>;
  // False when the instance or the value is of the wrong class.
  using Setter = std::function<bool(const std::any& instance, const std::any& value)>;

  ReflectedMember(std::string name, Kind kind, bool isStatic, bool isPublic, Getter getter, Setter setter = {});

  // A public instance field of Owner.
  template <typename Owner, typename T>
  static ReflectedMember Field(std::string name, T Owner::*field);
  // A public instance property of Owner, read-only without a setter.
  template <typename Owner, typename T>
  static ReflectedMember Property(std::string name, std::function<T(const Owner&)> get,
                                  std::function<void(Owner&, T)> set = {});
  // A static field or property reading through get.
  template <typename T>
  static ReflectedMember Static(std::string name, Kind kind, bool isPublic, std::function<T()> get);

  const std::string& Name() const { return name_; }
  Kind GetKind() const { return kind_; }
  bool Matches(BindingFlags flags) const;
  bool CanWrite() const { return static_cast<bool>(setter_); }

  // Called without a check, so the getter must not be empty: an empty std::function throws
  // std::bad_function_call.
  std::any GetValue(const std::any& instance) const { return getter_(instance); }
  bool SetValue(const std::any& instance, const std::any& value) const {
    // A read-only member has an empty setter and returns false here without calling it.
    return setter_ && setter_(instance, value);
  }

 private:
  template <typename Owner>
  static Owner* InstanceOf(const std::any& instance) {
    // The pointer form of any_cast returns null on a mismatch instead of throwing. The match is
    // exact: an any holding a const Owner* or a pointer to a derived class is refused, so callers
    // must store precisely Owner*.
    Owner* const* owner = std::any_cast<Owner*>(&instance);
    // A stored null pointer also comes out as null, so callers need one test for both cases.
    return owner ? *owner : nullptr;
  }

  std::string name_;
  Kind kind_;
  bool isStatic_;
  bool isPublic_;
  Getter getter_;
  Setter setter_;
};

template <typename Owner, typename T>
ReflectedMember ReflectedMember::Field(std::string name, T Owner::*field) {
  return ReflectedMember(
      std::move(name), Kind::Field, false, true,
      [field](const std::any& instance) -> std::any {
        Owner* owner = InstanceOf<Owner>(instance);
        return owner ? std::any(owner->*field) : std::any();
      },
      [field](const std::any& instance, const std::any& value) {
        Owner* owner = InstanceOf<Owner>(instance);
        // No conversion takes place: for a float field, an any holding the int 3 is refused.
        const T* typed = std::any_cast<T>(&value);
        // Both checks come before the assignment, so a refused write leaves the field unchanged.
        if (!owner || !typed) return false;
        owner->*field = *typed;
        return true;
      });
}

template <typename Owner, typename T>
ReflectedMember ReflectedMember::Property(std::string name, std::function<T(const Owner&)> get,
                                          std::function<void(Owner&, T)> set) {
  Setter setter;
  // Wrapping an empty set would make CanWrite report true, so the setter stays empty unless there
  // is something to call.
  if (set) {
    setter = [set](const std::any& instance, const std::any& value) {
      Owner* owner = InstanceOf<Owner>(instance);
      const T* typed = std::any_cast<T>(&value);
      if (!owner || !typed) return false;
      set(*owner, *typed);
      return true;
    };
  }
  return ReflectedMember(
      std::move(name), Kind::Property, false, true,
      [get](const std::any& instance) -> std::any {
        Owner* owner = InstanceOf<Owner>(instance);
        return owner ? std::any(get(*owner)) : std::any();
      },
      std::move(setter));
}

template <typename T>
ReflectedMember ReflectedMember::Static(std::string name, Kind kind, bool isPublic, std::function<T()> get) {
  // The getter ignores its argument, so an empty std::any will do as the instance. With no setter
  // passed, the member is read-only.
  return ReflectedMember(std::move(name), kind, true, isPublic,
                         [get](const std::any&) -> std::any { return std::any(get()); });
}

}  // namespace ZorvGame::Core::Runtime::Reflection
