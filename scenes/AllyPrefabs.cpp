/*
 * Builds the ally templates that the object pool keeps, one for each AIType entry. Register walks
 * the entries and AllyTemplate assembles a body with collider, navigation, outfit, health,
 * animation, respawn effect and gun. The Ally component is added early because the later parts are
 * stored in its fields. AddLabels comes last and hangs the name and chat bubble over the head.
 */
#include "scenes/AllyPrefabs.h"

#include <string>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/AIBot/AllyOutFIt.h"
#include "Scripts/CamController/CameraFoward.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ContentAsset.h"
#include "scenes/GunPrefabs.h"
#include "scenes/OutfitPrefabs.h"
#include "scenes/UiWidgets.h"

namespace {
// Metres, used for the collision capsule.
constexpr float kHeight = 1.7f;
constexpr float kRadius = 0.25f;
constexpr engine::Vector3 kLabels{0.0f, 2.1f, 0.0f};
constexpr float kLabelsWide = 300.0f;  // canvas units; a hundredth of a metre each
constexpr float kLabelsHigh = 90.0f;
constexpr float kCanvasToMetres = 0.01f;
constexpr engine::Color kBubbleColour{1.0f, 1.0f, 1.0f, 0.9f};

// The name and the chat bubble over the head, on a canvas drawn in the town that turns to the camera.
void AddLabels(engine::GameObject& body, Ally& ally) {
  engine::World& world = body.world();
  engine::GameObject* canvas = world.CreateObject("AllyCanvas", body.transform());
  canvas->transform()->SetLocalPosition(kLabels);
  // Scales the 300 by 90 canvas units down to 3 by 0.9 metres.
  canvas->transform()->SetLocalScale(engine::Vector3::One() * kCanvasToMetres);
  canvas->AddComponent<engine::RectTransform>()->sizeDelta = {kLabelsWide, kLabelsHigh};
  canvas->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  canvas->AddComponent<CameraFoward>();
  engine::Transform& root = *canvas->transform();
  // The name takes 30 units at the bottom and the bubble 50 at the top, which leaves 10 of the 90
  // between them. Each offset is half the height of its own box, 15 and -25.
  ally.textName = UiWidgets::Label(world, AllyPrefabs::kNameLabel, root,
                                   {{0.5f, 0.0f}, {0.0f, 15.0f}, {kLabelsWide, 30.0f}}, "", 24);
  ally.textName->richText = false;  // a contact's typed name shows as typed
  engine::Image* bubble = UiWidgets::Image(world, AllyPrefabs::kChatBubble, root,
                                           {{0.5f, 1.0f}, {0.0f, -25.0f}, {kLabelsWide, 50.0f}}, kBubbleColour);
  engine::Text* line = UiWidgets::Label(world, AllyPrefabs::kChatText, *bubble->transform(),
                                        {{0.5f, 0.5f}, {}, {kLabelsWide, 50.0f}}, "", 22);
  line->color = engine::Color::Black();
  ally.chatBubble = bubble->gameObject();
  ally.textBoxChat = line;
  // Hidden until someone speaks; the ally keeps the object in chatBubble, so it can still be
  // reached while inactive.
  bubble->gameObject()->SetActive(false);
}

Ally* AllyTemplate(engine::Resources& resources, const std::string& name, const ObjectPool& pool) {
  engine::GameObject* body = resources.CreateTemplate(name);
  body->SetTag("Ally");
  // A negative index means the town's table has no such layer, and the body then keeps the layer
  // it was created with.
  if (const int layer = ContentAsset::Of(resources).tables->town.LayerIndex("Ally"); layer >= 0) body->SetLayer(layer);
  auto* capsule = body->AddComponent<engine::CapsuleCollider>();
  capsule->SetHeight(kHeight);
  capsule->SetRadius(kRadius);
  // Centred at half the height, 0.85, so the capsule runs from 0 to 1.7 and its foot rests on the
  // body's origin.
  capsule->SetCenter({0.0f, kHeight / 2, 0.0f});
  auto* agent = body->AddComponent<engine::NavMeshAgent>();
  agent->SetSpeed(Ally::kWalkSpeed);
  auto* ally = body->AddComponent<Ally>();
  ally->navAgent = agent;
  ally->AllyOutFIt = OutfitPrefabs::DressTownsperson(resources, *body);
  // Scripts probe the avatar's hats by name; an ally's carry a name of their own.
  for (const engine::Handle<engine::GameObject>& hat : ally->AllyOutFIt->Hats)
    if (hat) hat->SetName(AllyPrefabs::kHatPrefix + hat->Name());
  ally->Allyhealth = body->AddComponent<AllyHealth>();
  auto* animator = body->AddComponent<PlayerAnimator>();
  animator->animator = body->AddComponent<engine::Animator>();
  ally->Animator = animator;
  // The effect sits on a child object of its own, so it moves with the body.
  engine::GameObject* respawn = body->world().CreateObject("EffRespawn", body->transform());
  ally->effRespawn = respawn->AddComponent<engine::ParticleSystem>();
  ally->effRespawn->playOnAwake = false;  // played on revival only
  ally->gun = GunPrefabs::ArmTownsperson(resources, *body, pool);
  AddLabels(*body, *ally);
  return ally;
}
}  // namespace

void AllyPrefabs::Register(engine::Resources& resources, ObjectPool& pool) {
  // Templates are appended in the order of the enum's entries. A second call would add a second
  // full set behind the first instead of replacing it.
  for (const auto& entry : EnumTraits<AIType>::Entries())
    pool.allyPrefabs.emplace_back(AllyTemplate(resources, "Ally_" + std::string(entry.name), pool));
}
