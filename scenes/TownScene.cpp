/*
 * Builds the town from the content's layout. The pieces and marker objects come first, because
 * later steps such as the taxi job find their markers in the world by name. The managers follow,
 * then the HUD, the effects, the events and the player, with references between them filled in
 * along the way. Besides the world, it changes the layer names, the collision rules and the
 * navigation settings.
 */
#include "scenes/TownScene.h"

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/Content/TownNavigation.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/math/Quaternion.h"
#include "engine/nav/NavSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Resources.h"
#include "scenes/CameraRigPrefab.h"
#include "scenes/CashierPrefab.h"
#include "scenes/ContentAsset.h"
#include "scenes/DancePrefab.h"
#include "scenes/HousePrefabs.h"
#include "scenes/HudPrefab.h"
#include "scenes/ManagerPrefabs.h"
#include "scenes/MapPickupPrefabs.h"
#include "scenes/MapPrefab.h"
#include "scenes/MiniEventPrefabs.h"
#include "scenes/PolicePrefab.h"
#include "scenes/PlayerPrefab.h"
#include "scenes/PoolPrefabs.h"
#include "scenes/SceneCatalog.h"
#include "scenes/Shapes.h"
#include "scenes/TaxiPrefab.h"
#include "scenes/WeatherPrefab.h"

namespace {
// The yaw turns the object about the y axis alone, so whatever the layout places stands upright.
engine::GameObject* Place(engine::World& world, const std::string& name, engine::Vector3 position, float yaw,
                          engine::Transform& root) {
  engine::GameObject* object = world.CreateObject(name, &root);
  object->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(0, yaw, 0));
  return object;
}
}  // namespace

void TownScene::Build(engine::World& world) {
  engine::Resources& resources = engine::Resources::Current();
  const TownLayout& layout = ContentAsset::Of(resources).tables->town;
  AddLayout(world, resources, layout);
  HousePrefabs::Add(world, resources, ContentAsset::Of(resources).tables->houses, layout);
  // Comes before the weather, taxi and player steps, which look up the GameController and leave
  // their reference unset when there is none.
  ManagerPrefabs::AddTownManagers(world);
  PoolPrefabs::AddPoolManager(world);
  UIManager* hub = HudPrefab::Add(world);
  DancePrefab::Add(world, resources, layout);
  CameraRigPrefab::Add(world, layout);
  WeatherPrefab::Add(world, layout);
  MiniEventPrefabs::Add(world, layout);
  MapPickupPrefabs::Add(world, layout);
  // Moves the route markers under its own parents and renames the markers of parked cars, so a
  // later lookup by a parked car's name no longer finds the marker.
  TaxiPrefab::Add(world, layout);
  AddPlayer(world, resources, layout);
  MapPrefab::Add(world, layout);
  // Needs the HUD's idleInterPanel, so the HUD has to be built before this step.
  hub->idleInterPanel->policeController = PolicePrefab::Add(world, layout);
  CashierPrefab::Add(world, layout);
}

// The avatar at the player's spawn, set up by the game controller once the town has started.
void TownScene::AddPlayer(engine::World& world, engine::Resources& resources, const TownLayout& layout) {
  Player* player = PlayerPrefab::Add(world, resources, layout);
  GameController* controller = world.FindFirst<GameController>();
  if (!controller) return;  // the town's managers are built first
  controller->player = player;
  // The job manager is given the player's own scrollArrow, so both refer to one arrow.
  if (JobManager* jobs = controller->jobManager.Get()) jobs->playerLine = player->scrollArrow;
}

void TownScene::AddLayout(engine::World& world, engine::Resources& resources, const TownLayout& layout) {
  engine::Transform& root = *world.CreateObject(kRootName)->transform();
  // Layer names and ignored pairs are set before the layout's first collider is made, so no solid
  // is created under other rules.
  ApplyRules(layout);
  AddPieces(world, resources, layout, root);
  AddMarkers(world, layout, root);
  UseNavigation(layout);
}

void TownScene::ApplyRules(const TownLayout& layout) {
  for (const auto& [index, name] : layout.layers) engine::LayerMask::SetLayerName(index, name);
  for (const auto& [first, second] : layout.ignoredLayerPairs) {
    const int a = layout.LayerIndex(first);
    const int b = layout.LayerIndex(second);
    if (a >= 0 && b >= 0) engine::Physics::IgnoreLayerCollision(a, b);  // an unknown name was said by the content check
  }
}

void TownScene::AddPieces(engine::World& world, engine::Resources& resources, const TownLayout& layout,
                          engine::Transform& root) {
  for (const TownLayout::Piece& solid : layout.solids) {
    engine::GameObject* object = Place(world, solid.name, solid.position, solid.yaw, root);
    Shapes::Add(resources, *object, solid.shape, solid.size, solid.colour);
    // A solid whose layer name is unknown keeps the layer it was created with, but still gets its
    // collider, a box of the drawn size whatever the shape.
    if (const int layer = layout.LayerIndex(solid.layer); layer >= 0) object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>()->SetSize(solid.size);
  }
  // Decorations get neither a layer nor a collider in this step, unlike the solids above.
  for (const TownLayout::Piece& decoration : layout.decorations) {
    engine::GameObject* object = Place(world, decoration.name, decoration.position, decoration.yaw, root);
    Shapes::Add(resources, *object, decoration.shape, decoration.size, decoration.colour);
  }
}

void TownScene::AddMarkers(engine::World& world, const TownLayout& layout, engine::Transform& root) {
  // A marker's size is not carried over to its object; it stays in the layout, where the taxi
  // builder reads it for its trigger volumes.
  for (const TownLayout::Marker& marker : layout.markers) {
    engine::GameObject* object = Place(world, marker.name, marker.position, marker.yaw, root);
    if (!marker.tag.empty()) object->SetTag(marker.tag);
  }
}

void TownScene::UseNavigation(const TownLayout& layout) {
  engine::NavSystem* navigation = engine::NavSystem::Find();
  if (!navigation) return;  // a world without an engine walks nowhere
  // The settings are replaced as a whole, so values set on the navigation system earlier do not
  // survive. The baked file is optional and is registered under the town's scene name.
  navigation->settings() = TownNavigation::Settings(layout);
  if (!layout.bakedNavMesh.empty()) navigation->SetBakedFile(SceneCatalog::kTownScene, layout.bakedNavMesh);
}
