/*
 * Keeps one navigation mesh for the loaded scene and moves the registered agents over it once a
 * frame. A mesh comes from a baked file or from the scene's colliders, and both ways end in Use,
 * which swaps it in and places the agents anew. Agents hold their own index into the list, so
 * leaving just nulls a slot, and Tidy later closes the gaps and renumbers.
 */
#include "engine/nav/NavSystem.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshGeometry.h"

namespace engine {

NavSystem* NavSystem::Find() { return Engine::Exists() ? &Engine::Current().System<NavSystem>() : nullptr; }

void NavSystem::OnSceneLoaded(int index) {
  // Frame and scene must both match, so loading the same scene again in a later frame makes a new
  // mesh.
  const bool madeEarly = madeEarly_ == std::make_pair(Engine::Current().time().frameCount, index);
  madeEarly_.reset();
  if (!madeEarly) MakeMesh(index);
}

void NavSystem::MakeMesh(int sceneIndex) {
  // Set before the work, so mesh() called from within it, or after it failed, does not start
  // another making.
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
  // A failed build leaves no mesh, while a failed Load keeps the present one.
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
  for (NavMeshAgent* agent : agents_)
    if (agent) agent->PlaceOnMesh();
}

// The slot is checked against the list, as an agent keeps it across engines.
bool NavSystem::Lists(const NavMeshAgent& agent) const {
  const auto slot = static_cast<std::size_t>(agent.navSlot_);
  return agent.navSlot_ >= 0 && slot < agents_.size() && agents_[slot] == &agent;
}

void NavSystem::Register(NavMeshAgent& agent) {
  if (Lists(agent)) return;
  // With 5 slots it takes 3 holes to tidy here. During a walk the indices must not shift, or
  // agents would be skipped.
  if (!walking_ && holes_ > agents_.size() / 2) Tidy();
  agent.navSlot_ = static_cast<int>(agents_.size());
  agents_.push_back(&agent);
}

void NavSystem::Unregister(NavMeshAgent& agent) {
  if (!Lists(agent)) return;
  agents_[static_cast<std::size_t>(agent.navSlot_)] = nullptr;
  agent.navSlot_ = -1;
  ++holes_;
}

void NavSystem::Tidy() {
  if (holes_ == 0) return;
  std::erase(agents_, nullptr);
  holes_ = 0;
  for (std::size_t i = 0; i < agents_.size(); ++i) agents_[i]->navSlot_ = static_cast<int>(i);
}

// Agents added during the walk start walking next frame.
void NavSystem::OnAfterUpdate() {
  const float deltaTime = Engine::Current().time().deltaTime;
  if (deltaTime <= 0.0f || walking_ || !mesh_) return;  // without a mesh no agent stands on one
  Tidy();
  walking_ = true;
  // Walked by index up to a fixed count, since registering during the walk can move the list's
  // storage; slots of agents that left meanwhile are null.
  const std::size_t count = agents_.size();
  for (std::size_t i = 0; i < count; ++i)
    if (NavMeshAgent* agent = agents_[i]) agent->Advance(*mesh_, deltaTime);
  walking_ = false;
}

}  // namespace engine
