/*
 * Composes a type's names and searches its members in the order they were added.
 */
#include "core/Runtime/Reflection/ReflectedType.h"

#include <utility>

namespace ZorvGame::Core::Runtime::Reflection {

ReflectedType::ReflectedType(std::string nameSpace, std::string name)
    : namespace_(std::move(nameSpace)), name_(std::move(name)) {}

std::string ReflectedType::FullName() const { return namespace_.empty() ? name_ : namespace_ + "." + name_; }

// Until an assembly takes the type in, the last part is empty and the result ends in ", ".
std::string ReflectedType::AssemblyQualifiedName() const { return FullName() + ", " + assemblyFullName_; }

ReflectedType& ReflectedType::Add(ReflectedMember member) {
  // May reallocate the vector, so pointers obtained from FindMember must not be kept across an
  // Add.
  members_.push_back(std::move(member));
  return *this;
}

const ReflectedMember* ReflectedType::FindMember(const std::string& name, ReflectedMember::Kind kind,
                                                 BindingFlags flags) const {
  // A namesake of another kind or refused by the flags is passed over, and the search goes on.
  for (const ReflectedMember& member : members_)
    if (member.Name() == name && member.GetKind() == kind && member.Matches(flags)) return &member;
  return nullptr;
}

}  // namespace ZorvGame::Core::Runtime::Reflection
