#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Runtime/Reflection/ReflectedType.h"

namespace ZorvGame::Core::Runtime::Reflection {

// A module of the program standing in for a loaded assembly: a full name
// ("Short.Name, Version=..., Culture=..., PublicKeyToken=..."), its types in
// order and the names of the resources embedded in it.
class ReflectedAssembly {
 public:
  explicit ReflectedAssembly(std::string fullName);

  const std::string& FullName() const { return fullName_; }
  // The full name up to its first comma.
  std::string ShortName() const;

  ReflectedAssembly& AddType(ReflectedType type);
  ReflectedAssembly& AddResource(std::string name);

  const std::vector<std::shared_ptr<const ReflectedType>>& Types() const { return types_; }
  const std::vector<std::string>& ResourceNames() const { return resources_; }
  std::shared_ptr<const ReflectedType> FindType(const std::string& fullName) const;

 private:
  std::string fullName_;
  std::vector<std::shared_ptr<const ReflectedType>> types_;
  std::vector<std::string> resources_;
};

}  // namespace ZorvGame::Core::Runtime::Reflection
