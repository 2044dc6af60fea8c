#pragma once

#include "Scripts/Player/GunBase.h"

class IGunWielder;

// The gun of an armed townsperson or a thief: a random gun of its set, fired at
// the wielder's target in bursts of 3 to 5 shots with 4 to 5 s between bursts.
class AllyGun : public GunBase {
  ENGINE_BEHAVIOUR(AllyGun, "AllyGun")

 public:
  static constexpr int kBurstMin = 3;
  static constexpr int kBurstMax = 5;
  static constexpr float kBurstPauseMin = 4.0f;
  static constexpr float kBurstPauseMax = 5.0f;

  AllyGun();
  AllyGun(const AllyGun& other);
  ~AllyGun() override;

  // A new random gun, shown when the wielder is armed for a fight; the burst starts over.
  void Initialize();
  bool Shot() override;
  // Shows the gun when the wielder roams armed or activate is set, and hides it otherwise.
  void ActivateGunForCombat(bool activate);
  void EquipNewGun();
  void HandleAnimationOnGunChange(int gunId, bool activate) override;
  void HandleReloadAnimation() override;
  void HandleReloadCompleteAnimation() override;
  bool IsInBurst() const { return isInBurst_; }

 protected:
  int ChooseGunId() const override;

 private:
  IGunWielder* Wielder();

  engine::Handle<IGunWielder> wielder_;
  int burstCount_ = 0;
  int burstSize_ = 0;
  double nextBurstTime_ = 0.0;
  bool isInBurst_ = false;
};
