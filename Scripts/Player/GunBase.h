#pragma once

#include <vector>

#include "Scripts/Data/Tables/RawRifleData.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"

class ProjectTile;

// A character's gun over a set of gun models: the models, their muzzle points,
// projectile templates and muzzle flashes are parallel lists indexed by gun id,
// which is also the row of the rifles table. Fires pooled projectiles, counts the
// magazine down and reloads in 2 s.
class GunBase : public engine::Behaviour {
 public:
  // Seconds a reload takes, whatever the gun.
  static constexpr float kReloadSeconds = 2.0f;

  std::vector<engine::Handle<engine::GameObject>> Guns;
  std::vector<engine::Handle<engine::Transform>> shot_points;
  std::vector<engine::Handle<ProjectTile>> projectilePrefabs;
  // May be shorter than Guns: a gun past its end keeps the previous flash.
  std::vector<engine::Handle<engine::ParticleSystem>> muzzleFlashEffects;

  // Fires when it can; false when it cannot (and it starts a reload on an empty magazine).
  virtual bool Shot() = 0;
  // Takes the gun's row and model; with isNewGun (or nothing kept yet) the magazine is full,
  // otherwise it keeps what was left.
  virtual void GetGunProfile(bool activateGun, bool isNewGun);
  virtual void HandleAnimationOnGunChange(int gunId, bool activate) = 0;
  virtual void HandleReloadAnimation() = 0;
  virtual void HandleReloadCompleteAnimation() = 0;
  virtual void StartReload();

  void FireProjectile(engine::Quaternion rotation, engine::GameObject* shooter);
  // Forgets the kept ammunition and sets the gun up anew, hidden.
  void ResetAmmo();
  bool IsReloading() const { return isReloading_; }
  int CurrentAmmo() const { return currentAmmo_; }
  int CurrentGunId() const { return currentGunId_; }
  const RawRifleData& RifleData() const { return rifleData_; }
  engine::GameObject* CurrentModel() const { return GunCur_.Get(); }
  // Where the current gun's projectiles leave; the gun's own place before a gun is taken.
  engine::Vector3 MuzzlePosition() const;

 protected:
  GunBase() = default;
  GunBase(const GunBase& other);
  ~GunBase() override;

  // The gun id this gun is to hold now.
  virtual int ChooseGunId() const = 0;
  // A wanted id the lists and the table do not all hold becomes 0, with a warning.
  int BoundedGunId(int wanted) const;
  // Whether enough time has passed since the last shot.
  bool IsReadyToFire() const;

 private:
  void StartReloadTween();
  void FinishReload();

  RawRifleData rifleData_;
  engine::Handle<engine::GameObject> GunCur_;
  engine::Handle<engine::ParticleSystem> muzzleFlash_;
  engine::Handle<engine::Transform> shot_point_cur_;
  int currentAmmo_ = 0;
  double lastShotTime_ = -1e9;
  float fireDelay_ = 0.0f;
  bool isReloading_ = false;
  engine::TweenPtr reloadTween_;
  int savedNormalGunAmmo_ = -1;
  int currentGunId_ = 0;
  bool warnedNoProjectile_ = false;
};
