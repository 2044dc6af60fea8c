/*
 * Fires a wielder's gun in bursts and keeps the model and the pose in step with the fight. Shot is
 * asked for each round and decides by itself whether to fire, refuse or reload, using the burst
 * count and the time of the next burst. The wielder is looked up among the parents and supplies
 * the target, the AI type and the animator.
 */
#include "Scripts/AIBot/AllyGun.h"

#include "Scripts/Interface/IGunWielder.h"
#include "Scripts/Player/Player.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"

// These are defined here because the header only forward-declares IGunWielder, which the handle
// refers to.
AllyGun::AllyGun() = default;
AllyGun::AllyGun(const AllyGun& other) = default;
AllyGun::~AllyGun() = default;

// The lookup is cached and repeated while the handle is empty, so callers must still expect null.
IGunWielder* AllyGun::Wielder() {
  if (!wielder_) wielder_ = gameObject()->GetComponentInParent<IGunWielder>();
  return wielder_.Get();
}

int AllyGun::ChooseGunId() const { return engine::Random::Range(0, static_cast<int>(Guns.size())); }

void AllyGun::Initialize() {
  const IGunWielder* wielder = Wielder();
  const bool armed = wielder && (wielder->GetAIType() == AIType::Shooting || wielder->GetAiState() == AiState::Attack);
  GetGunProfile(armed, true);
  burstCount_ = 0;
  isInBurst_ = false;
  nextBurstTime_ = 0.0;
}

bool AllyGun::Shot() {
  IGunWielder* wielder = Wielder();
  if (!wielder || !IsReadyToFire() || engine::Time::time() < nextBurstTime_) {
    // A refused shot is what starts the reload, even during the pause between bursts. The burst
    // count is kept, so a burst of 5 cut off after 3 goes on with its last 2.
    if (CurrentAmmo() <= 0 && !IsReloading()) StartReload();
    return false;
  }
  if (!isInBurst_) {
    burstCount_ = 0;
    // The upper bound is exclusive, hence the + 1 that lets a burst reach 5.
    burstSize_ = engine::Random::Range(kBurstMin, kBurstMax + 1);
    isInBurst_ = true;
  }
  engine::Quaternion aim = wielder->GetTransform()->rotation();
  if (const engine::Transform* target = wielder->GetTarget()) {
    const engine::Collider* body = target->gameObject()->GetComponent<engine::Collider>();
    // Aims at the middle of the body when there is a collider, otherwise at the target's position.
    const engine::Vector3 at = body ? body->bounds().center : target->position();
    const engine::Vector3 from = MuzzlePosition();
    // Two equal points give no direction, so the wielder's own rotation is kept.
    if ((at - from).SqrMagnitude() > 0.0f) aim = engine::Quaternion::LookRotation(at - from);
  }
  FireProjectile(aim, wielder->GetGameObject());
  if (++burstCount_ >= burstSize_) {
    isInBurst_ = false;
    // A burst that ends at 100 s allows the next one between 104 and 105 s.
    nextBurstTime_ = engine::Time::time() + engine::Random::Range(kBurstPauseMin, kBurstPauseMax);
  }
  return true;
}

void AllyGun::ActivateGunForCombat(bool activate) {
  const IGunWielder* wielder = Wielder();
  const bool shown = (wielder && wielder->GetAIType() == AIType::Shooting) || activate;
  if (engine::GameObject* model = CurrentModel()) model->SetActive(shown);
  // Passes activate, not shown: an armed wielder that roams shows its gun but keeps the Run pose.
  HandleAnimationOnGunChange(CurrentGunId(), activate);
}

void AllyGun::EquipNewGun() {
  if (engine::GameObject* model = CurrentModel()) model->SetActive(true);
}

void AllyGun::HandleAnimationOnGunChange(int gunId, bool activate) {
  IGunWielder* wielder = Wielder();
  PlayerAnimator* animator = wielder ? wielder->GetAnimator() : nullptr;
  if (!animator) return;
  // Gun 0 keeps the Run pose even in a fight.
  animator->currentAnimation = activate && gunId != 0 ? AnimationType::HoldGun : AnimationType::Run;
  animator->UpdateBlendTree();
}

void AllyGun::HandleReloadAnimation() {
  IGunWielder* wielder = Wielder();
  if (PlayerAnimator* animator = wielder ? wielder->GetAnimator() : nullptr) animator->Reload();
}

void AllyGun::HandleReloadCompleteAnimation() {
  IGunWielder* wielder = Wielder();
  if (PlayerAnimator* animator = wielder ? wielder->GetAnimator() : nullptr) animator->SetIdle();
}
