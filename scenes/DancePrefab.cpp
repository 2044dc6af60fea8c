/*
 * Sets up the dance job in the town by joining content tables, scene objects and UI. The manager
 * gets pointers to the missions, songs and charts, the stages are built from the layout, and the
 * manager is then linked with the dance screen and the game controller where those are found.
 * Since both are looked up at this moment, they have to exist beforehand or the link is left out.
 */
#include "scenes/DancePrefab.h"

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Dancer/DancerMissionController.h"
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"
#include "Scripts/Jobs/Dancer/PosJobDance.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Resources.h"
#include "scenes/ContentAsset.h"
#include "scenes/PoolPrefabs.h"
#include "scenes/Shapes.h"

namespace {
constexpr engine::Color kPadColour{0.75f, 0.35f, 0.9f, 1.0f};

// Returns the first marker with this name, or null. The pointer leads into the layout, so it is
// good only while the layout lives.
const TownLayout::Marker* MarkerNamed(const TownLayout& layout, const std::string& name) {
  for (const TownLayout::Marker& marker : layout.markers)
    if (marker.name == name) return &marker;
  return nullptr;
}
}  // namespace

void DancePrefab::Add(engine::World& world, engine::Resources& resources, const TownLayout& layout) {
  // The manager keeps addresses inside these tables, which the content asset in the resources
  // owns.
  GameContent& tables = *ContentAsset::Of(resources).tables;
  auto* manager = world.CreateObject(kManagerName)->AddComponent<DancerMissionManager>();
  manager->missions = &tables.dancerMissions;
  manager->songs = &tables.songs;
  manager->charts = &tables.charts;
  manager->pool = resources.Load<ObjectPool>(PoolPrefabs::kCatalogueName);
  manager->dancerController = AddStages(world, resources, layout);
  if (UIManager* hub = world.FindFirst<UIManager>(); hub && hub->JobDancePanel) {
    // The link runs both ways: the manager drives the panel, and the panel reports back to the
    // manager.
    manager->dancePanel = hub->JobDancePanel;
    hub->JobDancePanel->manager = manager;
  }
  if (GameController* controller = world.FindFirst<GameController>()) {
    controller->dancerMissionManager = manager;
    // Reads the controller just stored in the manager, so the stages have to be added before this.
    controller->dancerMissionController = manager->dancerController;
    manager->jobManager = controller->jobManager;
  }
}

// Each pad carries its trigger, so a hidden stage offers no job.
DancerMissionController* DancePrefab::AddStages(engine::World& world, engine::Resources& resources,
                                                const TownLayout& layout) {
  auto* stages = world.CreateObject("DancerMissionController")->AddComponent<DancerMissionController>();
  for (const TownLayout::DanceStage& stage : layout.danceStages) {
    const auto value = EnumTraits<DanceStage>::Parse(stage.stage);
    engine::GameObject* pad = world.Find(stage.pad);
    engine::GameObject* trigger = world.Find(stage.trigger);
    if (!value || !pad || !trigger) continue;  // the content check names what is missing
    // The slot comes from the enum's value and not from the position in the layout, so a skipped
    // stage leaves its own slot unfilled and does not shift the others.
    const auto index = static_cast<std::size_t>(*value);
    // A pad without a marker gets no shape but still works as a stage.
    if (const TownLayout::Marker* marker = MarkerNamed(layout, stage.pad))
      Shapes::Add(resources, *pad, engine::PrimitiveType::Cylinder, marker->size, kPadColour);
    trigger->transform()->SetParent(pad->transform(), true);
    auto* box = trigger->AddComponent<engine::BoxCollider>();
    if (const TownLayout::Marker* marker = MarkerNamed(layout, stage.trigger)) box->SetSize(marker->size);
    // The box is raised by 1, so one that is 2 high spans from the trigger's origin up to 2 above
    // it.
    box->SetCenter({0.0f, 1.0f, 0.0f});
    box->SetIsTrigger(true);
    trigger->AddComponent<PosJobDance>();
    stages->stageMarkers[index] = pad;
    // Spectator names that match no object are skipped, so a stage may end up with fewer points
    // than the layout lists.
    for (const std::string& name : stage.spectators)
      if (engine::GameObject* point = world.Find(name)) stages->spawnPoints[index].emplace_back(point->transform());
  }
  return stages;
}
