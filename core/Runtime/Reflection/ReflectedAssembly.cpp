/*
 * Builds up one assembly's types and resources; each type becomes shared and const as it is added.
 */
#include "core/Runtime/Reflection/ReflectedAssembly.h"

#include <utility>

namespace ZorvGame::Core::Runtime::Reflection {

ReflectedAssembly::ReflectedAssembly(std::string fullName) : fullName_(std::move(fullName)) {}

// Without a comma, find gives npos and substr returns the whole name.
std::string ReflectedAssembly::ShortName() const { return fullName_.substr(0, fullName_.find(',')); }

ReflectedAssembly& ReflectedAssembly::AddType(ReflectedType type) {
  // Stamped before the move below, since the stored type is const afterwards.
  type.assemblyFullName_ = fullName_;
  types_.push_back(std::make_shared<const ReflectedType>(std::move(type)));
  return *this;
}

ReflectedAssembly& ReflectedAssembly::AddResource(std::string name) {
  resources_.push_back(std::move(name));
  return *this;
}

std::shared_ptr<const ReflectedType> ReflectedAssembly::FindType(const std::string& fullName) const {
  for (const auto& type : types_)
    if (type->FullName() == fullName) return type;
  return nullptr;
}

}  // namespace ZorvGame::Core::Runtime::Reflection
