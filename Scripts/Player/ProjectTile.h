#pragma once

#include "Scripts/Data/Enums/GunType.h"
#include "Scripts/Data/Tables/RawRifleData.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"

class VantrelProjectileScript;

// A fired projectile: launched along its own forward at its gun's speed, it lives
// at most 8 s and leaves the game by being destroyed, never pooled back.
class ProjectTile : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(ProjectTile, "ProjectTile")

 public:
  // Seconds a projectile that hits nothing flies.
  static constexpr float kLifetime = 8.0f;

  engine::Handle<engine::Rigidbody> rig;
  engine::Handle<VantrelProjectileScript> _projectileScript;

  ProjectTile();
  ProjectTile(const ProjectTile& other);
  ~ProjectTile() override;

  void SetInfo(const RawRifleData& rifleData, engine::GameObject* shooter);
  void DestroyProjectile();
  ::GunType GetGunType() const { return rifleData_.GunType; }
  int Damage() const { return rifleData_.Damage; }
  engine::GameObject* GetShooter() const { return shooter_.Get(); }

 protected:
  void OnDisable() override;

 private:
  void CancelLifetime();

  RawRifleData rifleData_;
  engine::TweenPtr lifetime_;
  engine::Handle<engine::GameObject> shooter_;
};
