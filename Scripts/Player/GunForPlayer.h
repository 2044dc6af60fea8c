#pragma once

#include "Scripts/Player/GunBase.h"

class Player;
class PlayerGun;

// The avatar's gun: the profile's equipped gun, fired along the camera's view.
// It starts hidden.
class GunForPlayer : public GunBase {
  ENGINE_BEHAVIOUR(GunForPlayer, "GunForPlayer")

 public:
  engine::Handle<Player> _playerController;
  engine::Handle<PlayerGun> playerGun;

  GunForPlayer();
  GunForPlayer(const GunForPlayer& other);
  ~GunForPlayer() override;

  void Start() override { GetGunProfile(false, false); }
  bool Shot() override;
  // The shop's gun change: the same as taking the profile's gun anew.
  void EquipNewGun(bool activateGun, bool isNewGun) { GetGunProfile(activateGun, isNewGun); }
  void HandleAnimationOnGunChange(int gunId, bool activate) override;
  void HandleReloadAnimation() override;
  void HandleReloadCompleteAnimation() override;

 protected:
  int ChooseGunId() const override;
};
