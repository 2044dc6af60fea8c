/*
 * Builds the avatar as one tree of objects and hands back its Player, the hub through which the
 * parts find each other. Add opens a batch, creates the tagged root and its Player, then passes
 * both through the body, movement, point, effect and label steps. Each step hangs components or
 * child objects on the root and stores them in the Player or in a component the Player points to,
 * so the Player must exist before the first step. Children that show or sound only at times are
 * left inactive for other code to switch on.
 */
#include "scenes/PlayerPrefab.h"

#include <array>
#include <string>

#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Player/GunForPlayer.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "Scripts/Player/PlayerCar.h"
#include "Scripts/Player/PlayerGun.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Player/PlayerMove.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GuideLinePrefab.h"
#include "scenes/GunPrefabs.h"
#include "scenes/OutfitPrefabs.h"
#include "scenes/Shapes.h"
#include "scenes/UiWidgets.h"
#include "screens/profile/PlayerDistanceTracker.h"

namespace {
constexpr engine::Vector3 kLookAt{0.0f, 1.5f, 0.0f};
// Above a stair step, so stairs never stop it; near enough that a wall stops the
// avatar only after the ladder probe reaches a ladder on it.
constexpr engine::Vector3 kBoxForward{0.0f, 0.6f, 0.25f};
// In the avatar's own space, so the spot stays 3 m to its side and turns with it.
constexpr engine::Vector3 kCarSpawn{3.0f, 0.0f, 0.0f};
constexpr engine::Vector3 kJobIcon{0.0f, 2.2f, 0.0f};
constexpr engine::Vector3 kLabels{0.0f, 2.5f, 0.0f};
// Where the pets wander around the avatar: 1.5 to 2.5 m out, all the way round.
constexpr std::array<engine::Vector3, 6> kPetPoints{{
    {0.0f, 0.0f, -2.0f},
    {1.5f, 0.0f, -1.5f},
    {-1.5f, 0.0f, -1.5f},
    {2.5f, 0.0f, 0.0f},
    {-2.5f, 0.0f, 0.0f},
    {0.0f, 0.0f, 1.5f},
}};
constexpr engine::Color kShadowColour{0.1f, 0.1f, 0.1f, 1.0f};
// At a hundredth of a metre per unit, 300 by 60 units give a canvas 3 m wide and 0.6 m high.
constexpr float kLabelsWide = 300.0f;  // canvas units; a hundredth of a metre each
constexpr float kLabelsHigh = 60.0f;
constexpr float kCanvasToMetres = 0.01f;

// The parent is given at creation and the offset set afterwards as a local position, so the child
// keeps its place when the avatar moves or turns. Pass false for active when other code decides
// when the child appears.
engine::GameObject* Child(engine::World& world, const char* name, engine::GameObject& parent, engine::Vector3 at,
                          bool active = true) {
  engine::GameObject* object = world.CreateObject(name, parent.transform());
  object->transform()->SetLocalPosition(at);
  object->SetActive(active);
  return object;
}

// The object is made inactive before it gets its source, so playOnAwake has nothing to start while
// the avatar is being built. Other code works the loop by switching the whole object on and off,
// not by calling the source.
engine::GameObject* LoopingSound(engine::World& world, const char* name, engine::GameObject& avatar) {
  engine::GameObject* object = Child(world, name, avatar, {}, false);
  auto* source = object->AddComponent<engine::AudioSource>();
  source->loop = true;
  source->playOnAwake = true;
  return object;
}
}  // namespace

// The steps share no state but the avatar and its Player. The returned pointer belongs to the
// avatar's object in the world, so the caller must not delete it.
Player* PlayerPrefab::Add(engine::World& world, engine::Resources& resources, const TownLayout& layout) {
  engine::World::Batch batch(world);  // every part wired before the avatar wakes and listens
  engine::GameObject* avatar = world.CreateObject(kName);
  avatar->SetTag(kName);
  // A negative index means the layout has no such layer; the avatar then keeps its default layer,
  // as a negative number can't be a layer.
  if (const int layer = layout.LayerIndex("Player"); layer >= 0) avatar->SetLayer(layer);
  // Only the marker's yaw is used, so the avatar starts upright however the marker is described.
  // With no marker it stays where CreateObject put it.
  if (const TownLayout::Marker* spawn = layout.FindMarker(layout.playerSpawn))  // a missing one was said by the check
    avatar->transform()->SetPositionAndRotation(spawn->position, engine::Quaternion::Euler(0, spawn->yaw, 0));
  auto* player = avatar->AddComponent<Player>();
  AddBody(resources, *avatar, *player);
  AddMove(world, resources, layout, *avatar, *player);
  AddPoints(world, *avatar, *player);
  AddEffects(world, *avatar, *player);
  AddLabels(world, *avatar, *player);
  avatar->AddComponent<PlayerDistanceTracker>();
  player->scrollArrow = GuideLinePrefab::Add(resources, *avatar);
  return player;
}

// Links run both ways here: the Player holds each component, and the animator, health and gun
// components hold the Player. A new component that needs the Player has to be given it here as
// well, before the batch ends.
void PlayerPrefab::AddBody(engine::Resources& resources, engine::GameObject& avatar, Player& player) {
  auto* body = avatar.AddComponent<engine::Rigidbody>();
  body->SetMass(kMass);
  // Physics moves the body but never turns it; otherwise a bump would tip the capsule over.
  body->SetFreezeRotation(true);
  auto* capsule = avatar.AddComponent<engine::CapsuleCollider>();
  capsule->SetHeight(kHeight);
  capsule->SetRadius(kRadius);
  // The centre is half the height up, 1.7 / 2 = 0.85 m, so the capsule's lower end meets the pivot
  // at the feet. Change the height alone and this follows.
  capsule->SetCenter({0.0f, kHeight / 2, 0.0f});
  player.rb = body;
  player.collider = capsule;
  player.PlayerOutFit = OutfitPrefabs::DressAvatar(resources, avatar);

  auto* animator = avatar.AddComponent<PlayerAnimator>();
  animator->player = &player;
  animator->animator = avatar.AddComponent<engine::Animator>();
  player.playerAnimator = animator;
  player.PlayerHealth = avatar.AddComponent<PlayerHealth>();
  player.PlayerHealth->Player = &player;
  player.PlayerGun = avatar.AddComponent<PlayerGun>();
  player.PlayerGun->player = &player;
  // The weapon and the PlayerGun component are separate objects that need each other, so the links
  // are set in both directions once both exist.
  GunForPlayer* gun = GunPrefabs::ArmAvatar(resources, avatar);
  gun->_playerController = &player;
  gun->playerGun = player.PlayerGun;
  player.PlayerGun->gun = gun;
  player.playerCar = avatar.AddComponent<PlayerCar>();
}

void PlayerPrefab::AddMove(engine::World& world, engine::Resources& resources, const TownLayout& layout,
                           engine::GameObject& avatar, Player& player) {
  auto* move = avatar.AddComponent<PlayerMove>();
  move->player = &player;
  player.playerMove = move;
  // Turns layer names into a bit mask. If two names had the indexes 8 and 9, the result would be
  // 256 | 512 = 768. A name the layout lacks adds no bit, so the mask still works for the others,
  // and a list with no known name gives 0, which matches no layer.
  const auto mask = [&layout](std::initializer_list<const char*> names) {
    int bits = 0;
    for (const char* name : names)
      if (const int layer = layout.LayerIndex(name); layer >= 0) bits |= 1 << layer;
    return engine::LayerMask(bits);
  };
  // Stairs count as ground here and also have a mask of their own below, so standing on a stair
  // satisfies both.
  move->groundLayer = mask({"Ground", "Building", "Stair"});
  move->forwardLayer = mask({"Building", "Car"});  // not Stair, or the stairs would stop the avatar
  move->ladderLayer = mask({"Ladder"});
  move->stairLayer = mask({"Stair"});
  move->boxForward = AddPoint(world, "BoxForward", *avatar.transform(), kBoxForward);
  move->sfxRun = LoopingSound(world, "SfxRun", avatar);
  move->sfxClimb = LoopingSound(world, "SfxClimb", avatar);
  engine::GameObject* dust = Child(world, "EffectMove", avatar, {}, false);
  // It loops, so the dust lasts as long as its object is active.
  dust->AddComponent<engine::ParticleSystem>()->loop = true;
  move->effectMove = dust;
  // Active from the start, unlike the sounds and the dust, and raised a centimetre so the disc
  // doesn't lie in the plane of the feet.
  engine::GameObject* shadow = Child(world, "ShadowFake", avatar, {0.0f, 0.01f, 0.0f});
  Shapes::Add(resources, *shadow, engine::PrimitiveType::Cylinder, {0.6f, 0.01f, 0.6f}, kShadowColour);
  move->shadowFake = shadow;
}

void PlayerPrefab::AddPoints(engine::World& world, engine::GameObject& avatar, Player& player) {
  engine::Transform& root = *avatar.transform();
  player.pointLookAt = AddPoint(world, "PointLookAt", root, kLookAt);
  for (std::size_t i = 0; i < kPetPoints.size(); ++i) {
    // The names count from 1 while the array counts from 0: the first point, 2 m behind the
    // avatar, is "PetPoint1".
    const std::string name = "PetPoint" + std::to_string(i + 1);
    player.posRandomForPetMove.emplace_back(AddPoint(world, name.c_str(), root, kPetPoints[i]));
  }
  // The Player keeps this one as a game object, not as a transform like the other points.
  player.CarSpawnPos = AddPoint(world, "CarSpawnPos", root, kCarSpawn)->gameObject();
}

void PlayerPrefab::AddEffects(engine::World& world, engine::GameObject& avatar, Player& player) {
  engine::GameObject* respawn = Child(world, "EffRespawn", avatar, {}, false);
  // Its loop flag is left at the default, unlike the running dust.
  respawn->AddComponent<engine::ParticleSystem>();
  player.effRespawn = respawn;
  engine::GameObject* icon = Child(world, "CurrentJobImage", avatar, kJobIcon, false);
  // No sprite is set; the renderer waits, inactive, for the picture of a job.
  player.CurrentJobImage = icon->AddComponent<engine::SpriteRenderer>();
}

// The dance judgements over the head, on a canvas drawn in the town.
void PlayerPrefab::AddLabels(engine::World& world, engine::GameObject& avatar, Player& player) {
  engine::GameObject* canvas = Child(world, "JudgementCanvas", avatar, kLabels);
  // From here down sizes are in canvas units. The canvas's own offset was set before in metres,
  // because its parent, the avatar, is not scaled.
  canvas->transform()->SetLocalScale(engine::Vector3::One() * kCanvasToMetres);
  canvas->AddComponent<engine::RectTransform>()->sizeDelta = {kLabelsWide, kLabelsHigh};
  canvas->AddComponent<engine::Canvas>()->renderMode = engine::Canvas::RenderMode::WorldSpace;
  const auto label = [&world, canvas](const char* name, const char* text) {
    // Each label fills the whole canvas, so the four lie on top of each other and two shown
    // together would overlap. They start hidden for that reason.
    engine::Text* shown =
        UiWidgets::Label(world, name, *canvas->transform(), {{0.5f, 0.5f}, {}, {kLabelsWide, kLabelsHigh}}, text, 48);
    shown->gameObject()->SetActive(false);
    return shown;
  };
  player.missText = label("MissText", "MISS");
  player.badText = label("BadText", "BAD");
  player.goodText = label("GoodText", "GOOD");
  player.perfectText = label("PerfectText", "PERFECT");
}

// Makes an empty, active object that serves only as a position, given in the parent's space.
engine::Transform* PlayerPrefab::AddPoint(engine::World& world, const char* name, engine::Transform& parent,
                                          engine::Vector3 at) {
  engine::Transform* point = world.CreateObject(name, &parent)->transform();
  point->SetLocalPosition(at);
  return point;
}
