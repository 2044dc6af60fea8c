/*
 * Declares one object that holds handles to the templates for bots, pets, cars, pick-ups, effects
 * and arrows, with typed calls to spawn a copy and to return it. A caller picks the template by
 * the method it calls, by an enum value or by passing the prefab itself, and gets a raw pointer
 * back. The copy then goes to the Destroy of the same kind, with the same enum value where one is
 * asked for. The private helpers are static and work only on their arguments, so the handles and
 * the ally counter are the state this class adds.
 */
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Scripts/AIBot/AIType.h"
#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/BaloReference.h"
#include "Scripts/AIBot/FaceReference.h"
#include "Scripts/Car/Car.h"
#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/Cars.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/Data/Enums/PetType.h"
#include "Scripts/Jobs/Dancer/BotDancer.h"
#include "Scripts/Jobs/Dancer/NoteObject.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/ProjectTile.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/render/ParticleSystem.h"
#include "jobs/cashier/BotCashier.h"
#include "town/minievents/Chest.h"
#include "town/minievents/Snow.h"
#include "town/minievents/Trash.h"
#include "town/minievents/Water.h"
#include "town/pickups/BaloRewardController.h"
#include "town/pickups/FaceRewardController.h"
#include "town/pickups/GunRewardController.h"
#include "town/pickups/PetRewardController.h"

// A forward declaration is enough, since this header uses the class only through Handle and
// pointers; including its header here could close an include cycle.
class BotCustomer;  // its outfit reaches back to the pool

// The catalogue of every template the game spawns at run time, with one create
// and one return per kind. Each template has exactly one pool for the run,
// found (and made on first use) by the template itself.
class ObjectPool : public engine::Object {
 public:
  using Vector3 = engine::Vector3;
  using Quaternion = engine::Quaternion;
  template <typename T>
  using Handle = engine::Handle<T>;

  ObjectPool() : engine::Object("ObjectPool") {}

  // InstantiateTrash and InstantiateChest take no kind or index, so a caller cannot say which
  // entry of these lists it gets.
  std::vector<Handle<::Trash>> trashs;
  std::vector<Handle<::Chest>> chests;
  Handle<::Water> waterPrefab;
  Handle<::Snow> snowPrefab;
  Handle<::BotCashier> botPrefab;
  // This field hides the class of the same name inside ObjectPool, so the methods below must write
  // ::BotCustomer to mean the type.
  Handle<::BotCustomer> BotCustomer;
  Handle<::BotDancer> botDancer;
  // Plain effect templates: the game only spawns and returns them.
  Handle<engine::ParticleSystem> EffectDestination;
  Handle<engine::ParticleSystem> EffectDestinationCashier;
  Handle<engine::ParticleSystem> Destination;
  Handle<engine::ParticleSystem> EffectPickUp;
  Handle<::NoteObject> LeftArrow;
  Handle<::NoteObject> RightArrow;
  Handle<::NoteObject> UpArrow;
  Handle<::NoteObject> DownArrow;
  // InstantiateProjectile is given the prefab pointer itself, while DestroyProjectile gets only
  // the projectile, so a caller need not remember the template.
  std::vector<Handle<::ProjectTile>> projectilePrefabs;
  // The list stores bare handles with no key beside them while callers ask by PetType, so
  // reordering entries can change which pet a value brings.
  std::vector<Handle<::Pet>> pets;
  std::vector<Handle<::GunRewardController>> gunRewardControllers;
  std::vector<Handle<::BaloRewardController>> baloRewardControllers;
  std::vector<Handle<::FaceRewardController>> FaceRewardControllers;
  std::vector<Handle<::PetRewardController>> petRewardControllers;
  std::vector<Handle<::Ally>> allyPrefabs;
  std::vector<Handle<::BaloReference>> baloForbot;
  std::vector<Handle<::Thief>> thiefPrefabs;
  std::vector<Handle<::FaceReference>> faceForBot;
  // Hides the enum of the same name inside this class, which is why InstantiateCar and DestroyCar
  // spell their parameter ::Cars.
  std::vector<Handle<::Car>> Cars;

  ::BotCashier* InstantiateBot(Vector3 position, Quaternion rotation);
  void DestroyBot(::BotCashier* bot);
  ::BotCustomer* InstantiateBotDriver(Vector3 position, Quaternion rotation);
  void DestroyBotDriver(::BotCustomer* bot);
  ::BotDancer* InstantiateBotDancer(Vector3 position, Quaternion rotation);
  void DestroyBotDancer(::BotDancer* bot);

  engine::ParticleSystem* InstantiateEffectDestination(Vector3 position, Quaternion rotation);
  // The four effect returns take the same pointer type, so the compiler cannot notice an effect
  // handed to the wrong one; the caller must match it to the method that spawned it.
  void DestroyEffectDestination(engine::ParticleSystem* effect);
  engine::ParticleSystem* InstantiateDestinationCashier(Vector3 position, Quaternion rotation);
  void DestroyDestinationCashier(engine::ParticleSystem* effect);
  engine::ParticleSystem* InstantiateDestination(Vector3 position, Quaternion rotation);
  void DestroyDestination(engine::ParticleSystem* effect);
  engine::ParticleSystem* InstantiateEffectPickUP(Vector3 position, Quaternion rotation);
  void DestroyEffectPickUp(engine::ParticleSystem* effect);

  ::Water* InstantiateWater(Vector3 position, Quaternion rotation);
  void DestroyWater(::Water* water);
  ::Snow* InstantiateSnow(Vector3 position, Quaternion rotation);
  void DestroySnow(::Snow* snow);
  ::Trash* InstantiateTrash(Vector3 position, Quaternion rotation);
  void DestroyTrash(::Trash* trash);
  ::Chest* InstantiateChest(Vector3 position, Quaternion rotation);
  void DestroyChest(::Chest* chest);
  ::Thief* InstantiateThief(Vector3 position, Quaternion rotation);
  void DestroyThief(::Thief* thief);

  ::NoteObject* InstantiateLeftArrow(Vector3 position, Quaternion rotation);
  ::NoteObject* InstantiateRightArrow(Vector3 position, Quaternion rotation);
  ::NoteObject* InstantiateUpArrow(Vector3 position, Quaternion rotation);
  ::NoteObject* InstantiateDownArrow(Vector3 position, Quaternion rotation);
  // As with the effects, the direction is only in the method name: a left arrow passed to
  // DestroyRight would compile.
  void DestroyLeft(::NoteObject* note);
  void DestroyRight(::NoteObject* note);
  void DestroyUp(::NoteObject* note);
  void DestroyDown(::NoteObject* note);

  ::Pet* InstantiatePet(PetType petType, Vector3 position);
  // The type is asked for again, so the caller has to keep the PetType it spawned with; another
  // value names another template.
  void DestroyPet(PetType petType, ::Pet* pet);
  ::Ally* InstantiateAlly(AIType aiType, Vector3 position);
  void DestroyAlly(AIType aiType, ::Ally* ally);

  // Pick-ups leave the game by being destroyed, so their pools clone anew each time.
  ::GunRewardController* InstantiateGunReward(GunType gunType, Vector3 position);
  // Takes the whole GameObject although the spawning call returns the controller, so the caller
  // passes the controller's object.
  void DestroyGunReward(GunType gunType, engine::GameObject* reward);
  ::BaloRewardController* InstantiateBaloReward(BaloType baloType, Vector3 position);
  void DestroyBaloReward(BaloType baloType, engine::GameObject* reward);
  ::FaceRewardController* InstantiateFaceReward(FaceType faceType, Vector3 position);
  void DestroyFaceReward(FaceType faceType, engine::GameObject* reward);
  ::PetRewardController* InstantiatePetReward(PetType petType, Vector3 position);
  void DestroyPetReward(PetType petType, engine::GameObject* reward);

  ::ProjectTile* InstantiateProjectile(::ProjectTile* prefab, Vector3 position, Quaternion rotation);
  void DestroyProjectile(::ProjectTile* projectile);

  // Returns the bare object and not its BaloReference, and the caller chooses no type.
  engine::GameObject* InstantiateBalo(Vector3 position);
  void DestroyBalo(engine::GameObject* balo);
  engine::GameObject* InstantiateFace(Vector3 position);
  void DestroyFace(engine::GameObject* face);

  ::Car* InstantiateCar(::Cars carType, Vector3 position, Quaternion rotation);
  void DestroyCar(::Cars carType, ::Car* car);

 private:
  // Returns the same T as the template, which lets the public methods hand out typed pointers
  // without a cast by the caller.
  template <typename T>
  static T* Take(T* prefab, Vector3 position, Quaternion rotation);
  // Template first, spawned copy second; both have the same type, so swapped arguments would
  // compile. The overload is chosen by whether the caller holds a component or a GameObject.
  static void Give(engine::Component* prefab, engine::Component* spawned);
  static void Give(engine::GameObject* prefab, engine::GameObject* spawned);
  static void DestroyOutright(engine::Object* object);

  // A signed index lets a negative number arrive as it is; as std::size_t, -1 would turn into a
  // huge position.
  template <typename T>
  static T* At(const std::vector<Handle<T>>& list, long long index);
  template <typename T>
  static T* PickRandom(const std::vector<Handle<T>>& list, std::string_view listName);
  // T and E are deduced independently, so nothing at compile time stops a GunType from being used
  // with the pet list; each caller has to pair them correctly.
  template <typename T, typename E>
  static T* Indexed(const std::vector<Handle<T>>& list, E type, std::string_view kind);
  template <typename T, typename E>
  static bool IndexedForDestroy(const std::vector<Handle<T>>& list, E type, std::string_view kind);
  template <typename Reference>
  static engine::GameObject* TakeAccessory(const std::vector<Handle<Reference>>& list, std::string_view listName,
                                           Vector3 position);
  // Reference appears in no parameter and cannot be deduced, so calls must spell it out, as in
  // GiveAccessory<BaloReference>(balo).
  template <typename Reference>
  static void GiveAccessory(engine::GameObject* accessory);

  std::map<AIType, int> alliesTaken_;  // takes so far, by kind: the number in each ally's name
};
