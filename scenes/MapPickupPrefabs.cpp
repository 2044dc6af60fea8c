/*
 * Makes the items that can be picked up on the map and the spawner that places them. AddTemplates
 * builds one pool template per enum value for guns, backpacks, faces and pets, all through
 * AddKind, and stores them in the pool's lists. Add then creates the spawner and gives it the map
 * spots for each kind, found by name in the world. The two halves meet at run time through the
 * pool.
 */
#include "scenes/MapPickupPrefabs.h"

#include <string>
#include <vector>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Data/ObjectPool.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/Shapes.h"
#include "scenes/UiWidgets.h"
#include "town/pickups/RewardSpawnController.h"

namespace {
constexpr float kReach = 1.0f;  // metres: the zone the avatar walks into
constexpr engine::Vector3 kModelSize{0.7f, 0.7f, 0.7f};
constexpr float kModelHeight = 1.0f;
constexpr float kBoardHeight = 2.0f;
constexpr float kBoardScale = 0.01f;  // metres per canvas unit
constexpr engine::Vector2 kBoardSize{160.0f, 56.0f};
constexpr engine::Color kBoardColour{0.08f, 0.1f, 0.16f, 0.85f};
constexpr engine::Color kGemColour{0.35f, 0.9f, 1.0f, 1.0f};
constexpr engine::Color kGoldColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kVideoColour{0.95f, 0.6f, 0.2f, 1.0f};

// A price mark over the pick-up: a board with its label, hidden until the display shows it.
engine::Text* AddHolder(engine::World& world, engine::GameObject& root, const std::string& name, engine::Color colour,
                        engine::Handle<engine::GameObject>& holder) {
  engine::GameObject* board = world.CreateObject(name + "Holder", root.transform());
  board->transform()->SetLocalPosition({0.0f, kBoardHeight, 0.0f});
  // Brings canvas units down to metres: the 160 by 56 board becomes 1.6 by 0.56 metres in the
  // world.
  board->transform()->SetLocalScale(engine::Vector3::One() * kBoardScale);
  board->AddComponent<engine::RectTransform>()->sizeDelta = kBoardSize;
  board->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  UiWidgets::Image(world, "Board", *board->transform(), {{0.5f, 0.5f}, {}, kBoardSize}, kBoardColour)->raycastTarget =
      false;
  engine::Text* label =
      UiWidgets::Label(world, name + "Text", *board->transform(), {{0.5f, 0.5f}, {}, kBoardSize}, "", 40);
  label->color = colour;
  label->richText = false;
  // Hidden from the start because a pick-up gets three of these boards at the same height and
  // place; showing more than one would draw them over each other.
  board->SetActive(false);
  holder = board;
  return label;
}

// One template per value of the enum, in value order, so the list is indexed by it.
template <typename E, typename Controller, typename Tile>
void AddKind(engine::Resources& resources, const std::string& prefix, int layer,
             std::vector<engine::Handle<Controller>>& list, E Tile::*type, engine::Color colour) {
  // Each template is appended, so a value matches its index only if the list is empty on entry and
  // the values run from zero without gaps. Calling this twice on one pool would add a second set
  // behind the first.
  for (const auto& entry : EnumTraits<E>::Entries()) {
    engine::GameObject* root = resources.CreateTemplate(prefix + std::string(entry.name));
    // A negative layer leaves the template on its default layer.
    if (layer >= 0) root->SetLayer(layer);
    auto* zone = root->AddComponent<engine::SphereCollider>();
    zone->SetRadius(kReach);
    // A trigger reports the avatar entering without blocking its way.
    zone->SetIsTrigger(true);
    auto* pickup = root->AddComponent<Controller>();
    // Writes the enum value through a member pointer, so one function serves four controllers
    // whose fields have different names. Tile is a separate type parameter because the field may
    // be declared in a base class of Controller, and the pointer then names that base.
    pickup->*type = entry.value;
    engine::World& world = root->world();
    engine::GameObject* model = world.CreateObject("Model", root->transform());
    model->transform()->SetLocalPosition({0.0f, kModelHeight, 0.0f});
    Shapes::Add(resources, *model, engine::PrimitiveType::Box, kModelSize, colour);
    pickup->DiamondText = AddHolder(world, *root, "Gem", kGemColour, pickup->DiamondHolder);
    pickup->DollarText = AddHolder(world, *root, "Dolla", kGoldColour, pickup->DollarHolder);
    pickup->adcountText = AddHolder(world, *root, "Vid", kVideoColour, pickup->videoIcon);
    list.emplace_back(pickup);
  }
}

// Turns the layout's spot names for one kind into transforms. A kind the layout lacks gives an
// empty list, and a name not found in the world is skipped, so the result can be shorter than the
// layout's list. Later code should not match the two by index.
RewardSpawnController::Points Spots(engine::World& world, const TownLayout& layout, const std::string& kind) {
  RewardSpawnController::Points points;
  if (const auto found = layout.mapPickups.find(kind); found != layout.mapPickups.end())
    for (const std::string& spot : found->second)
      if (engine::GameObject* marker = world.Find(spot)) points.emplace_back(marker->transform());
  return points;
}
}  // namespace

void MapPickupPrefabs::AddTemplates(engine::Resources& resources, ObjectPool& pool, const TownLayout& layout) {
  const int layer = layout.LayerIndex("Pickup");
  AddKind(resources, "GunReward_", layer, pool.gunRewardControllers, &GunRewardController::gunType,
          {0.3f, 0.3f, 0.35f, 1.0f});
  AddKind(resources, "BaloReward_", layer, pool.baloRewardControllers, &BaloRewardController::baloType,
          {0.85f, 0.35f, 0.3f, 1.0f});
  AddKind(resources, "FaceReward_", layer, pool.FaceRewardControllers, &FaceRewardController::faceType,
          {0.95f, 0.85f, 0.6f, 1.0f});
  AddKind(resources, "PetReward_", layer, pool.petRewardControllers, &PetRewardController::petType,
          {0.6f, 0.45f, 0.3f, 1.0f});
}

// Each kind string must equal a key of layout.mapPickups; a misspelt one raises no error and
// leaves that kind without spots.
void MapPickupPrefabs::Add(engine::World& world, const TownLayout& layout) {
  auto* spawner = world.CreateObject("RewardSpawnController")->AddComponent<RewardSpawnController>();
  spawner->petSpawnPoints = Spots(world, layout, "pets");
  spawner->baloSpawnPoints = Spots(world, layout, "backpacks");
  spawner->gunSpawnPoints = Spots(world, layout, "guns");
  spawner->faceSpawnPoints = Spots(world, layout, "faces");
}
