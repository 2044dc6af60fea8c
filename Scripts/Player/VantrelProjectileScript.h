#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"

class ProjectTile;

// What a projectile hits: each fixed step a sphere swept ahead of it stops it on an
// impact surface, and a trigger contact stops it and hurts the avatar or any living
// character but its own shooter (thieves never hurt thieves). The impact shows once.
class VantrelProjectileScript : public engine::Behaviour {
  ENGINE_BEHAVIOUR(VantrelProjectileScript, "VantrelProjectileScript")

 public:
  // Seconds the impact effect and the trail stay after the impact.
  static constexpr float kImpactSeconds = 2.0f;
  static constexpr float kTrailSeconds = 3.0f;

  engine::LayerMask collisionLayers = engine::LayerMask::Everything();
  engine::Handle<engine::ParticleSystem> impactParticle;      // template
  engine::Handle<engine::ParticleSystem> projectileParticle;  // template of the trail
  // Metres: the sweep radius without a sphere collider, and how far off the surface the impact shows.
  float colliderRadius = 1.0f;
  float collideOffset = 0.15f;
  // Tags of the surfaces that stop a projectile where it touches them.
  std::vector<std::string> collisionTags{"Untagged"};

  VantrelProjectileScript();
  VantrelProjectileScript(const VantrelProjectileScript& other);
  ~VantrelProjectileScript() override;

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;

  void SetInfo(ProjectTile& projectile);
  void HandleCollision(engine::Vector3 hitPoint, engine::Vector3 hitNormal);
  bool HasImpacted() const { return hasImpacted_; }

 private:
  bool IsImpactSurface(const engine::GameObject& object) const;
  bool IsShooter(const engine::GameObject& object) const;
  void Stop();

  engine::Handle<engine::SphereCollider> sphereCollider_;
  engine::Handle<engine::Rigidbody> rigidbody_;
  engine::Handle<ProjectTile> projectile_;
  engine::Handle<engine::ParticleSystem> trail_;
  float rad_ = 1.0f;
  bool hasImpacted_ = false;
};
