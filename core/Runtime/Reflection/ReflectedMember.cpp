/*
 * Stores a member's description with its accessors, and decides whether a lookup's flags admit it.
 */
#include "core/Runtime/Reflection/ReflectedMember.h"

#include <utility>

namespace ZorvGame::Core::Runtime::Reflection {

ReflectedMember::ReflectedMember(std::string name, Kind kind, bool isStatic, bool isPublic, Getter getter,
                                 Setter setter)
    : name_(std::move(name)),
      kind_(kind),
      isStatic_(isStatic),
      isPublic_(isPublic),
      getter_(std::move(getter)),
      setter_(std::move(setter)) {}

bool ReflectedMember::Matches(BindingFlags flags) const {
  // Scope and access must both pass: a public instance member needs 4 and 16, so 20 admits it but
  // 4 alone does not.
  const bool scope = HasFlag(flags, isStatic_ ? BindingFlags::Static : BindingFlags::Instance);
  const bool access = HasFlag(flags, isPublic_ ? BindingFlags::Public : BindingFlags::NonPublic);
  return scope && access;
}

}  // namespace ZorvGame::Core::Runtime::Reflection
