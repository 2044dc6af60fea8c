/*
 * Fills the pool catalogue with the templates the game spawns and puts it among the resources
 * under its own name. Register owns the catalogue while the steps write into it by reference, and
 * gives it away only when they are done. Several steps read the town layout from the content
 * asset, so that must be registered first. The pool manager is separate: it is an object in a
 * world, not a resource, and is added by its own call.
 */
#include "scenes/PoolPrefabs.h"

#include <memory>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Jobs/Driver/BotCustomer.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/World.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Text.h"
#include "scenes/AllyPrefabs.h"
#include "scenes/CarPrefabs.h"
#include "scenes/CashierPrefab.h"
#include "scenes/ContentAsset.h"
#include "scenes/DanceScreenPrefab.h"
#include "scenes/GunPrefabs.h"
#include "scenes/MapPickupPrefabs.h"
#include "scenes/MiniEventPrefabs.h"
#include "scenes/OutfitPrefabs.h"
#include "scenes/PetPrefabs.h"
#include "scenes/PolicePrefab.h"
#include "scenes/Shapes.h"

namespace {

// Makes a named template with one component and returns that component; callers reach the rest of
// the template through its gameObject.
template <typename T>
T* Prefab(engine::Resources& resources, const std::string& name) {
  return resources.CreateTemplate(name)->AddComponent<T>();
}

// One template per value of the enum, in value order, so the list is indexed by it.
template <typename E, typename T>
void PrefabPerValue(engine::Resources& resources, const std::string& prefix, std::vector<engine::Handle<T>>& list) {
  for (const auto& entry : EnumTraits<E>::Entries())
    list.emplace_back(Prefab<T>(resources, prefix + std::string(entry.name)));
}

// A townsperson of the bots: a dressed body, its animator, an agent and the name over its head.
template <typename Bot>
Bot* Townsperson(engine::Resources& resources, const std::string& name) {
  // Bot can be any component type that has the members outfit, Animator, navAgent and botName, as
  // they are all filled here. A type lacking one doesn't compile.
  Bot* bot = Prefab<Bot>(resources, name);
  engine::GameObject& body = *bot->gameObject();
  bot->outfit = OutfitPrefabs::DressTownsperson(resources, body);
  auto* animator = body.AddComponent<PlayerAnimator>();
  animator->animator = body.AddComponent<engine::Animator>();
  bot->Animator = animator;
  bot->navAgent = body.AddComponent<engine::NavMeshAgent>();
  // The label is a child of the body, 2 m above its pivot, so each copy carries its own name text.
  // The text is left empty here.
  engine::GameObject* label = body.world().CreateObject("BotName", body.transform());
  label->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
  bot->botName = label->AddComponent<engine::Text>();
  return bot;
}

constexpr engine::Color kCheerColour{1.0f, 0.85f, 0.2f, 1.0f};

// A townsperson with two cheers to show on arrival.
BotCustomer* Customer(engine::Resources& resources) {
  auto* customer = Townsperson<BotCustomer>(resources, "BotCustomer");
  engine::GameObject& object = *customer->gameObject();
  // This relies on Townsperson having set the agent already.
  customer->navAgent->SetSpeed(BotCustomer::kWalkSpeed);
  // Both cheers sit at the same spot over the head, at the height of the name, and stay hidden.
  // They go into the list in this order, FxHappy1 at index 0 and FxHappy2 at index 1.
  for (const char* name : {"FxHappy1", "FxHappy2"}) {
    engine::GameObject* cheer = object.world().CreateObject(name, object.transform());
    cheer->transform()->SetLocalPosition({0.0f, 2.0f, 0.0f});
    Shapes::Add(resources, *cheer, engine::PrimitiveType::Sphere, {0.3f, 0.3f, 0.3f}, kCheerColour);
    cheer->SetActive(false);
    customer->fxHappy.emplace_back(cheer);
  }
  return customer;
}

}  // namespace

// Each call starts from a new, empty catalogue, so the lists that the steps append to hold nothing
// from an earlier one.
void PoolPrefabs::Register(engine::Resources& resources) {
  auto pool = std::make_unique<ObjectPool>();
  GunPrefabs::AddProjectile(resources, *pool);  // before the townsfolk, whose guns fire it
  AddCharacters(resources, *pool);
  AddEffectsAndNotes(resources, *pool);
  AddMiniEvents(resources, *pool);
  AddPickUps(resources, *pool);
  AddVehiclesAndGear(resources, *pool);
  // Ownership passes to the resources here and the local pointer is empty afterwards, so a new
  // step has to go above this line.
  resources.AddAsset(kCatalogueName, std::move(pool));
}

// Call this for the world that is to spawn from pools; Register alone makes no manager.
void PoolPrefabs::AddPoolManager(engine::World& world) {
  world.CreateObject("FastPoolManager")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
}

// Allies and robbers take their guns in here, which is why the projectile step has to come before
// this one. Pets are handed the layout explicitly, while the thief template looks it up for
// itself.
void PoolPrefabs::AddCharacters(engine::Resources& resources, ObjectPool& pool) {
  pool.botPrefab = CashierPrefab::AddCustomerTemplate(resources);
  pool.BotCustomer = Customer(resources);
  pool.botDancer = Townsperson<BotDancer>(resources, "BotDancer");
  AllyPrefabs::Register(resources, pool);
  PolicePrefab::AddThiefTemplate(resources, pool);
  PetPrefabs::Register(resources, ContentAsset::Of(resources).tables->town, pool);
}

// The effects are bare particle systems with default settings, each named like the field that
// holds it. The four arrows share one builder and differ in name and note type, so the two must be
// kept in step with the field.
void PoolPrefabs::AddEffectsAndNotes(engine::Resources& resources, ObjectPool& pool) {
  pool.EffectDestination = Prefab<engine::ParticleSystem>(resources, "EffectDestination");
  pool.EffectDestinationCashier = Prefab<engine::ParticleSystem>(resources, "EffectDestinationCashier");
  pool.Destination = Prefab<engine::ParticleSystem>(resources, "Destination");
  pool.EffectPickUp = Prefab<engine::ParticleSystem>(resources, "EffectPickUp");
  pool.LeftArrow = DanceScreenPrefab::AddNoteTemplate(resources, "LeftArrow", NoteType::Left);
  pool.RightArrow = DanceScreenPrefab::AddNoteTemplate(resources, "RightArrow", NoteType::Right);
  pool.UpArrow = DanceScreenPrefab::AddNoteTemplate(resources, "UpArrow", NoteType::Up);
  pool.DownArrow = DanceScreenPrefab::AddNoteTemplate(resources, "DownArrow", NoteType::Down);
}

void PoolPrefabs::AddMiniEvents(engine::Resources& resources, ObjectPool& pool) {
  MiniEventPrefabs::AddTemplates(resources, pool, ContentAsset::Of(resources).tables->town);
}

void PoolPrefabs::AddPickUps(engine::Resources& resources, ObjectPool& pool) {
  MapPickupPrefabs::AddTemplates(resources, pool, ContentAsset::Of(resources).tables->town);
}

void PoolPrefabs::AddVehiclesAndGear(engine::Resources& resources, ObjectPool& pool) {
  OutfitPrefabs::AddNpcAccessories(resources, pool);
  const TownLayout& layout = ContentAsset::Of(resources).tables->town;
  // Cars are appended in the order of the enum's entries, so the third entry's template is at
  // index 2. Adding an enum value adds a car without a change here.
  for (const auto& entry : EnumTraits<Cars>::Entries())
    pool.Cars.emplace_back(CarPrefabs::Add(resources, layout, entry.value));
}
