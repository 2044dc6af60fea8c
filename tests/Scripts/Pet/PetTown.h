#pragma once

#include <array>
#include <string>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/PetScaleData.h"
#include "Scripts/Data/Tables/RawPetDataData.h"
#include "Scripts/Pet/Pet.h"
#include "scenes/PetPrefabs.h"
#include "support/SmallTown.h"

namespace pet_test {

// Where the avatar's pets wander: 2 m out on the four sides of it.
constexpr std::array<engine::Vector3, 4> kWanderPoints{{{2, 0, 0}, {0, 0, 2}, {-2, 0, 0}, {0, 0, -2}}};

// The small town with the pet templates in the pool and the avatar facing +z with its
// wander points; the dragon's table scale is 0.8, the other pets have no row.
class PetTown : public enginetest::SmallTown {
 protected:
  PetTown() {
    RawPetData dragon;
    dragon.PetType = PetType::CelestialDragon;
    dragon.x = dragon.y = dragon.z = 0.8f;
    table.rawPetDatas = {dragon};
    scales.rawPetDataData = &table;
    gameManager->PetScaleData = &scales;
    PetPrefabs::Register(engine.resources(), layout, pool);
    for (std::size_t i = 0; i < kWanderPoints.size(); ++i) {
      engine::GameObject* point = world().CreateObject("PetPoint" + std::to_string(i + 1), player->transform());
      point->transform()->SetLocalPosition(kWanderPoints[i]);
      player->posRandomForPetMove.emplace_back(point->transform());
    }
    Frames(12);   // past the avatar's own set-up, which would send back the pets a test brings
    log.Clear();  // what a town without its tables says at start
  }

  // A pet out of the pool beside the avatar, as the shop brings one.
  Pet* Bring(PetType type, engine::Vector3 at) {
    Pet* pet = pool.InstantiatePet(type, at);
    player->AddPet(pet);
    return pet;
  }
  // The avatar walks for a frame, so that its pets have seen it move, then stands.
  void WalkOneFrame() {
    player->isMoving = true;
    Frame();
    player->isMoving = false;
  }
  static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.0f, v.z}; }
  static float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3::Distance(Flat(a), Flat(b));
  }

  TownLayout layout;
  RawPetDataData table;
  PetScaleData scales;
};

}  // namespace pet_test
