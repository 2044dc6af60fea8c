/*
 * Builds the town's timed pick-ups in three separate steps: templates for the object pool, scene
 * managers with their spawn points, and the reward screen for the UI hub. Litter, snow and water
 * share AddCleanable for their root, tap zone and script, then get their own body, model and
 * arrow, while the chest is put together on its own. Cleanable sizes are world metres divided by a
 * spawn scale, so the scale constants must agree with the scale the spawner uses. The results are
 * handed on through the pool, the managers' fields and the hub, and no state is kept here.
 */
#include "scenes/MiniEventPrefabs.h"

#include <tuple>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/Shapes.h"
#include "scenes/UiWidgets.h"
#include "town/clock/Weather.h"
#include "town/minievents/ChestManager.h"
#include "town/minievents/CleanableManager.h"
#include "town/minievents/TreasureChestPanel.h"

namespace {
// World sizes in metres; each template divides them by the scale its kind spawns at.
constexpr float kReach = 2.0f;        // radius of the zone where the avatar can tap
constexpr float kArrowHeight = 1.6f;  // above the ground
constexpr engine::Vector3 kArrowSize{0.4f, 0.5f, 0.4f};
constexpr float kLitterScale = 25.0f;
constexpr float kSnowScale = 0.8f;
constexpr float kWaterScale = 5.0f;
constexpr engine::Color kLitterColour{0.45f, 0.36f, 0.25f, 1.0f};
constexpr engine::Color kSnowColour{0.95f, 0.97f, 1.0f, 1.0f};
constexpr engine::Color kWaterColour{0.3f, 0.55f, 0.95f, 1.0f};
constexpr engine::Color kArrowColour{1.0f, 0.85f, 0.15f, 1.0f};
constexpr engine::Color kChestColour{0.55f, 0.33f, 0.15f, 1.0f};
constexpr engine::Color kChestBandColour{0.95f, 0.78f, 0.2f, 1.0f};
constexpr engine::Vector3 kChestSize{1.0f, 0.7f, 0.7f};
// The chest's sizes go into its template undivided, so they are metres only for a chest spawned at
// scale one.
constexpr engine::Vector3 kChestZone{2.5f, 2.0f, 2.5f};
// Scene values of the managers.
constexpr float kFirstSpawn = 30.0f;
constexpr int kCleanableCap = 3;
constexpr float kLitterInterval = 40.0f;
// AddManager gives this to each cleanable manager, and Add then replaces it for litter with
// kLitterInterval.
constexpr float kWeatherInterval = 45.0f;
constexpr int kChestCap = 1;
constexpr float kChestInterval = 90.0f;
// The reward screen.
constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kWindowColour{0.13f, 0.17f, 0.26f, 0.96f};
constexpr engine::Color kGroupColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kClaimColour{0.36f, 0.82f, 0.38f, 1.0f};
constexpr engine::Color kDoubleColour{0.95f, 0.6f, 0.2f, 1.0f};
constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kGemColour{0.35f, 0.9f, 1.0f, 1.0f};
constexpr engine::Vector2 kWindowSize{900.0f, 620.0f};
constexpr engine::Vector2 kGroupSize{360.0f, 200.0f};
constexpr engine::Vector2 kButtonSize{320.0f, 110.0f};

// The position is relative to the parent, so below a cleanable's root it must already be divided
// by the spawn scale.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 at) {
  engine::GameObject* child = parent.world().CreateObject(name, parent.transform());
  child->transform()->SetLocalPosition(at);
  return child;
}

// The holder of a kind's points, the layout's markers of that kind in order.
PickupPoints* AddPoints(engine::World& world, const TownLayout& layout, engine::GameObject& object,
                        const std::string& kind) {
  // A kind the layout doesn't list leaves the holder empty. A marker the world can't find is
  // skipped without a gap, so three names with the second missing give two positions, and an index
  // here need not match the index in the layout.
  auto* points = object.AddComponent<PickupPoints>();
  if (const auto found = layout.timedPickups.find(kind); found != layout.timedPickups.end())
    for (const std::string& point : found->second)
      if (engine::GameObject* marker = world.Find(point)) points->pos.emplace_back(marker->transform());
  return points;
}

// A gold or gem group: a coloured icon and the amount beside it.
engine::GameObject* AddGroup(engine::World& world, engine::Transform& window, const std::string& name,
                             engine::Color colour, engine::Handle<engine::Image>& icon,
                             engine::Handle<engine::Text>& label) {
  // One call fills three fields of the panel: icon and label through the references, the group
  // through the return value. The widths use up the group exactly, 20 + 140 + 180 + 20 = 360, so a
  // wider label needs a wider group.
  engine::Image* group = UiWidgets::Image(world, name, window, {{0.5f, 0.5f}, {0.0f, 40.0f}, kGroupSize}, kGroupColour);
  group->raycastTarget = false;
  icon = UiWidgets::Image(world, name + "Icon", *group->transform(), {{0.0f, 0.5f}, {20.0f, 0.0f}, {140.0f, 140.0f}},
                          colour);
  icon->raycastTarget = false;
  label = UiWidgets::Label(world, name + "Text", *group->transform(), {{1.0f, 0.5f}, {-20.0f, 0.0f}, {180.0f, 100.0f}},
                           "0", 64);
  return group->gameObject();
}
}  // namespace

// Makes what the three cleanables have in common and returns the script, whose offset the caller
// needs to place the arrow. T must have an offset field. Body, model and arrow are left to the
// caller, since their shape and up axis differ.
template <typename T>
T* MiniEventPrefabs::AddCleanable(engine::Resources& resources, const std::string& name, float spawnScale, int layer) {
  engine::GameObject* root = resources.CreateTemplate(name);
  // A negative index leaves the root on the layer it was created with.
  if (layer >= 0) root->SetLayer(layer);
  auto* zone = root->AddComponent<engine::SphereCollider>();
  // The radius is local: 2 / 25 = 0.08 for litter, 2 / 0.8 = 2.5 for snow and 2 / 5 = 0.4 for
  // water, each 2 m once scaled.
  zone->SetRadius(kReach / spawnScale);
  // As a trigger the zone reports overlaps without blocking the avatar's way.
  zone->SetIsTrigger(true);
  T* pickup = root->AddComponent<T>();
  pickup->offset = kArrowHeight / spawnScale;
  return pickup;
}

// Each block finishes its template before storing it in the pool. The lists trashs and chests are
// assigned whole, so anything they held before is dropped.
void MiniEventPrefabs::AddTemplates(engine::Resources& resources, ObjectPool& pool, const TownLayout& layout) {
  const int layer = layout.LayerIndex(kPickupLayer);
  // Litter lies turned a quarter about x at spawn, so its up is its own z.
  Trash* litter = AddCleanable<Trash>(resources, "Trash", kLitterScale, layer);
  // The thin side, 0.35 / 25 = 0.014, is on z because that axis points up once the litter has been
  // turned.
  const engine::Vector3 litterSize{0.9f / kLitterScale, 0.9f / kLitterScale, 0.35f / kLitterScale};
  auto* litterBody = litter->gameObject()->AddComponent<engine::BoxCollider>();
  litterBody->SetSize(litterSize);
  // Raising the box by half its thickness, 0.007, puts its underside on the pivot, so the litter
  // rests on the ground instead of sinking halfway in. The model below is raised by the same
  // amount to stay inside its collider.
  litterBody->SetCenter({0.0f, 0.0f, litterSize.z * 0.5f});
  Shapes::Add(resources, *Child(*litter->gameObject(), "Model", {0.0f, 0.0f, litterSize.z * 0.5f}),
              engine::PrimitiveType::Box, litterSize, kLitterColour);
  // The arrow's height goes on z here, but on y for snow and water, which stay upright.
  litter->arrow = Child(*litter->gameObject(), "Arrow", {0.0f, 0.0f, litter->offset});
  // Copies start with the arrow hidden, and it stays so until something activates it.
  litter->arrow->SetActive(false);
  Shapes::Add(resources, *litter->arrow, engine::PrimitiveType::Cone, kArrowSize / kLitterScale, kArrowColour);
  pool.trashs = {litter};

  Snow* snow = AddCleanable<Snow>(resources, "Snow", kSnowScale, layer);
  // Snow spawns below full scale, so its local sizes are larger than its world sizes: 1.2 / 0.8 =
  // 1.5 wide and 0.6 / 0.8 = 0.75 high.
  const engine::Vector3 snowSize = engine::Vector3{1.2f, 0.6f, 1.2f} / kSnowScale;
  auto* snowBody = snow->gameObject()->AddComponent<engine::BoxCollider>();
  snowBody->SetSize(snowSize);
  snowBody->SetCenter({0.0f, snowSize.y * 0.5f, 0.0f});
  Shapes::Add(resources, *Child(*snow->gameObject(), "Model", {0.0f, snowSize.y * 0.5f, 0.0f}),
              engine::PrimitiveType::Sphere, snowSize, kSnowColour);
  snow->arrow = Child(*snow->gameObject(), "Arrow", {0.0f, snow->offset, 0.0f});
  snow->arrow->SetActive(false);
  Shapes::Add(resources, *snow->arrow, engine::PrimitiveType::Cone, kArrowSize / kSnowScale, kArrowColour);
  pool.snowPrefab = snow;

  Water* water = AddCleanable<Water>(resources, "Water", kWaterScale, layer);
  // Locally 1.8 / 5 = 0.36 wide and 0.1 / 5 = 0.02 high, a flat disc.
  const engine::Vector3 waterSize = engine::Vector3{1.8f, 0.1f, 1.8f} / kWaterScale;
  auto* waterBody = water->gameObject()->AddComponent<engine::BoxCollider>();
  waterBody->SetSize(waterSize);
  waterBody->SetCenter({0.0f, waterSize.y * 0.5f, 0.0f});
  Shapes::Add(resources, *Child(*water->gameObject(), "Model", {0.0f, waterSize.y * 0.5f, 0.0f}),
              engine::PrimitiveType::Cylinder, waterSize, kWaterColour);
  water->arrow = Child(*water->gameObject(), "Arrow", {0.0f, water->offset, 0.0f});
  water->arrow->SetActive(false);
  Shapes::Add(resources, *water->arrow, engine::PrimitiveType::Cone, kArrowSize / kWaterScale, kArrowColour);
  pool.waterPrefab = water;

  engine::GameObject* chestRoot = resources.CreateTemplate("Chest");
  if (layer >= 0) chestRoot->SetLayer(layer);
  auto* chestZone = chestRoot->AddComponent<engine::BoxCollider>();
  chestZone->SetSize(kChestZone);
  // Half the height up, so the zone reaches from the ground to 2 m. It is 2.5 m across round a
  // chest 1 m wide, so the avatar enters it before reaching the chest.
  chestZone->SetCenter({0.0f, kChestZone.y * 0.5f, 0.0f});
  chestZone->SetIsTrigger(true);
  Shapes::Add(resources, *Child(*chestRoot, "Model", {0.0f, kChestSize.y * 0.5f, 0.0f}), engine::PrimitiveType::Box,
              kChestSize, kChestColour);
  // The band's centre is at 0.7 * 0.75 = 0.525. Being 4% larger than the chest in width and depth,
  // it stands out from the sides instead of sharing their surfaces, which would flicker.
  Shapes::Add(resources, *Child(*chestRoot, "Band", {0.0f, kChestSize.y * 0.75f, 0.0f}), engine::PrimitiveType::Box,
              {kChestSize.x * 1.04f, 0.12f, kChestSize.z * 1.04f}, kChestBandColour);
  auto* chest = chestRoot->AddComponent<Chest>();
  chest->animator = chestRoot->AddComponent<engine::Animator>();
  pool.chests = {chest};
}

// Sets the values the cleanable managers share and leaves the caller to override what differs. The
// point holder sits on the manager's own object.
CleanableManager* MiniEventPrefabs::AddManager(engine::World& world, const TownLayout& layout, const std::string& name,
                                               const std::string& kind) {
  engine::GameObject* object = world.CreateObject(name);
  auto* manager = object->AddComponent<CleanableManager>();
  manager->points = AddPoints(world, layout, *object, kind);
  manager->time = kFirstSpawn;
  manager->max = kCleanableCap;
  manager->timeInterval = kWeatherInterval;
  return manager;
}

void MiniEventPrefabs::Add(engine::World& world, const TownLayout& layout) {
  // One lookup serves both the snow and the water manager; litter is not given the weather.
  Weather* weather = world.FindFirst<Weather>();
  CleanableManager* litter = AddManager(world, layout, "TrashManager", "litter");
  litter->points->warnWhenFull = true;
  litter->timeInterval = kLitterInterval;
  // Snow and water differ only in name, points and kind. Litter's kind is not set, so it keeps the
  // component's default.
  for (const auto& [name, kind, type] : {std::tuple{"SnowManager", "snow", CleanableKind::Snow},
                                         std::tuple{"WaterManager", "water", CleanableKind::Water}}) {
    CleanableManager* manager = AddManager(world, layout, name, kind);
    manager->kind = type;
    manager->weather = weather;
  }
  // Built without AddManager, which makes a CleanableManager, so the shared fields are filled in
  // again here with the chest's own cap and interval.
  engine::GameObject* chests = world.CreateObject("ChestManager");
  auto* manager = chests->AddComponent<ChestManager>();
  manager->points = AddPoints(world, layout, *chests, "chests");
  manager->time = kFirstSpawn;
  manager->max = kChestCap;
  manager->timeInterval = kChestInterval;
}

// Drawn over the rest of the HUD, so the screen takes every finger while it is open.
void MiniEventPrefabs::AddPanel(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, kPanelName, *canvas.transform());
  object->AddComponent<engine::Image>()->color = kShadeColour;
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  // The shade covers the whole canvas, so the object is disabled while hidden to keep it from
  // catching taps meant for the HUD.
  screen->startHidden = true;
  screen->disableWhenHidden = true;
  auto* panel = object->AddComponent<TreasureChestPanel>();
  engine::Transform& window =
      *UiWidgets::Image(world, "ChestWindow", *object->transform(), {{0.5f, 0.5f}, {}, kWindowSize}, kWindowColour)
           ->transform();
  UiWidgets::Label(world, "ChestTitle", window, {{0.5f, 1.0f}, {0.0f, -20.0f}, {700.0f, 90.0f}}, "Treasure chest", 60);
  panel->diamond = AddGroup(world, window, "ChestGems", kGemColour, panel->iconDiamond, panel->txtDiamond);
  panel->cash = AddGroup(world, window, "ChestCash", kGoldColour, panel->iconCash, panel->txtCash);
  // The two buttons are centred 190 either side of the middle. At 320 wide they span 30 to 350 on
  // each side, which leaves a gap of 60 and fits the 900 window.
  UiWidgets::Button(world, kClaimButtonName, window, {{0.5f, 0.0f}, {-190.0f, 50.0f}, kButtonSize}, kClaimColour,
                    "Claim")
      ->onClick.AddListener(panel, &TreasureChestPanel::OnClaim);
  UiWidgets::Button(world, kDoubleButtonName, window, {{0.5f, 0.0f}, {190.0f, 50.0f}, kButtonSize}, kDoubleColour,
                    "x2 Watch ad")
      ->onClick.AddListener(panel, &TreasureChestPanel::OnReward);
  // The hub gets the panel twice: in a field of its own for direct use and in the list it keeps of
  // other screens.
  hub.treasureChestPanel = panel;
  hub.otherScreens.emplace_back(panel);
}
