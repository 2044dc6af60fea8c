/*
 * Hands out the town's objects from pools and takes them back. A taking method finds a template,
 * by its own field, at random or by enum number, and Take draws a copy from that template's pool.
 * The matching Destroy method must name the same template again, because the template decides
 * which pool Give returns the copy to. Objects from a random template therefore carry a reference
 * to it, as allies do. Map pick-ups and projectiles are taken through a pool too, but end by being
 * destroyed.
 */
#include "Scripts/Data/ObjectPool.h"

#include "Scripts/Jobs/Driver/BotCustomer.h"

#include <string>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/BaloReference.h"
#include "Scripts/AIBot/FaceReference.h"
#include "Scripts/Car/Car.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Jobs/Dancer/BotDancer.h"
#include "Scripts/Jobs/Dancer/NoteObject.h"
#include "Scripts/Jobs/Driver/BotCustomer.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/ProjectTile.h"
#include "core/Runtime/FastPool/FastPool.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/random/Random.h"
#include "jobs/cashier/BotCashier.h"
#include "town/minievents/Chest.h"
#include "town/minievents/Snow.h"
#include "town/minievents/Trash.h"
#include "town/minievents/Water.h"
#include "town/pickups/BaloRewardController.h"
#include "town/pickups/FaceRewardController.h"
#include "town/pickups/GunRewardController.h"
#include "town/pickups/PetRewardController.h"

using ZorvGame::Core::Runtime::Pool::FastPool;
using ZorvGame::Core::Runtime::Pool::FastPoolManager;

namespace {

// The table scale of a pet, or (1, 1, 1) when the game manager has no scale map.
engine::Vector3 PetScale(PetType petType) {
  GameManager* manager = GameManager::Instance();
  // Covers a missing game manager as well as a missing table; the pet is still handed out either
  // way.
  if (manager && manager->PetScaleData) return manager->PetScaleData->GetScale(petType);
  engine::Log::Warning("No PetScaleData to scale the pet; it keeps (1, 1, 1)");
  return engine::Vector3::One();
}

}  // namespace

template <typename T>
T* ObjectPool::Take(T* prefab, Vector3 position, Quaternion rotation) {
  // The cast makes the lookup use a Component pointer, just as Give does, so both ask for the pool
  // in the same way.
  FastPool* pool = FastPoolManager::GetPool(static_cast<engine::Component*>(prefab), true);
  return pool ? pool->FastInstantiate<T>(position, rotation, nullptr) : nullptr;
}

// prefab must be the template the object was taken with, as it alone selects the pool. A null
// object is ignored, so callers may pass on a failed take.
void ObjectPool::Give(engine::Component* prefab, engine::Component* spawned) {
  if (!spawned) return;
  // Pools work on whole game objects, so the component's owner is handed back rather than the
  // component.
  if (FastPool* pool = FastPoolManager::GetPool(prefab, true)) pool->FastDestroy(spawned->gameObject());
}

// The same return for objects whose pool is looked up by game object, which is how accessories are
// taken.
void ObjectPool::Give(engine::GameObject* prefab, engine::GameObject* spawned) {
  if (!spawned) return;
  if (FastPool* pool = FastPoolManager::GetPool(prefab, true)) pool->FastDestroy(spawned);
}

// Goes round the pools: the object is destroyed and cannot be handed out again.
void ObjectPool::DestroyOutright(engine::Object* object) {
  if (object) engine::Destroy(object);
}

// Turns any index outside the list into null, so enum numbers can be passed unchecked. With three
// entries, 2 gives the last one, while -1 and 3 give null.
template <typename T>
T* ObjectPool::At(const std::vector<Handle<T>>& list, long long index) {
  if (index < 0 || index >= static_cast<long long>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].Get();
}

// An empty list ends in null whatever index is drawn, because At refuses them all. An unset slot
// that is drawn also gives null and an error; there is no second draw among the others.
template <typename T>
T* ObjectPool::PickRandom(const std::vector<Handle<T>>& list, std::string_view listName) {
  T* prefab = At(list, engine::Random::Range(0, static_cast<int>(list.size())));
  if (!prefab) engine::Log::ErrorF("No prefab set in {0}", listName);
  return prefab;
}

// The enum's number is the slot, so the list must be laid out in the order of the enum's values.
// Number 2 takes the third entry, and a kind without a template needs an unset slot to keep the
// later ones in place.
template <typename T, typename E>
T* ObjectPool::Indexed(const std::vector<Handle<T>>& list, E type, std::string_view kind) {
  T* prefab = At(list, EnumTraits<E>::ToNumber(type));
  if (!prefab) engine::Log::ErrorF("Invalid {0} type or prefab not set: {1}", kind, EnumName(type));
  return prefab;
}

// Only tells whether the type has a template and logs when it has none; the caller looks the
// template up again for Give.
template <typename T, typename E>
bool ObjectPool::IndexedForDestroy(const std::vector<Handle<T>>& list, E type, std::string_view kind) {
  if (At(list, EnumTraits<E>::ToNumber(type))) return true;
  engine::Log::ErrorF("Invalid {0} type for destroy: {1}", kind, EnumName(type));
  return false;
}

// Shoppers, customers, spectators and effects: one template each.

::BotCashier* ObjectPool::InstantiateBot(Vector3 position, Quaternion rotation) {
  // The template is read from the field on both the take and the return, so the field must not
  // change while copies are out, or they would go to another template's pool. The same holds for
  // the other single-template pairs below.
  return Take(botPrefab.Get(), position, rotation);
}
void ObjectPool::DestroyBot(::BotCashier* bot) { Give(botPrefab.Get(), bot); }

::BotCustomer* ObjectPool::InstantiateBotDriver(Vector3 position, Quaternion rotation) {
  // BotCustomer means the member handle here, which hides the class of that name; the class has to
  // be written ::BotCustomer.
  return Take(BotCustomer.Get(), position, rotation);
}
void ObjectPool::DestroyBotDriver(::BotCustomer* bot) { Give(BotCustomer.Get(), bot); }

::BotDancer* ObjectPool::InstantiateBotDancer(Vector3 position, Quaternion rotation) {
  return Take(botDancer.Get(), position, rotation);
}
void ObjectPool::DestroyBotDancer(::BotDancer* bot) { Give(botDancer.Get(), bot); }

// Each effect field has its own pair of methods, and an effect must go back through the partner of
// the method that gave it out.
engine::ParticleSystem* ObjectPool::InstantiateEffectDestination(Vector3 position, Quaternion rotation) {
  return Take(EffectDestination.Get(), position, rotation);
}
void ObjectPool::DestroyEffectDestination(engine::ParticleSystem* effect) { Give(EffectDestination.Get(), effect); }

engine::ParticleSystem* ObjectPool::InstantiateDestinationCashier(Vector3 position, Quaternion rotation) {
  return Take(EffectDestinationCashier.Get(), position, rotation);
}
void ObjectPool::DestroyDestinationCashier(engine::ParticleSystem* effect) { Give(EffectDestinationCashier.Get(), effect); }

engine::ParticleSystem* ObjectPool::InstantiateDestination(Vector3 position, Quaternion rotation) {
  return Take(Destination.Get(), position, rotation);
}
void ObjectPool::DestroyDestination(engine::ParticleSystem* effect) { Give(Destination.Get(), effect); }

engine::ParticleSystem* ObjectPool::InstantiateEffectPickUP(Vector3 position, Quaternion rotation) {
  return Take(EffectPickUp.Get(), position, rotation);
}
void ObjectPool::DestroyEffectPickUp(engine::ParticleSystem* effect) { Give(EffectPickUp.Get(), effect); }

// Mini events.

::Water* ObjectPool::InstantiateWater(Vector3 position, Quaternion rotation) {
  return Take(waterPrefab.Get(), position, rotation);
}
void ObjectPool::DestroyWater(::Water* water) { Give(waterPrefab.Get(), water); }

::Snow* ObjectPool::InstantiateSnow(Vector3 position, Quaternion rotation) {
  return Take(snowPrefab.Get(), position, rotation);
}
void ObjectPool::DestroySnow(::Snow* snow) { Give(snowPrefab.Get(), snow); }

// Litter, chests and thieves come from a random template and remember it, so
// each goes back to the pool it was taken from.

::Trash* ObjectPool::InstantiateTrash(Vector3 position, Quaternion rotation) {
  ::Trash* prefab = PickRandom(trashs, "trashs");
  ::Trash* trash = prefab ? Take(prefab, position, rotation) : nullptr;
  // Written on every take, since the draw is random and DestroyTrash has no other way to learn the
  // template. A piece from the second template goes back to the second template's pool.
  if (trash) trash->prefabReference = prefab;
  return trash;
}
void ObjectPool::DestroyTrash(::Trash* trash) {
  if (trash) Give(trash->prefabReference.Get(), trash);
}

::Chest* ObjectPool::InstantiateChest(Vector3 position, Quaternion rotation) {
  ::Chest* prefab = PickRandom(chests, "chests");
  ::Chest* chest = prefab ? Take(prefab, position, rotation) : nullptr;
  // DestroyChest reads this to find the pool, so it has to stay unchanged while the chest is out.
  if (chest) chest->prefabReference = prefab;
  return chest;
}
void ObjectPool::DestroyChest(::Chest* chest) {
  if (chest) Give(chest->prefabReference.Get(), chest);
}

::Thief* ObjectPool::InstantiateThief(Vector3 position, Quaternion rotation) {
  ::Thief* prefab = PickRandom(thiefPrefabs, "thiefPrefabs");
  ::Thief* thief = prefab ? Take(prefab, position, rotation) : nullptr;
  // Past this point the template is known to be set as well, so its name can be read below.
  if (!thief) return nullptr;
  thief->prefabReference = prefab;
  thief->gameObject()->SetName(prefab->gameObject()->Name());  // not its pool's source copy's name
  return thief;
}
void ObjectPool::DestroyThief(::Thief* thief) {
  // A thief without a remembered template is left as it is, neither pooled nor destroyed.
  if (thief && thief->prefabReference) Give(thief->prefabReference.Get(), thief);
}

// Rhythm notes: a note taken again starts clean.

namespace {

::NoteObject* Reset(::NoteObject* note) {
  // A null note passes straight through, so a failed take reaches the caller as null.
  if (note && note->noteBehaviour) note->noteBehaviour->Reset();
  return note;
}

}  // namespace

::NoteObject* ObjectPool::InstantiateLeftArrow(Vector3 position, Quaternion rotation) {
  // The reset happens on the take, not on the return, so a note's state stays as it was left while
  // it waits in the pool.
  return Reset(Take(LeftArrow.Get(), position, rotation));
}
::NoteObject* ObjectPool::InstantiateRightArrow(Vector3 position, Quaternion rotation) {
  return Reset(Take(RightArrow.Get(), position, rotation));
}
::NoteObject* ObjectPool::InstantiateUpArrow(Vector3 position, Quaternion rotation) {
  return Reset(Take(UpArrow.Get(), position, rotation));
}
::NoteObject* ObjectPool::InstantiateDownArrow(Vector3 position, Quaternion rotation) {
  return Reset(Take(DownArrow.Get(), position, rotation));
}
// The four returns do not check the direction: a note must go back through the method matching the
// arrow it was taken as, or it joins another arrow's pool.
void ObjectPool::DestroyLeft(::NoteObject* note) { Give(LeftArrow.Get(), note); }
void ObjectPool::DestroyRight(::NoteObject* note) { Give(RightArrow.Get(), note); }
void ObjectPool::DestroyUp(::NoteObject* note) { Give(UpArrow.Get(), note); }
void ObjectPool::DestroyDown(::NoteObject* note) { Give(DownArrow.Get(), note); }

// Pets and allies, by their enum value.

::Pet* ObjectPool::InstantiatePet(PetType petType, Vector3 position) {
  ::Pet* prefab = Indexed(pets, petType, "pet");
  ::Pet* pet = prefab ? Take(prefab, position, Quaternion::Identity()) : nullptr;
  if (!pet) return nullptr;
  // Set on every take, so the size comes from the table for this type and not from the template or
  // an earlier use.
  pet->transform()->SetLocalScale(PetScale(petType));
  pet->transform()->SetRotation(Quaternion::Identity());
  pet->SetInfo();
  return pet;
}
// petType must be the type the pet was taken with, since it selects the pool. A type without a
// template is logged and the pet stays as it is.
void ObjectPool::DestroyPet(PetType petType, ::Pet* pet) {
  if (pet && IndexedForDestroy(pets, petType, "pet")) Give(At(pets, EnumTraits<PetType>::ToNumber(petType)), pet);
}

::Ally* ObjectPool::InstantiateAlly(AIType aiType, Vector3 position) {
  ::Ally* prefab = Indexed(allyPrefabs, aiType, "ally");
  ::Ally* ally = prefab ? Take(prefab, position, Quaternion::Identity()) : nullptr;
  // Leaves before the name counter moves, so a failed take uses up no number.
  if (!ally) return nullptr;
  // Allies are reset on the take as well as on the return. Here it comes before the template, name
  // and type are set, so those belong to the new use.
  ally->ResetForPool();
  // DestroyAlly goes by this rather than by the type.
  ally->prefabReference = prefab;
  // One name per townsperson out in town, so that a script can tap one and follow it.
  ally->gameObject()->SetName(fmt::format("{0}_{1}", prefab->gameObject()->Name(), ++alliesTaken_[aiType]));
  ally->transform()->SetRotation(Quaternion::Identity());
  ally->SetAIType(aiType, nullptr);
  return ally;
}
// An ally's type may change while it is out (a walker with no free route stands), so it
// goes back to the pool it was taken from, whatever the type says now.
void ObjectPool::DestroyAlly(AIType aiType, ::Ally* ally) {
  if (!ally) return;
  ally->ResetForPool();
  // aiType matters only when the remembered template is gone. If its slot is unset too, the error
  // is logged and the ally, already reset, is not given back.
  if (::Ally* prefab = ally->prefabReference.Get()) Give(prefab, ally);
  else if (IndexedForDestroy(allyPrefabs, aiType, "ally"))
    Give(At(allyPrefabs, EnumTraits<AIType>::ToNumber(aiType)), ally);
}

// Map pick-ups.

::GunRewardController* ObjectPool::InstantiateGunReward(GunType gunType, Vector3 position) {
  ::GunRewardController* prefab = Indexed(gunRewardControllers, gunType, "gun");
  // A gun type without a template has been logged by Indexed, and the caller gets null.
  return prefab ? Take(prefab, position, Quaternion::Identity()) : nullptr;
}
// The type is not needed, because no pool has to be found: the pick-up is destroyed, not given
// back. The other pick-ups end the same way.
void ObjectPool::DestroyGunReward(GunType /*gunType*/, engine::GameObject* reward) { DestroyOutright(reward); }

::BaloRewardController* ObjectPool::InstantiateBaloReward(BaloType baloType, Vector3 position) {
  ::BaloRewardController* prefab = Indexed(baloRewardControllers, baloType, "balo");
  return prefab ? Take(prefab, position, Quaternion::Identity()) : nullptr;
}
void ObjectPool::DestroyBaloReward(BaloType /*baloType*/, engine::GameObject* reward) { DestroyOutright(reward); }

::FaceRewardController* ObjectPool::InstantiateFaceReward(FaceType faceType, Vector3 position) {
  ::FaceRewardController* prefab = Indexed(FaceRewardControllers, faceType, "face");
  return prefab ? Take(prefab, position, Quaternion::Identity()) : nullptr;
}
void ObjectPool::DestroyFaceReward(FaceType /*faceType*/, engine::GameObject* reward) { DestroyOutright(reward); }

::PetRewardController* ObjectPool::InstantiatePetReward(PetType petType, Vector3 position) {
  ::PetRewardController* prefab = Indexed(petRewardControllers, petType, "pet reward");
  // Pet pick-ups have a list of their own, so a pet type needs a slot here as well as in pets.
  return prefab ? Take(prefab, position, Quaternion::Identity()) : nullptr;
}
void ObjectPool::DestroyPetReward(PetType /*petType*/, engine::GameObject* reward) { DestroyOutright(reward); }

// Projectiles.

::ProjectTile* ObjectPool::InstantiateProjectile(::ProjectTile* prefab, Vector3 position, Quaternion rotation) {
  // The caller brings the template, so there is no list to search, and a failed take is not logged
  // here.
  return Take(prefab, position, rotation);
}
void ObjectPool::DestroyProjectile(::ProjectTile* projectile) {
  // Destroys the whole game object, not just the projectile component on it.
  if (projectile) DestroyOutright(projectile->gameObject());
}

// Accessories worn by townsfolk: pooled by their object, with five ready clones.

template <typename Reference>
engine::GameObject* ObjectPool::TakeAccessory(const std::vector<Handle<Reference>>& list, std::string_view listName,
                                              Vector3 position) {
  // PickRandom has already logged the missing template when this is null.
  Reference* prefab = PickRandom(list, listName);
  if (!prefab) return nullptr;
  // This pool is looked up by game object, not by component, so the return has to use the game
  // object too.
  FastPool* pool = FastPoolManager::GetPool(prefab->gameObject(), true);
  engine::GameObject* accessory = pool ? pool->FastInstantiate(position, Quaternion::Identity(), nullptr) : nullptr;
  if (!accessory) return nullptr;
  // Keeps the template's game object for GiveAccessory. An accessory without the component is
  // still handed out, but it can't be traced to its pool later.
  if (Reference* reference = accessory->GetComponent<Reference>()) reference->PrefabReference = prefab->gameObject();
  return accessory;
}

// Reference can't be deduced from a plain game object, so callers name it. An accessory that has
// the component and a remembered template goes back to its pool; any other is destroyed.
template <typename Reference>
void ObjectPool::GiveAccessory(engine::GameObject* accessory) {
  if (!accessory) return;
  Reference* reference = accessory->GetComponent<Reference>();
  if (reference && reference->PrefabReference) Give(reference->PrefabReference.Get(), accessory);
  else DestroyOutright(accessory);
}

engine::GameObject* ObjectPool::InstantiateBalo(Vector3 position) {
  // The list's element type decides which reference component is used, and DestroyBalo must name
  // that same one.
  return TakeAccessory(baloForbot, "baloForbot", position);
}
void ObjectPool::DestroyBalo(engine::GameObject* balo) { GiveAccessory<::BaloReference>(balo); }

engine::GameObject* ObjectPool::InstantiateFace(Vector3 position) {
  return TakeAccessory(faceForBot, "faceForBot", position);
}
void ObjectPool::DestroyFace(engine::GameObject* face) { GiveAccessory<::FaceReference>(face); }

// Cars.

::Car* ObjectPool::InstantiateCar(::Cars carType, Vector3 position, Quaternion rotation) {
  ::Car* prefab = At(Cars, EnumTraits<::Cars>::ToNumber(carType));
  // Covers a number outside the list as well as an unset slot; a failed take gets its own message
  // further down.
  if (!prefab) {
    engine::Log::ErrorF("Invalid car type or prefab not set: {0}", EnumName(carType));
    return nullptr;
  }
  ::Car* car = Take(prefab, position, rotation);
  if (!car) {
    engine::Log::ErrorF("Failed to instantiate car: {0}", EnumName(carType));
    return nullptr;
  }
  // Callers can read the type back from the car when they return it, as DestroyCar needs it.
  car->carType = carType;
  car->gameObject()->SetName(fmt::format("Car_{0}", EnumName(carType)));
  // A car from the pool may have been changed during its last use, so this flag and the outline
  // are put back on each take.
  car->isJoin = false;
  if (car->outline) car->outline->SetEnabled(true);
  return car;
}

// carType must be the one the car was taken with, because cars keep no reference to their template
// here. A type without a template is logged and the car is left where it is.
void ObjectPool::DestroyCar(::Cars carType, ::Car* car) {
  if (!car) return;
  ::Car* prefab = At(Cars, EnumTraits<::Cars>::ToNumber(carType));
  if (prefab) Give(prefab, car);
  else engine::Log::ErrorF("Invalid car type for destroy: {0}", EnumName(carType));
}
