/*
 * Builds the two halves of the police job: the controller in the town, and the robber template
 * stored in the pool catalogue. Add reads the layout's police places and looks up their targets
 * and spawn points by name in the world, so those objects have to be built first. It then makes
 * the routes under the controller and puts a defence zone, and where possible a pause point, on
 * each. AddThiefTemplate works on the resources instead and needs the content tables and the
 * pool's projectile to be there already.
 */
#include "scenes/PolicePrefab.h"

#include <string>

#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Jobs/Police/PoliceController.h"
#include "Scripts/Jobs/Police/PoliceMissionManager.h"
#include "Scripts/Jobs/Police/Thief.h"
#include "Scripts/Player/Player.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/ContentAsset.h"
#include "scenes/GunPrefabs.h"
#include "scenes/MapPrefab.h"
#include "scenes/OutfitPrefabs.h"
#include "scenes/UiWidgets.h"
#include "Scripts/CamController/CameraFoward.h"

namespace {
constexpr float kHeight = 1.7f;
constexpr float kRadius = 0.25f;
constexpr engine::Vector3 kBars{0.0f, 2.1f, 0.0f};
constexpr float kCanvasToMetres = 0.01f;
constexpr engine::Color kBarColour{0.9f, 0.15f, 0.15f, 1.0f};

// Positions are set in world space, because the target and the corner are given there and the
// route's own transform may be elsewhere. CollectPoints comes last, since a marker hung on the
// route after it would not be there when it runs.
void AddMarkers(engine::World& world, Route& route, engine::Vector3 defended) {
  engine::GameObject* zone = world.CreateObject("DefensePoint", route.transform());
  zone->transform()->SetPosition(defended);
  zone->AddComponent<DefensePoint>()->radius = PolicePrefab::kDefenceRadius;
  // A route with fewer than two corners, or with an empty second one, gets a zone but no pause
  // point.
  if (route.waypoints.size() > 1 && route.waypoints[1]) {
    engine::GameObject* pause = world.CreateObject("PausePoint", route.transform());
    pause->transform()->SetPosition(route.waypoints[1]->position());
    pause->AddComponent<PausePoint>();
  }
  route.CollectPoints();
}
}  // namespace

PoliceController* PolicePrefab::Add(engine::World& world, const TownLayout& layout) {
  engine::World::Batch batch(world);
  engine::GameObject* object = world.CreateObject("PoliceController");
  auto* controller = object->AddComponent<PoliceController>();
  auto* missions = world.CreateObject("PoliceMissionManager", object->transform())->AddComponent<PoliceMissionManager>();
  controller->policeMissionManager = missions;
  // Controller and mission manager point at each other; both links are set inside the batch.
  missions->policeController = controller;
  for (const TownLayout::PolicePlace& entry : layout.policePlaces) {
    const auto type = EnumTraits<PoliceMissonType>::Parse(entry.place);
    if (!type) continue;  // the content check names an unknown place
    // The enum's number is the index, so the array needs a slot for each value. If the layout
    // lists a place twice, the later target replaces the earlier one, while spawn points and
    // routes add up.
    PoliceController::Place& place = controller->places[static_cast<std::size_t>(EnumTraits<PoliceMissonType>::ToNumber(*type))];
    engine::GameObject* target = world.Find(entry.target);
    place.target = target ? target->transform() : nullptr;
    // A name not found in the world is skipped, so the list can be shorter than the layout's and
    // its indexes need not match.
    for (const std::string& name : entry.spawnPoints)
      if (engine::GameObject* point = world.Find(name)) place.spawnPoints.emplace_back(point->transform());
    for (std::size_t i = 0; i < entry.routes.size(); ++i) {
      Route* route = MapPrefab::AddRoute(world, "Police" + entry.place + "Route" + std::to_string(i + 1),
                                         entry.routes[i], *object->transform());
      // Without a target the zone is centred on the route's own position, so a route always has
      // something to defend.
      AddMarkers(world, *route, target ? target->transform()->position() : route->transform()->position());
      place.routes.emplace_back(route);
    }
  }
  return controller;
}

void PolicePrefab::AddThiefTemplate(engine::Resources& resources, ObjectPool& pool) {
  engine::GameObject* body = resources.CreateTemplate("Thief");
  body->SetTag("Thief");
  // The tag says Thief but the layer is Ally, so collision and ray masks treat a robber as they
  // treat that layer.
  if (const int layer = ContentAsset::Of(resources).tables->town.LayerIndex("Ally"); layer >= 0) body->SetLayer(layer);
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetHeight(kHeight);
  capsule->SetRadius(kRadius);
  capsule->SetCenter({0.0f, kHeight / 2, 0.0f});
  auto* thief = body->AddComponent<Thief>();
  thief->navAgent = body->AddComponent<engine::NavMeshAgent>();
  OutfitPrefabs::DressTownsperson(resources, *body);  // never set up: robbers all wear the plain clothes
  thief->health = body->AddComponent<AllyHealth>();
  auto* animator = body->AddComponent<PlayerAnimator>();
  animator->animator = body->AddComponent<engine::Animator>();
  thief->Animator = animator;
  // The gun is built with the pool because it fires the pool's projectile, which must have been
  // added before this.
  thief->gun = GunPrefabs::ArmTownsperson(resources, *body, pool);
  // The template's children have to be made in the world the template itself lives in, not in the
  // town's.
  engine::World& world = body->world();
  engine::GameObject* canvas = world.CreateObject("ThiefCanvas", body->transform());
  canvas->transform()->SetLocalPosition(kBars);
  canvas->transform()->SetLocalScale(engine::Vector3::One() * kCanvasToMetres);
  // At 0.01 m per unit this is 1.2 m by 0.6 m. The health bar sits at the lower edge, 1 m long,
  // and the arrow hangs from the upper edge.
  canvas->AddComponent<engine::RectTransform>()->sizeDelta = {120.0f, 60.0f};
  canvas->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  canvas->AddComponent<CameraFoward>();
  thief->FillHealthBar =
      UiWidgets::Image(world, "HealthBar", *canvas->transform(), {{0.5f, 0.0f}, {0, 5}, {100, 10}}, kBarColour);
  thief->RedArrow =
      UiWidgets::Image(world, "RedArrow", *canvas->transform(), {{0.5f, 1.0f}, {0, -20}, {30, 30}}, kBarColour);
  // Only the image is disabled, not its object, so showing the arrow takes SetEnabled and not
  // SetActive.
  thief->RedArrow->SetEnabled(false);
  // An assignment, not an append: the list holds this one template whatever was in it before.
  pool.thiefPrefabs = {thief};
}
