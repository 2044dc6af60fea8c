/*
 * Assembles one car template per call from plain shapes, with the physics and scripts on the root
 * and the visible parts as children. Add creates the root with its body and controller first,
 * since the wheels must be handed to that controller. The shell, wheels, entry zone, highlight,
 * exit point and guide line follow, and the Car script receives links to the controller, outline,
 * exit point, camera point and guide line. Positions are measured from a pivot on the ground.
 */
#include "scenes/CarPrefabs.h"

#include <string>

#include "Scripts/Car/AntiStuckSystem.h"
#include "Scripts/Car/Car.h"
#include "Scripts/Car/Outline.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Resources.h"
#include "scenes/GuideLinePrefab.h"
#include "scenes/Shapes.h"

namespace {
using engine::Vector3;

constexpr engine::Color kWheelColour{0.12f, 0.12f, 0.12f, 1.0f};
constexpr engine::Color kGlassColour{0.55f, 0.75f, 0.9f, 1.0f};
constexpr engine::Color kOutlineColour{1.0f, 0.9f, 0.3f, 0.35f};
// One body colour per model, round the list.
constexpr engine::Color kBodyColours[] = {
    {0.85f, 0.2f, 0.2f, 1.0f}, {0.95f, 0.8f, 0.15f, 1.0f}, {0.2f, 0.45f, 0.85f, 1.0f}, {0.25f, 0.7f, 0.35f, 1.0f},
    {0.9f, 0.9f, 0.9f, 1.0f},  {0.3f, 0.3f, 0.35f, 1.0f},  {0.95f, 0.5f, 0.15f, 1.0f}};
// Front pair first: the controller steers the first two.
constexpr Vector3 kWheels[] = {{-0.6f, 0.6f, 1.25f}, {0.6f, 0.6f, 1.25f}, {-0.6f, 0.6f, -1.25f}, {0.6f, 0.6f, -1.25f}};
// The body's centre above the car's pivot, which stands on the ground.
constexpr Vector3 kBodyCentre{0.0f, 0.85f, 0.0f};

engine::GameObject* Part(const std::string& name, engine::GameObject& parent, Vector3 at) {
  engine::GameObject* object = parent.world().CreateObject(name, parent.transform());
  object->transform()->SetLocalPosition(at);
  return object;
}

// The index serves for the name alone; it is the order of the calls that sets the order in the
// controller's list, so the front pair must be added first.
void AddWheel(engine::Resources& resources, engine::GameObject& car, CarController& controller, Vector3 at, int index) {
  engine::GameObject* object = Part("Wheel" + std::to_string(index), car, at);
  auto* wheel = object->AddComponent<engine::WheelCollider>();
  wheel->SetRadius(CarPrefabs::kWheelRadius);
  wheel->SetSuspensionDistance(CarPrefabs::kSuspension);
  // Sits 0.15 m below the hub, halfway down the 0.3 m suspension travel.
  engine::GameObject* model = Part("WheelModel", *object, {0.0f, -CarPrefabs::kSuspension * 0.5f, 0.0f});
  const float across = CarPrefabs::kWheelRadius * 2.0f;
  Shapes::Add(resources, *model, engine::PrimitiveType::Cylinder, {across, 0.25f, across}, kWheelColour);
  // The cylinder stands upright by default; a quarter turn about z lays its axis across the car,
  // so 0.25 becomes the tyre's width and 0.7 its diameter.
  model->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
  auto* antiStuck = object->AddComponent<AntiStuckSystem>();
  antiStuck->wheelCollider = wheel;
  antiStuck->wheelModel = model->transform();
  controller.wheels.emplace_back(wheel);
}
}  // namespace

Car* CarPrefabs::Add(engine::Resources& resources, const TownLayout& layout, Cars type) {
  const std::string name = "Car_" + EnumName(type);
  engine::GameObject* root = resources.CreateTemplate(name);
  const int carLayer = layout.LayerIndex("Car");
  // A negative index means the layout has no such layer, and the object then keeps its default
  // one.
  if (carLayer >= 0) root->SetLayer(carLayer);
  root->SetTag("car");
  auto* car = root->AddComponent<Car>();
  car->carType = type;
  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(kMass);
  auto* controller = root->AddComponent<CarController>();
  controller->body = body;
  car->carController = controller;

  // The body is 0.7 m high round a centre at 0.85 m, so it spans 0.5 to 1.2 m above the ground.
  engine::GameObject* shell = Part("Body", *root, kBodyCentre);
  shell->SetTag("car");
  if (carLayer >= 0) shell->SetLayer(carLayer);
  shell->AddComponent<engine::BoxCollider>()->SetSize(kBodySize);
  // The remainder wraps the list: with seven colours, type number 7 takes the first one again.
  const auto colour = kBodyColours[EnumTraits<Cars>::ToNumber(type) % std::size(kBodyColours)];
  Shapes::Add(resources, *shell, engine::PrimitiveType::Box, kBodySize, colour);
  engine::GameObject* cabin = Part("Cabin", *shell, {0.0f, 0.55f, -0.2f});
  Shapes::Add(resources, *cabin, engine::PrimitiveType::Box, {1.2f, 0.45f, 1.8f}, kGlassColour);
  for (int i = 0; i < 4; ++i) AddWheel(resources, *root, *controller, kWheels[i], i);

  engine::GameObject* zone = Part("CarZone", *root, kBodyCentre);
  zone->SetTag("car");
  if (const int zoneLayer = layout.LayerIndex("CarZone"); zoneLayer >= 0) zone->SetLayer(zoneLayer);
  auto* trigger = zone->AddComponent<engine::BoxCollider>();
  // The margin is doubled because a size covers both sides: 1.4 m of width becomes 3.4 m, and 3.6
  // m of length becomes 5.6 m.
  trigger->SetSize(kBodySize + Vector3::One() * (kZoneMargin * 2.0f));
  trigger->SetIsTrigger(true);

  engine::GameObject* glow = Part("OutlineShell", *root, kBodyCentre);
  // Stands out 0.06 m on each side, so its faces don't coincide with the body's.
  Shapes::Add(resources, *glow, engine::PrimitiveType::Box, kBodySize + Vector3::One() * 0.12f, kOutlineColour);
  glow->SetActive(false);
  auto* outline = root->AddComponent<Outline>();
  outline->shell = glow;
  outline->SetEnabled(false);
  car->outline = outline;

  // At 1.3 m from the middle the point clears the body's side, 0.7 m out, yet lies inside the
  // entry zone, which reaches 1.7 m.
  car->exitPoint = Part("ExitPoint", *root, kExitPoint)->transform();
  car->carCam = Part("CarCam", *root, {0.0f, 2.0f, -5.0f});
  car->scrollArrow = GuideLinePrefab::Add(resources, *root);
  return car;
}
