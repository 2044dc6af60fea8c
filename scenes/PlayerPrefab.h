#pragma once

#include "engine/math/Vector3.h"

struct TownLayout;
class Player;

namespace engine {
class GameObject;
class Resources;
class Transform;
class World;
}  // namespace engine

// The avatar: a capsule body on the Player layer with its movement, animation,
// health, car, gun and distance components, and the points, effects, sounds,
// shadow, job icon and judgement labels they drive.
class PlayerPrefab {
 public:
  static constexpr const char* kName = "Player";
  // Body sizes, in metres; the pivot is at the feet. The collider is slimmer
  // than the body the outfit draws, so that the ladder and stair probes
  // (0.15 m from the feet) reach past it to a rung or a riser it stands against.
  static constexpr float kHeight = 1.7f;
  static constexpr float kRadius = 0.1f;
  // Kilograms: the tuned jump impulse lifts it about a metre.
  static constexpr float kMass = 1.5f;

  // The avatar standing at the layout's player spawn, facing where it faces.
  static Player* Add(engine::World& world, engine::Resources& resources, const TownLayout& layout);

 private:
  static void AddBody(engine::Resources& resources, engine::GameObject& avatar, Player& player);
  static void AddMove(engine::World& world, engine::Resources& resources, const TownLayout& layout,
                      engine::GameObject& avatar, Player& player);
  static void AddPoints(engine::World& world, engine::GameObject& avatar, Player& player);
  static void AddEffects(engine::World& world, engine::GameObject& avatar, Player& player);
  static void AddLabels(engine::World& world, engine::GameObject& avatar, Player& player);
  static engine::Transform* AddPoint(engine::World& world, const char* name, engine::Transform& parent,
                                     engine::Vector3 at);
};
