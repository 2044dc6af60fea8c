/*
 * Launches a projectile and ends it, either after its lifetime or when the hit script calls
 * DestroyProjectile. SetInfo starts both the flight and the timer; DestroyProjectile and OnDisable
 * cancel the timer.
 */
#include "Scripts/Player/ProjectTile.h"

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Player/VantrelProjectileScript.h"
#include "engine/tween/Tweens.h"

ProjectTile::ProjectTile() = default;
ProjectTile::ProjectTile(const ProjectTile& other) = default;
ProjectTile::~ProjectTile() = default;

void ProjectTile::SetInfo(const RawRifleData& rifleData, engine::GameObject* shooter) {
  // Drops a timer left from an earlier launch, which would otherwise end this flight early.
  CancelLifetime();
  rifleData_ = rifleData;
  shooter_ = shooter;
  // An impulse adds to the present velocity and is divided by mass: Speed 40 on a resting body of
  // mass 2 gives 20.
  if (engine::Rigidbody* body = rig.Get())
    body->AddForce(transform()->forward() * static_cast<float>(rifleData.Speed), engine::ForceMode::Impulse);
  if (VantrelProjectileScript* hit = _projectileScript.Get()) hit->SetInfo(*this);
  lifetime_ = engine::Tweens::DelayedCall(
      kLifetime, [this] { DestroyProjectile(); }, false);
  lifetime_->SetTarget(this);
}

void ProjectTile::DestroyProjectile() {
  CancelLifetime();
  const GameManager* game = GameManager::Instance();
  if (ObjectPool* pool = game ? game->Pool.Get() : nullptr) pool->DestroyProjectile(this);
  else engine::Destroy(gameObject());
}

void ProjectTile::CancelLifetime() {
  if (lifetime_) lifetime_->Kill();
  // Once cleared, a repeated call does nothing.
  lifetime_.reset();
}

void ProjectTile::OnDisable() {
  CancelLifetime();
  if (engine::Rigidbody* body = rig.Get()) {
    // Leaves no motion behind that a later impulse would add to.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
  TickableBehaviour::OnDisable();
}
