#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "core/Runtime/Reflection/BindingFlags.h"
#include "core/Runtime/Reflection/ReflectedAssembly.h"
#include "core/Runtime/Reflection/ReflectedType.h"

namespace ZorvGame::Core::Runtime::Utils {

// Finds types by name among the program's registered modules, lists a
// module's namespaces, and reads or writes members of a class's static single
// instance by name. Type and namespace answers are cached.
class ReflectionUtils {
 public:
  using Type = std::shared_ptr<const Reflection::ReflectedType>;
  using Assembly = std::shared_ptr<const Reflection::ReflectedAssembly>;
  using BindingFlags = Reflection::BindingFlags;

  // The short name of the framework's own module.
  static constexpr const char* kCoreAssemblyName = "ZorvGame.Core.Runtime";

  static std::vector<Assembly> GetAllAssemblies();
  static Type GetTypeByQualifiedName(const std::string& name);
  static std::string GetQualifiedName(const std::string& name, const std::string& nameSpace);
  static Type GetType(const std::string& name, const std::string& nameSpace);
  static std::vector<std::string> GetNameSpaces(const Assembly& assembly);

  static std::any GetSingletonInstance(const Type& type, const std::string& singletonName, bool singletonIsProperty,
                                       BindingFlags flags);
  static std::any GetSingletonProperty(const Type& type, const std::string& singletonName,
                                       const std::string& propertyName, bool singletonIsProperty,
                                       BindingFlags singletonFlags);
  static std::any GetSingletonField(const Type& type, const std::string& singletonName, const std::string& fieldName,
                                    bool singletonIsProperty, BindingFlags singletonFlags);
  // False when the instance or the member is missing, or the member cannot
  // take the value (read-only, or of another type).
  static bool SetSingletonProperty(const Type& type, const std::string& singletonName,
                                   const std::string& propertyName, const std::any& value, bool singletonIsProperty,
                                   BindingFlags singletonFlags);
  static bool SetSingletonField(const Type& type, const std::string& singletonName, const std::string& fieldName,
                                const std::any& value, bool singletonIsProperty, BindingFlags singletonFlags);

  static void PrintManifestResources();

  // Forgets the caches and the modules read so far.
  static void Reset();

 private:
  static const std::vector<Assembly>& Assemblies();
  static Type FindFirst(const std::string& name, const std::string& nameSpace);
  static std::any GetMember(const Type& type, const std::string& singletonName, const std::string& memberName,
                            bool isProperty, bool singletonIsProperty, BindingFlags singletonFlags);
  static bool SetMember(const Type& type, const std::string& singletonName, const std::string& memberName,
                        bool isProperty, const std::any& value, bool singletonIsProperty, BindingFlags singletonFlags);
};

}  // namespace ZorvGame::Core::Runtime::Utils
