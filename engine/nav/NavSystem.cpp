#include "engine/nav/NavSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

NavSystem* NavSystem::Find() { return Engine::Exists() ? &Engine::Current().System<NavSystem>() : nullptr; }

void NavSystem::OnSceneLoaded(int index) {
  const bool madeEarly = madeEarly_ == std::make_pair(Engine::Current().time().frameCount, index);
  madeEarly_.reset();
  if (!madeEarly) MakeMesh(index);
}

void NavSystem::MakeMesh(int sceneIndex) {
  madeForScene_ = true;
  if (auto baked = bakedFiles_.find(sceneIndex); baked != bakedFiles_.end() && Load(baked->second)) return;
  Build();
}

const NavMeshData* NavSystem::mesh() {
  if (!madeForScene_ && Engine::Exists()) {
    const int scene = Engine::Current().scenes().activeSceneIndex();
    madeEarly_ = std::make_pair(Engine::Current().time().frameCount, scene);
    MakeMesh(scene);
  }
  return mesh_.get();
}

bool NavSystem::Build() {
  madeForScene_ = true;
  std::vector<unsigned char> tile = NavMeshBuilder::Build(NavMeshGeometry::FromScene(settings_), settings_);
  Use(tile.empty() ? nullptr : NavMeshData::FromTile(std::move(tile)));
  return mesh_ != nullptr;
}

bool NavSystem::Load(const std::string& path) {
  std::unique_ptr<NavMeshData> loaded = NavMeshData::Load(path);
  if (!loaded) return false;
  madeForScene_ = true;
  Use(std::move(loaded));
  return true;
}

bool NavSystem::Save(const std::string& path) {
  if (!mesh()) {
    Log::WarningF("There is no navigation mesh to save to {0}", path);
    return false;
  }
  return mesh_->Save(path);
}

void NavSystem::Clear() {
  madeForScene_ = true;
  Use(nullptr);
}

void NavSystem::Use(std::unique_ptr<NavMeshData> mesh) {
  mesh_ = std::move(mesh);
  for (NavMeshAgent* agent : agents_) agent->PlaceOnMesh();
}

void NavSystem::Register(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.push_back(&agent);
}

void NavSystem::Unregister(NavMeshAgent& agent) { std::erase(agents_, &agent); }

void NavSystem::OnAfterUpdate() {
  const float deltaTime = Engine::Current().time().deltaTime;
  if (deltaTime <= 0.0f) return;
  // An agent's own callbacks may not add or remove agents, but a copy keeps
  // the walk safe should a later change let them.
  const std::vector<NavMeshAgent*> walking = agents_;
  for (NavMeshAgent* agent : walking)
    if (std::find(agents_.begin(), agents_.end(), agent) != agents_.end()) agent->Advance(deltaTime);
}

}  // namespace engine
