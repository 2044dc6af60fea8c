#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/EngineSystem.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshAgent;

// The engine's navigation: the mesh of the loaded scene (baked from a file
// when one is given for it, otherwise built from the scene's colliders) and
// the agents walking on it, moved once a frame after Update.
class NavSystem : public EngineSystem {
 public:
  // The current engine's system, or null without an engine.
  static NavSystem* Find();

  void OnSceneLoaded(int index) override;
  // Builds, or loads the scene's baked file when one is set and good.
  void MakeMesh(int sceneIndex);
  void OnAfterUpdate() override;

  NavMeshBuildSettings& settings() { return settings_; }
  // A file baked by Save, used instead of building when that scene loads.
  void SetBakedFile(int sceneIndex, std::string path) { bakedFiles_[sceneIndex] = std::move(path); }
  // Builds the mesh from the live scene now; false when nothing walkable came out.
  bool Build();
  bool Load(const std::string& path);
  bool Save(const std::string& path);
  void Clear();
  // The mesh of the loaded scene. A system first asked for after its scene
  // loaded (the first agent came from a pool) makes the mesh then.
  const NavMeshData* mesh();

  void Register(NavMeshAgent& agent);
  void Unregister(NavMeshAgent& agent);

 private:
  void Use(std::unique_ptr<NavMeshData> mesh);
  bool Lists(const NavMeshAgent& agent) const;
  void Tidy();

  NavMeshBuildSettings settings_;
  std::map<int, std::string> bakedFiles_;
  std::unique_ptr<NavMeshData> mesh_;
  bool madeForScene_ = false;
  // Where a first agent made the mesh while its scene was being built, so
  // the load that follows does not make it twice.
  std::optional<std::pair<std::uint64_t, int>> madeEarly_;
  // In registration order. An agent removed leaves a null hole, closed before
  // the next walk, so neither a removal nor the walk copies or searches.
  std::vector<NavMeshAgent*> agents_;
  std::size_t holes_ = 0;
  bool walking_ = false;
};

}  // namespace engine
