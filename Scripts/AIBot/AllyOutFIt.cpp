/*
 * Draws a shirt, pants, body and hat at random, applies them to the mesh and the hat objects, then
 * borrows a backpack and a face accessory from the pool. SetInfo runs the whole sequence and
 * relies on Awake having stored the pool; without one, the clothes and hat still go on and the
 * accessories are skipped with a warning. The spawn methods and OnDestroy share the same clearing
 * methods.
 */
#include "Scripts/AIBot/AllyOutFIt.h"

#include <cstddef>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/OutfitSlots.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace {

// A value drawn uniformly over every value of the enum. Draws one number.
template <GameEnum E>
E Draw() {
  // The draw picks a position in the entry table instead of casting a number to the enum, so gaps
  // in the enum's values do no harm.
  const int index = engine::Random::Range(0, static_cast<int>(EnumTraits<E>::Count()));
  return EnumTraits<E>::Entries()[static_cast<std::size_t>(index)].value;
}

// An accessory that is being destroyed with its wearer needs no return.
bool Wearing(const engine::Handle<engine::GameObject>& accessory) {
  return accessory && !accessory->IsPendingDestroy();
}

}  // namespace

void AllyOutFIt::Awake() {
  GameManager* manager = GameManager::Instance();
  objectPool = manager ? manager->Pool.Get() : nullptr;
}

void AllyOutFIt::OnDestroy() {
  ClearAllBalos();
  ClearAllFaces();
}

void AllyOutFIt::SetInfo() {
  if (isInitialized) return;
  // Set before the drawing, so an accessory that could not be taken is not tried again by a later
  // call.
  isInitialized = true;
  // Separate statements fix the order in which random numbers are used up; as arguments of one
  // call, their order would be unspecified.
  const ::ShirtType shirt = Draw<::ShirtType>();
  const ::PantsType pants = Draw<::PantsType>();
  const ::AvatarType avatar = Draw<::AvatarType>();
  const ::HatType hat = Draw<::HatType>();
  ChangeBody(shirt, pants, avatar);
  ActiveHat(hat);
  SpawnBalo();
  SpawnFace();
}

// Default is the drawn body's own; unlike the avatar's, GirlDefault is a collection entry like any other.
void AllyOutFIt::ChangeBody(::ShirtType shirt, ::PantsType pants, ::AvatarType avatar) {
  // Every avatar value other than Female gets the male defaults.
  const bool female = avatar == ::AvatarType::Female;
  engine::Material* bodyShirt = (female ? femaleDefaultShirtMaterial : maleDefaultShirtMaterial).Get();
  engine::Material* bodyPants = (female ? femaleDefaultPantsMaterial : maleDefaultPantsMaterial).Get();
  OutfitSlots::Dress(skinMesh.Get(), pants == ::PantsType::Default ? bodyPants : OutfitSlots::Pants(pants, bodyPants),
                     shirt == ::ShirtType::Default ? bodyShirt : OutfitSlots::Shirt(shirt, bodyShirt));
}

void AllyOutFIt::ActiveHat(::HatType hat) {
  // Hiding the whole list first keeps a repeated call from leaving two hats showing.
  OutfitSlots::HideAll(Hats);
  OutfitSlots::SetShown(Hats, EnumTraits<::HatType>::ToNumber(hat), true);
}

bool AllyOutFIt::CanTake(const engine::Handle<engine::Transform>& parent, const char* what) const {
  // Callers dereference both the pool and the parent right after a true result, so both are tested
  // here.
  if (!objectPool) {
    engine::Log::WarningF("AllyOutFIt {0}: no ObjectPool; no {1} worn", gameObject()->Name(), what);
    return false;
  }
  if (!parent) {
    engine::Log::WarningF("AllyOutFIt {0}: no attachment point for the {1}; none worn", gameObject()->Name(), what);
    return false;
  }
  return true;
}

engine::GameObject* AllyOutFIt::Attach(engine::GameObject* accessory, engine::Transform* parent) const {
  // A null accessory passes straight through, which leaves the caller's spawned handle empty.
  if (!accessory) return nullptr;
  engine::Transform* transform = accessory->transform();
  transform->SetParent(parent, false);
  transform->SetLocalPosition(engine::Vector3::Zero());
  transform->SetLocalRotation(engine::Quaternion::Identity());
  return accessory;
}

void AllyOutFIt::SpawnBalo() {
  // The old backpack goes back before its handle is overwritten, even if no new one can be taken
  // afterwards.
  ClearAllBalos();
  if (!CanTake(baloParent, "backpack")) return;
  spawnedBalo = Attach(objectPool->InstantiateBalo(baloParent->position()), baloParent.Get());
}

void AllyOutFIt::SpawnFace() {
  ClearAllFaces();
  if (!CanTake(faceParent, "face accessory")) return;
  spawnedFace = Attach(objectPool->InstantiateFace(faceParent->position()), faceParent.Get());
}

void AllyOutFIt::ClearAllBalos() {
  if (Wearing(spawnedBalo) && objectPool) objectPool->DestroyBalo(spawnedBalo.Get());
  spawnedBalo.Reset();
}

void AllyOutFIt::ClearAllFaces() {
  if (Wearing(spawnedFace) && objectPool) objectPool->DestroyFace(spawnedFace.Get());
  spawnedFace.Reset();
}
