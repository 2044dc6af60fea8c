#pragma once

#include "Scripts/Data/Enums/PlayerState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"

class GunForPlayer;
class Player;

// The avatar's hold on its gun: whether a gun is held, and the HUD's shoot requests.
class PlayerGun : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerGun, "PlayerGun")

 public:
  engine::Handle<GunForPlayer> gun;
  engine::Handle<Player> player;

  PlayerGun();
  PlayerGun(const PlayerGun& other);
  ~PlayerGun() override;

  // Nothing to set up: the gun keeps its state across revives.
  void SetInfo() {}
  bool IsReloading() const;
  // Remembers the request on the avatar, then asks the gun to fire, pressed or not.
  void OnShot(bool isShot);
  void ChangeStateGun(PlayerState state) { State = state; }
  PlayerState GetState() const { return State; }
  bool IsShoting() const { return IsShoting_; }

 private:
  PlayerState State = PlayerState::None;
  bool IsShoting_ = false;
};
