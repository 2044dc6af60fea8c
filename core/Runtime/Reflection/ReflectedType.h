#pragma once

#include <string>
#include <vector>

#include "core/Runtime/Reflection/BindingFlags.h"
#include "core/Runtime/Reflection/ReflectedMember.h"

namespace ZorvGame::Core::Runtime::Reflection {

// A class as the registry knows it: its namespace, name and members. Its
// assembly is set when an assembly takes it in.
class ReflectedType {
 public:
  ReflectedType(std::string nameSpace, std::string name);

  const std::string& Namespace() const { return namespace_; }
  const std::string& Name() const { return name_; }
  // Namespace.Name, or Name in the global namespace.
  std::string FullName() const;
  // "Namespace.Name, <assembly full name>".
  std::string AssemblyQualifiedName() const;
  const std::string& AssemblyFullName() const { return assemblyFullName_; }

  ReflectedType& Add(ReflectedMember member);
  // The first member of that name and kind that the flags admit, or null.
  const ReflectedMember* FindMember(const std::string& name, ReflectedMember::Kind kind, BindingFlags flags) const;

 private:
  friend class ReflectedAssembly;

  std::string namespace_;
  std::string name_;
  std::string assemblyFullName_;
  std::vector<ReflectedMember> members_;
};

}  // namespace ZorvGame::Core::Runtime::Reflection
