#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Data/MaterialCollection.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/store/MemorySettingsStore.h"
#include "support/EngineFixture.h"

// A town with a store, a game manager and a material collection that holds a
// shirt and pants of the collection and the collection's GirlDefault of each,
// for dressing small bodies built in the test.
class OutfitTown : public enginetest::EngineTest {
 protected:
  using Objects = std::vector<engine::Handle<engine::GameObject>>;

  OutfitTown() {
    engine::SettingsStore::SetCurrent(&store);
    collection.shirts = {{ShirtType::BlueFlyShirt, &blueFlyShirt}, {ShirtType::GirlDefault, &girlShirt}};
    collection.pants = {{PantsType::JeanScratch, &jeanPants}, {PantsType::GirlDefault, &girlPants}};
  }
  ~OutfitTown() override { engine::SettingsStore::SetCurrent(nullptr); }

  GameManager* WakeManager() {
    engine::World::Batch batch(world());
    auto* manager = world().CreateObject("GameManager")->AddComponent<GameManager>();
    manager->MaterialCollection = &collection;
    manager->Pool = &pool;
    manager->rawHouseData = &houses;
    return manager;
  }

  // A body mesh child of owner with slots materials: skin, the male defaults, shoes, cut to slots.
  engine::SkinnedMeshRenderer* Body(engine::GameObject& owner, std::size_t slots = 4) {
    auto* mesh = world().CreateObject("Body", owner.transform())->AddComponent<engine::SkinnedMeshRenderer>();
    std::vector<engine::Material*> materials{&skin, &malePants, &maleShirt, &shoes};
    materials.resize(slots);
    mesh->SetSharedMaterials(materials);
    return mesh;
  }

  // count hidden children named prefix + index; the indices in missing are left empty.
  Objects Pieces(engine::GameObject& owner, const std::string& prefix, int count, std::set<int> missing = {}) {
    Objects pieces;
    for (int i = 0; i < count; ++i) {
      if (missing.count(i)) {
        pieces.emplace_back();
        continue;
      }
      engine::GameObject* piece = world().CreateObject(prefix + std::to_string(i), owner.transform());
      piece->SetActive(false);
      pieces.emplace_back(piece);
    }
    return pieces;
  }

  // The indices of the pieces that show.
  static std::vector<int> Shown(const Objects& pieces) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i] && pieces[i]->activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }

  static engine::Material* Shirt(const engine::SkinnedMeshRenderer* body) { return body->sharedMaterials()[2]; }
  static engine::Material* Pants(const engine::SkinnedMeshRenderer* body) { return body->sharedMaterials()[1]; }

  engine::MemorySettingsStore store;
  engine::Material skin, shoes;
  engine::Material maleShirt, malePants, femaleShirt, femalePants;
  engine::Material blueFlyShirt, girlShirt, jeanPants, girlPants;
  MaterialCollection collection;
  ObjectPool pool;
  RawHouseData houses;
};
