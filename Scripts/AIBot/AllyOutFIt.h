#pragma once

#include <vector>

#include "Scripts/Data/Enums/AvatarType.h"
#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

class ObjectPool;

// Gives a townsperson (ally, spectator, customer, shopper) one random outfit the
// first time it is set up, and keeps it for the object's life: shirt and pants
// on the body mesh, a hat, and a pooled backpack and face accessory attached at
// run time, which go back to their pools when the townsperson is destroyed.
class AllyOutFIt : public engine::Behaviour {
  ENGINE_BEHAVIOUR(AllyOutFIt, "AllyOutFIt")

 public:
  engine::Handle<engine::SkinnedMeshRenderer> skinMesh;
  // Indexed by HatType value; an entry may be missing.
  std::vector<engine::Handle<engine::GameObject>> Hats;
  // Where the pooled backpack and face accessory are attached.
  engine::Handle<engine::Transform> baloParent;
  engine::Handle<engine::Transform> faceParent;
  engine::Handle<engine::Material> maleDefaultShirtMaterial;
  engine::Handle<engine::Material> maleDefaultPantsMaterial;
  engine::Handle<engine::Material> femaleDefaultShirtMaterial;
  engine::Handle<engine::Material> femaleDefaultPantsMaterial;
  engine::Handle<engine::GameObject> spawnedBalo;
  engine::Handle<engine::GameObject> spawnedFace;
  // The game's catalogue, taken when the townsperson wakes.
  engine::Handle<ObjectPool> objectPool;
  bool isInitialized = false;

  void Awake() override;
  void OnDestroy() override;

  // Draws and puts on the outfit once per object; later calls do nothing.
  void SetInfo();
  void ChangeBody(::ShirtType shirt, ::PantsType pants, ::AvatarType avatar);
  // Only the drawn hat shows; a hat without its object shows none.
  void ActiveHat(::HatType hat);
  void SpawnBalo();
  void SpawnFace();
  // Give the accessories back to their pools.
  void ClearAllBalos();
  void ClearAllFaces();

 private:
  engine::GameObject* Attach(engine::GameObject* accessory, engine::Transform* parent) const;
  // Says once why no accessory can be taken.
  bool CanTake(const engine::Handle<engine::Transform>& parent, const char* what) const;
};
