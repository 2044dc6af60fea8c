#pragma once

#include "Scripts/Data/Content/GameContent.h"
#include "Scripts/Data/Content/ProblemList.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "engine/nav/NavMeshData.h"

// What the town layout must hold for the tables and the scene: unique names,
// every referenced name present, known layers and tags, the places and counts
// the mission tables ask for, and every marker on the ground, inside the
// border and reachable on foot from the player spawn.
class TownLayoutChecks {
 public:
  // Metres a marker may lie from the ground's top or from the mesh, and a walk may end short of it.
  static constexpr float kNearEnough = 0.5f;

  // Walks on the baked mesh when there is one, else on one built from the layout.
  static void Check(const TownLayout& layout, const GameContent& tables, const engine::NavMeshData* baked,
                    ProblemList& problems);

 private:
  // Unique names, sizes above zero.
  static void CheckPieces(const TownLayout& layout, ProblemList& problems);
  static void CheckLayers(const TownLayout& layout, ProblemList& problems);
  static void CheckReferences(const TownLayout& layout, ProblemList& problems);
  static void CheckJobPlaces(const TownLayout& layout, const GameContent& tables, ProblemList& problems);
  static void CheckTownPlaces(const TownLayout& layout, const GameContent& tables, ProblemList& problems);
  static void CheckOnGround(const TownLayout& layout, ProblemList& problems);
  static void CheckReachable(const TownLayout& layout, const engine::NavMeshData& mesh, ProblemList& problems);
};
