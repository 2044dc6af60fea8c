/*
 * Ties the gun cycle of GunBase to the avatar: the gun id comes from the player's profile, the aim
 * from the main camera, and the reload poses go to the avatar's animator. Without a profile the id
 * is 0, and without a camera the gun's own rotation is the aim.
 */
#include "Scripts/Player/GunForPlayer.h"

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/PlayerGun.h"
#include "engine/render/Camera.h"

GunForPlayer::GunForPlayer() = default;
GunForPlayer::GunForPlayer(const GunForPlayer& other) = default;
GunForPlayer::~GunForPlayer() = default;

int GunForPlayer::ChooseGunId() const {
  const GameManager* game = GameManager::Instance();
  const PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  return profile ? profile->IDGun() : 0;
}

bool GunForPlayer::Shot() {
  if (IsReadyToFire()) {
    const engine::Camera* camera = engine::Camera::main();
    const Player* player = _playerController.Get();
    FireProjectile(camera ? camera->transform()->rotation() : transform()->rotation(),
                   player ? player->gameObject() : gameObject());
    return true;
  }
  // Waiting out the fire delay is no reason to reload; an empty magazine with no reload running
  // is.
  if (CurrentAmmo() <= 0 && !IsReloading()) StartReload();
  return false;
}

void GunForPlayer::HandleAnimationOnGunChange(int gunId, bool activate) {
  // Gun 0 never counts as held, even when activated: id 2 activated gives HoldGun, id 0 gives
  // None.
  if (PlayerGun* holder = playerGun.Get())
    holder->ChangeStateGun(activate && gunId != 0 ? PlayerState::HoldGun : PlayerState::None);
}

void GunForPlayer::HandleReloadAnimation() {
  const Player* player = _playerController.Get();
  if (PlayerAnimator* animator = player ? player->playerAnimator.Get() : nullptr) animator->Reload();
}

void GunForPlayer::HandleReloadCompleteAnimation() {
  const Player* player = _playerController.Get();
  if (PlayerAnimator* animator = player ? player->playerAnimator.Get() : nullptr) animator->SetIdle();
}
