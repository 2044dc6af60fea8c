/*
 * Keeps templates and assets in separate maps by name. Templates are made by the world and held
 * here as plain pointers, while assets are owned.
 */
#include "engine/scene/Resources.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/object/World.h"

namespace engine {

Resources& Resources::Current() { return Engine::Current().resources(); }

GameObject* Resources::CreateTemplate(const std::string& name) {
  if (templates_.count(name) != 0) {
    Log::Error("A template named " + name + " is already registered");
    // A duplicate name gets the existing template, with whatever was already built on it.
    return templates_[name];
  }
  GameObject* root = world_.CreateTemplate(name);
  templates_[name] = root;
  return root;
}

GameObject* Resources::LoadTemplate(const std::string& name) const {
  const auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second;
}

void Resources::AddAsset(const std::string& name, std::unique_ptr<Object> asset) {
  if (!asset) return;
  asset->SetName(name);
  // Reusing a name destroys the earlier asset, so pointers Load gave out for it become invalid.
  assets_[name] = std::move(asset);
}

}  // namespace engine
