/*
 * Passes shoot requests on to the avatar's gun, marking them on the avatar first so that
 * isShooting is already up to date when Shot runs.
 */
#include "Scripts/Player/PlayerGun.h"

#include "Scripts/Player/GunForPlayer.h"
#include "Scripts/Player/Player.h"

PlayerGun::PlayerGun() = default;
PlayerGun::PlayerGun(const PlayerGun& other) = default;
PlayerGun::~PlayerGun() = default;

bool PlayerGun::IsReloading() const {
  const GunForPlayer* held = gun.Get();
  return held && held->IsReloading();
}

void PlayerGun::OnShot(bool isShot) {
  if (Player* avatar = player.Get()) avatar->isShooting = isShot;
  IsShoting_ = isShot;
  if (GunForPlayer* held = gun.Get()) held->Shot();
}
