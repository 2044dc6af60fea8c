/*
 * Holds a character's gun and runs its cycle of firing and reloading, while subclasses choose the
 * gun id and decide when to fire. GetGunProfile has to run first: it takes the table row, muzzle
 * point and ammunition that IsReadyToFire and FireProjectile work from. The shot that empties the
 * magazine starts a reload, and a delayed call to FinishReload fills it again. Shots and refills
 * raise GunStateChanged with the rounds left and the magazine size.
 */
#include "Scripts/Player/GunBase.h"

#include <algorithm>

#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Event/GunStateChanged.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Player/ProjectTile.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tweens.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
const std::vector<RawRifleData>* Rows() {
  const GameManager* game = GameManager::Instance();
  const RawRifleDataData* table = game ? game->RawRifleData.Get() : nullptr;
  return table ? &table->rawRifleDatas : nullptr;
}
}  // namespace

GunBase::GunBase(const GunBase& other) = default;
GunBase::~GunBase() = default;

// The shortest list sets the limit: with 5 models, 4 muzzle points and 6 rows, id 3 stands and id
// 4 becomes 0. Id 0 is returned unchecked, so a caller must rule out empty lists first, as
// GetGunProfile does.
int GunBase::BoundedGunId(int wanted) const {
  const std::vector<RawRifleData>* rows = Rows();
  const std::size_t held = std::min({Guns.size(), shot_points.size(), rows ? rows->size() : 0});
  if (wanted >= 0 && static_cast<std::size_t>(wanted) < held) return wanted;
  engine::Log::WarningF("{0}: gun {1} is beyond its {2} guns; gun 0 is used", gameObject()->Name(), wanted, held);
  return 0;
}

void GunBase::GetGunProfile(bool activateGun, bool isNewGun) {
  const std::vector<RawRifleData>* rows = Rows();
  if (Guns.empty() || shot_points.empty() || !rows || rows->empty()) return;
  const int id = BoundedGunId(ChooseGunId());
  const std::size_t at = static_cast<std::size_t>(id);
  rifleData_ = (*rows)[at];
  shot_point_cur_ = shot_points[at];
  fireDelay_ = rifleData_.FireRate;
  if (at < muzzleFlashEffects.size()) muzzleFlash_ = muzzleFlashEffects[at];
  // -1 means no ammunition is kept yet, whereas 0 is a real count, an emptied magazine.
  if (isNewGun || savedNormalGunAmmo_ == -1) savedNormalGunAmmo_ = rifleData_.Ammo;
  currentAmmo_ = savedNormalGunAmmo_;
  currentGunId_ = id;
  isReloading_ = currentAmmo_ == 0;  // an empty magazine was kept mid-reload, whose completion is still due
  // Hiding comes before showing because both may be the same model when a gun is taken again.
  if (engine::GameObject* previous = GunCur_.Get()) previous->SetActive(false);
  GunCur_ = Guns[at];
  if (engine::GameObject* model = GunCur_.Get()) model->SetActive(activateGun);
  HandleAnimationOnGunChange(id, activateGun);
}

engine::Vector3 GunBase::MuzzlePosition() const {
  const engine::Transform* muzzle = shot_point_cur_.Get();
  return muzzle ? muzzle->position() : transform()->position();
}

bool GunBase::IsReadyToFire() const {
  return !isReloading_ && currentAmmo_ > 0 && engine::Time::time() - lastShotTime_ >= fireDelay_;
}

void GunBase::FireProjectile(engine::Quaternion rotation, engine::GameObject* shooter) {
  if (engine::ParticleSystem* flash = muzzleFlash_.Get()) flash->Play();
  const std::size_t at = static_cast<std::size_t>(currentGunId_);
  ProjectTile* prefab = at < projectilePrefabs.size() ? projectilePrefabs[at].Get() : nullptr;
  const GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  const engine::Transform* muzzle = shot_point_cur_.Get();
  // A skipped shot returns before the count and the shot time change, so it costs no round.
  if (!prefab || !pool || !muzzle) {
    if (!warnedNoProjectile_)
      engine::Log::WarningF("{0}: no projectile for gun {1}; its shots are skipped", gameObject()->Name(),
                            currentGunId_);
    warnedNoProjectile_ = true;
    return;
  }
  if (ProjectTile* projectile = pool->InstantiateProjectile(prefab, muzzle->position(), rotation))
    projectile->SetInfo(rifleData_, shooter);
  lastShotTime_ = engine::Time::time();
  // The kept count follows every shot, so taking the gun again without isNewGun does not refill
  // it.
  savedNormalGunAmmo_ = --currentAmmo_;
  EventManager::Instance().Raise(GunStateChanged{currentAmmo_, rifleData_.Ammo});
  if (currentAmmo_ <= 0) StartReload();
}

void GunBase::StartReload() {
  // Further requests during a reload are ignored and cannot push its end back.
  if (isReloading_) return;
  isReloading_ = true;
  HandleReloadAnimation();
  StartReloadTween();
}

void GunBase::StartReloadTween() {
  if (reloadTween_) reloadTween_->Kill();
  reloadTween_ = engine::Tweens::DelayedCall(
      kReloadSeconds, [this] { FinishReload(); }, false);
  reloadTween_->SetTarget(this);
}

void GunBase::FinishReload() {
  isReloading_ = false;
  currentAmmo_ = savedNormalGunAmmo_ = rifleData_.Ammo;
  HandleReloadCompleteAnimation();
  EventManager::Instance().Raise(GunStateChanged{rifleData_.Ammo, rifleData_.Ammo});
}

void GunBase::ResetAmmo() {
  // If GetGunProfile returns early, the -1 remains and the next call that succeeds fills the
  // magazine.
  savedNormalGunAmmo_ = -1;
  GetGunProfile(false, true);
}
