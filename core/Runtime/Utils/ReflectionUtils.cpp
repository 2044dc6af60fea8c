/*
 * Type and namespace lookups share one static State, which fills as they are used and lasts until
 * Reset. GetTypeByQualifiedName composes full names and asks the registry for them, while GetType
 * and GetQualifiedName scan the modules' types through FindFirst. The singleton accessors keep no
 * state: they pass a property-or-field flag to GetMember or SetMember, which fetch the static
 * instance first and then reach the named member on it. Modules registered after the first
 * non-empty reading become visible to the type searches only after Reset.
 */
#include "core/Runtime/Utils/ReflectionUtils.h"

#include <algorithm>
#include <map>

#include "core/Runtime/Reflection/AssemblyRegistry.h"
#include "engine/log/Log.h"

namespace ZorvGame::Core::Runtime::Utils {

using Reflection::AssemblyRegistry;
using Reflection::ReflectedMember;

namespace {

// The maps and the module list hold shared pointers, so cached types and modules stay alive until
// Reset.
struct State {
  // Full module names without duplicates, in the order first seen, which is also the order of the
  // search.
  std::vector<std::string> AssemblyNames;
  // Keyed by the name as asked for, or by the assembly-qualified name when GetType filled the
  // entry. Null is never stored, so a failed search runs again on the next call.
  std::map<std::string, ReflectionUtils::Type> TypeCache;
  std::map<ReflectionUtils::Assembly, std::vector<std::string>> NameSpaceCache;
  std::vector<ReflectionUtils::Assembly> Assemblies;
};

// Built on first use, which avoids depending on the initialization order of other statics. Access
// takes no lock, so callers must not use the caches from several threads at once.
State& Cached() {
  static State state;
  return state;
}

// Applied to the member being read or written; the caller's flags govern just the search for the
// singleton itself.
constexpr Reflection::BindingFlags kMemberFlags =
    Reflection::BindingFlags::Public | Reflection::BindingFlags::Instance | Reflection::BindingFlags::Static;

ReflectedMember::Kind KindOf(bool isProperty) {
  return isProperty ? ReflectedMember::Kind::Property : ReflectedMember::Kind::Field;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

std::vector<ReflectionUtils::Assembly> ReflectionUtils::GetAllAssemblies() { return AssemblyRegistry::Loaded(); }

// Read once, and again whenever the last reading found none.
const std::vector<ReflectionUtils::Assembly>& ReflectionUtils::Assemblies() {
  std::vector<Assembly>& assemblies = Cached().Assemblies;
  if (assemblies.empty()) assemblies = GetAllAssemblies();
  return assemblies;
}

// Tries the name as given in all modules before trying it with a module's short name as namespace,
// so an exact match in a later module wins over a prefixed match in an earlier one.
ReflectionUtils::Type ReflectionUtils::GetTypeByQualifiedName(const std::string& name) {
  State& state = Cached();
  if (const auto hit = state.TypeCache.find(name); hit != state.TypeCache.end()) return hit->second;
  for (const Assembly& assembly : Assemblies()) {
    if (std::find(state.AssemblyNames.begin(), state.AssemblyNames.end(), assembly->FullName()) ==
        state.AssemblyNames.end())
      state.AssemblyNames.push_back(assembly->FullName());
  }
  // Logs a registry error and hands the lookup back. The callers below treat an error as the end
  // of the whole search, whereas a null type without an error just moves on to the next module.
  auto lookUp = [&name](const std::string& qualified) {
    const AssemblyRegistry::TypeLookup lookup = AssemblyRegistry::GetType(qualified);
    if (!lookup.error.empty())
      engine::Log::Error(fmt::format(
                             "QReflection - Get Type by Qualified Name : Can't find the type - {0} - with the exception.",
                             name) +
                         lookup.error);
    return lookup;
  };
  for (const std::string& assemblyName : state.AssemblyNames) {
    const auto lookup = lookUp(name + "," + assemblyName);
    if (!lookup.error.empty()) return nullptr;
    if (lookup.type) return state.TypeCache[name] = lookup.type;
  }
  for (const std::string& assemblyName : state.AssemblyNames) {
    // Takes the text before the first comma, or the whole name if there is none. For a module
    // "Game, Version=1" and the name "Pet", the registry is asked for "Game.Pet,Game, Version=1".
    const std::string shortName = assemblyName.substr(0, assemblyName.find(','));
    const auto lookup = lookUp(shortName + "." + name + "," + assemblyName);
    if (!lookup.error.empty()) return nullptr;
    if (lookup.type) return state.TypeCache[name] = lookup.type;
  }
  return nullptr;
}

// Returns the first match in module order, then type order. Both arguments are matched as
// substrings of the assembly-qualified name, so "Pet" also fits "Game.PetShop", and an empty
// nameSpace fits every type.
ReflectionUtils::Type ReflectionUtils::FindFirst(const std::string& name, const std::string& nameSpace) {
  for (const Assembly& assembly : Assemblies())
    for (const Type& type : assembly->Types()) {
      const std::string qualified = type->AssemblyQualifiedName();
      if (Contains(qualified, name) && Contains(qualified, nameSpace)) return type;
    }
  return nullptr;
}

std::string ReflectionUtils::GetQualifiedName(const std::string& name, const std::string& nameSpace) {
  const Type type = FindFirst(name, nameSpace);
  return type ? type->AssemblyQualifiedName() : "";
}

ReflectionUtils::Type ReflectionUtils::GetType(const std::string& name, const std::string& nameSpace) {
  const Type type = FindFirst(name, nameSpace);
  // The scan above runs on each call; this entry serves later GetTypeByQualifiedName calls that
  // pass the full qualified name. An entry already there is kept.
  if (type) Cached().TypeCache.try_emplace(type->AssemblyQualifiedName(), type);
  return type;
}

std::vector<std::string> ReflectionUtils::GetNameSpaces(const Assembly& assembly) {
  if (!assembly) return {};
  auto& cache = Cached().NameSpaceCache;
  // The key is the module's pointer, so two module objects with equal names have separate entries.
  if (const auto hit = cache.find(assembly); hit != cache.end()) return hit->second;
  std::vector<std::string> names;
  // Keeps each namespace once, in the order its first type appears.
  for (const Type& type : assembly->Types())
    if (std::find(names.begin(), names.end(), type->Namespace()) == names.end()) names.push_back(type->Namespace());
  return cache[assembly] = names;
}

std::any ReflectionUtils::GetSingletonInstance(const Type& type, const std::string& singletonName,
                                               bool singletonIsProperty, BindingFlags flags) {
  if (!type) return {};
  const ReflectedMember* member = type->FindMember(singletonName, KindOf(singletonIsProperty), flags);
  // The empty any stands for "no object", since the singleton is read as a static member. A
  // missing member also gives an empty any, so callers can't tell it from an empty value.
  return member ? member->GetValue(std::any()) : std::any();
}

std::any ReflectionUtils::GetMember(const Type& type, const std::string& singletonName, const std::string& memberName,
                                    bool isProperty, bool singletonIsProperty, BindingFlags singletonFlags) {
  const std::any instance = GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags);
  // This also covers a null type, for which GetSingletonInstance returns empty, so the dereference
  // below is never reached with one.
  if (!instance.has_value()) return {};
  // The member is looked up on the type passed in, not on the dynamic type of the instance.
  const ReflectedMember* member = type->FindMember(memberName, KindOf(isProperty), kMemberFlags);
  return member ? member->GetValue(instance) : std::any();
}

bool ReflectionUtils::SetMember(const Type& type, const std::string& singletonName, const std::string& memberName,
                                bool isProperty, const std::any& value, bool singletonIsProperty,
                                BindingFlags singletonFlags) {
  const std::any instance = GetSingletonInstance(type, singletonName, singletonIsProperty, singletonFlags);
  if (!instance.has_value()) return false;
  const ReflectedMember* member = type->FindMember(memberName, KindOf(isProperty), kMemberFlags);
  // A missing instance or member returns false silently; a warning is logged just when the member
  // exists but refuses the value.
  if (!member) return false;
  if (member->SetValue(instance, value)) return true;
  engine::Log::WarningF("ReflectionUtils: {0}.{1} can't take the given value.", type->FullName(), memberName);
  return false;
}

std::any ReflectionUtils::GetSingletonProperty(const Type& type, const std::string& singletonName,
                                               const std::string& propertyName, bool singletonIsProperty,
                                               BindingFlags singletonFlags) {
  return GetMember(type, singletonName, propertyName, true, singletonIsProperty, singletonFlags);
}

std::any ReflectionUtils::GetSingletonField(const Type& type, const std::string& singletonName,
                                            const std::string& fieldName, bool singletonIsProperty,
                                            BindingFlags singletonFlags) {
  return GetMember(type, singletonName, fieldName, false, singletonIsProperty, singletonFlags);
}

bool ReflectionUtils::SetSingletonProperty(const Type& type, const std::string& singletonName,
                                           const std::string& propertyName, const std::any& value,
                                           bool singletonIsProperty, BindingFlags singletonFlags) {
  return SetMember(type, singletonName, propertyName, true, value, singletonIsProperty, singletonFlags);
}

bool ReflectionUtils::SetSingletonField(const Type& type, const std::string& singletonName,
                                        const std::string& fieldName, const std::any& value,
                                        bool singletonIsProperty, BindingFlags singletonFlags) {
  return SetMember(type, singletonName, fieldName, false, value, singletonIsProperty, singletonFlags);
}

void ReflectionUtils::PrintManifestResources() {
  // Reads the registry directly, so it neither fills nor depends on the cached module list.
  for (const Assembly& assembly : AssemblyRegistry::Loaded()) {
    if (assembly->ShortName() != kCoreAssemblyName) continue;
    for (const std::string& resource : assembly->ResourceNames()) engine::Log::Info(resource);
    // Stops after the first module with the core name, even if it has no resources.
    return;
  }
}

// Replaces all four containers at once, so it must not be called from inside a loop over
// Assemblies().
void ReflectionUtils::Reset() { Cached() = State{}; }

}  // namespace ZorvGame::Core::Runtime::Utils
