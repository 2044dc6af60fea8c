/*
 * Keeps one process-wide list of assemblies and resolves a qualified type name against it. A
 * lookup splits the text at its first comma, trims spaces from both halves, picks an assembly by
 * the second half and asks it for the first.
 */
#include "core/Runtime/Reflection/AssemblyRegistry.h"

#include <utility>

namespace ZorvGame::Core::Runtime::Reflection {

namespace {

// Built on first use, so a registration made during another file's static initialisation still
// finds a constructed list.
std::vector<std::shared_ptr<const ReflectedAssembly>>& Assemblies() {
  static std::vector<std::shared_ptr<const ReflectedAssembly>> assemblies;
  return assemblies;
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Names(const ReflectedAssembly& assembly, const std::string& name) {
  return assembly.FullName() == name || assembly.ShortName() == name;
}

}  // namespace

void AssemblyRegistry::Register(std::shared_ptr<const ReflectedAssembly> assembly) {
  if (assembly) Assemblies().push_back(std::move(assembly));
}

const std::vector<std::shared_ptr<const ReflectedAssembly>>& AssemblyRegistry::Loaded() { return Assemblies(); }

void AssemblyRegistry::Clear() { Assemblies().clear(); }

AssemblyRegistry::TypeLookup AssemblyRegistry::GetType(const std::string& qualifiedName) {
  const std::size_t comma = qualifiedName.find(',');
  const std::string typeName = Trim(qualifiedName.substr(0, comma));
  if (typeName.empty()) return {nullptr, "The type name is empty."};
  if (comma == std::string::npos) return {nullptr, ""};
  // Later commas stay in this half: "N.T, Lib, Version=1" gives "N.T" and "Lib, Version=1".
  const std::string assemblyName = Trim(qualifiedName.substr(comma + 1));
  // The first matching assembly settles the lookup, even when it lacks the type.
  for (const auto& assembly : Assemblies())
    if (Names(*assembly, assemblyName)) return {assembly->FindType(typeName), ""};
  return {nullptr, ""};
}

}  // namespace ZorvGame::Core::Runtime::Reflection
