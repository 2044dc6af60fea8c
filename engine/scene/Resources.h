#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Object.h"

namespace engine {

class World;

// Named templates (scene objects kept outside every scene, copied by
// Instantiate) and named data assets, loaded by name.
class Resources {
 public:
  explicit Resources(World& world) : world_(world) {}

  static Resources& Current();

  // A new empty template under this name; build it like a scene object.
  GameObject* CreateTemplate(const std::string& name);
  GameObject* LoadTemplate(const std::string& name) const;

  void AddAsset(const std::string& name, std::unique_ptr<Object> asset);
  template <typename T>
  T* Load(const std::string& name) const {
    const auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : dynamic_cast<T*>(it->second.get());
  }

 private:
  World& world_;
  std::map<std::string, GameObject*> templates_;
  std::map<std::string, std::unique_ptr<Object>> assets_;
};

}  // namespace engine
