/*
 * Sets up the cashier job from the town layout and builds the customer that the job uses. Add
 * creates the manager and fills it with spawn and wander points from the map, queue slots, shelf
 * areas, triggers and the two screens, looking up objects that must already be in the world.
 * Things that can't be found are mostly passed over, so the manager may end up with fewer slots or
 * links. AddCustomerTemplate is independent of this and makes a dressed body with its agent,
 * animator and mood bubbles.
 */
#include "scenes/CashierPrefab.h"

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Map/MapController.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Resources.h"
#include "jobs/cashier/CashierManager.h"
#include "jobs/cashier/PointPlayerStandingCashier.h"
#include "scenes/OutfitPrefabs.h"
#include "scenes/Shapes.h"

namespace {
constexpr float kHeight = 1.7f;
constexpr float kRadius = 0.3f;
constexpr engine::Vector3 kBubbleSize{0.35f, 0.35f, 0.35f};
constexpr engine::Vector3 kBubbleAt{0.0f, 2.1f, 0.0f};

// The pointer to member names the customer's list a bubble belongs to, so a single loop can fill
// three different lists.
struct Bubble {
  const char* name;
  engine::Color colour;
  std::vector<engine::Handle<engine::GameObject>> BotCashier::*list;
};

constexpr engine::Color kWaitingColour{0.95f, 0.95f, 0.95f, 1.0f};
constexpr engine::Color kHappyColour{0.35f, 0.9f, 0.4f, 1.0f};
constexpr engine::Color kAngryColour{0.95f, 0.25f, 0.2f, 1.0f};
}  // namespace

CashierManager* CashierPrefab::Add(engine::World& world, const TownLayout& layout) {
  engine::World::Batch batch(world);  // wired before the manager wakes
  auto* manager = world.CreateObject(kManagerName)->AddComponent<CashierManager>();
  const TownLayout::CashierShop& shop = layout.cashierShop;
  // The points are assigned here once. If there is no map controller, both lists stay as the
  // manager made them.
  if (const MapController* map = world.FindFirst<MapController>()) {
    manager->botSpawnPoint.points = map->botSpawnPoints;
    manager->wanderPoints.points = map->botMoveRandomPoints;
  }
  // The layout's order becomes the queue's order. A name that isn't found is skipped and the later
  // slots close up: A, B, C without B gives A, C.
  for (const std::string& name : shop.queue)
    if (engine::GameObject* slot = world.Find(name)) manager->slots.emplace_back(slot->transform());
  AddShelves(layout, *manager);
  AddTriggers(world, layout, *manager);
  // Found by type, so the screens have to be built before this runs.
  manager->checkout = world.FindFirst<CashierPanel>();
  manager->takeJobCashier = world.FindFirst<TakeJobCashier>();
  return manager;
}

// The stand point's trigger shows only while the job is offered; the marker itself stays, for the
// guide line and the customers at the slots to face. The counter is where the queue's head is served.
void CashierPrefab::AddTriggers(engine::World& world, const TownLayout& layout, CashierManager& manager) {
  const TownLayout::CashierShop& shop = layout.cashierShop;
  engine::GameObject* stand = world.Find(shop.stand);
  if (stand) {
    // A child of the stand marker, so it can be switched off without hiding the marker.
    engine::GameObject* trigger = world.CreateObject(kStandTriggerName, stand->transform());
    AddTrigger(*trigger, layout.FindMarker(shop.stand));
    trigger->AddComponent<PointPlayerStandingCashier>();
    trigger->SetActive(false);
    manager.standPoint = trigger;
    manager.lookat = stand->transform();
  }
  // The counter carries its trigger on its own object, which stays active from the start.
  if (engine::GameObject* counter = world.Find(shop.counter)) AddTrigger(*counter, layout.FindMarker(shop.counter));
}

void CashierPrefab::AddTrigger(engine::GameObject& object, const TownLayout::Marker* marker) {
  if (!marker) return;  // the content check names what is missing
  auto* box = object.AddComponent<engine::BoxCollider>();
  box->SetSize(marker->size);
  // Raised by half its height so that the box stands on the marker: a height of 2 puts the centre
  // at 1 and the bottom at 0.
  box->SetCenter({0.0f, marker->size.y * 0.5f, 0.0f});
  box->SetIsTrigger(true);
}

void CashierPrefab::AddShelves(const TownLayout& layout, CashierManager& manager) {
  BotBox::Area* areas[] = {&manager.botBox.box1, &manager.botBox.box2};
  // Shelf and area are matched by index, so a missing first shelf leaves box1 alone and the second
  // still goes to box2. Shelves past the second are ignored.
  for (std::size_t i = 0; i < layout.cashierShop.shelves.size() && i < 2; ++i) {
    const TownLayout::Piece* shelf = layout.FindSolid(layout.cashierShop.shelves[i]);
    if (!shelf) continue;
    *areas[i] = {{shelf->position.x, 0.0f, shelf->position.z},
                 {shelf->size.x + 2.0f * kBrowseReach, 0.0f, shelf->size.z + 2.0f * kBrowseReach}};
  }
}

BotCashier* CashierPrefab::AddCustomerTemplate(engine::Resources& resources) {
  engine::GameObject* body = resources.CreateTemplate(kCustomerName);
  auto* agent = body->AddComponent<engine::NavMeshAgent>();  // first, so it stands on the mesh when the customer wakes
  agent->SetSpeed(BotCashier::kWalkSpeed);
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetHeight(kHeight);
  capsule->SetRadius(kRadius);
  // Half the height puts the capsule's bottom at the customer's feet, from 0 to 1.7 m.
  capsule->SetCenter({0.0f, kHeight / 2, 0.0f});
  // Kinematic, so forces and gravity don't push the body about while the agent walks it.
  body->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  auto* animator = body->AddComponent<engine::Animator>();
  AllyOutFIt* outfit = OutfitPrefabs::DressTownsperson(resources, *body);
  auto* bot = body->AddComponent<BotCashier>();
  bot->navMesh = agent;
  bot->anim = animator;
  bot->allyOutFIt = outfit;
  engine::World& world = body->world();
  for (const Bubble& bubble :
       {Bubble{"FxWaiting", kWaitingColour, &BotCashier::fxWaiting},
        Bubble{"FxHappy", kHappyColour, &BotCashier::fxHappy}, Bubble{"FxAngry", kAngryColour, &BotCashier::fxAngry}}) {
    // Two of each mood, such as FxWaiting1 and FxWaiting2, share one spot 0.4 m above the top of
    // the capsule. They begin hidden, so that the template shows no mood.
    for (int i = 1; i <= 2; ++i) {
      engine::GameObject* shown = world.CreateObject(bubble.name + std::to_string(i), body->transform());
      shown->transform()->SetLocalPosition(kBubbleAt);
      Shapes::Add(resources, *shown, engine::PrimitiveType::Sphere, kBubbleSize, bubble.colour);
      shown->SetActive(false);
      (bot->*bubble.list).emplace_back(shown);
    }
  }
  return bot;
}
