/*
 * Records component types by full name in one process-wide table, filled as each type object is
 * constructed, so Find knows a class only once its type exists.
 */
#include "engine/object/ComponentType.h"

#include <unordered_map>

#include "engine/log/Log.h"

namespace engine {

namespace {
std::unordered_map<std::string, const ComponentType*>& Registry() {
  static std::unordered_map<std::string, const ComponentType*> registry;
  return registry;
}
}  // namespace

ComponentType::ComponentType(std::string fullName, int executionOrder, HookFlags hooks)
    : fullName_(std::move(fullName)), executionOrder_(executionOrder), hooks_(hooks) {
  // The table keeps this address, so the object must outlive its use; on a duplicate name the
  // first stays.
  const auto [it, added] = Registry().emplace(fullName_, this);
  if (!added) Log::Error("Component class registered twice: " + fullName_);
}

const ComponentType* ComponentType::Find(const std::string& fullName) {
  const auto it = Registry().find(fullName);
  return it == Registry().end() ? nullptr : it->second;
}

}  // namespace engine
