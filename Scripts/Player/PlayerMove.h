#pragma once

#include "Scripts/Data/PlayerConfig.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Joystick.h"

class Player;

// The avatar's movement: it walks where the HUD's stick points, seen from the
// camera, turns toward it, steps up stairs, climbs ladders and jumps. Runs each
// frame from Update, not from the tick list.
class PlayerMove : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(PlayerMove, "PlayerMove")

 public:
  // Probe sizes, in metres.
  static constexpr float kGroundProbeRadius = 0.1f;
  static constexpr float kLadderReach = 0.15f;
  static constexpr float kLadderBelowReach = 0.5f;
  static constexpr float kStairReach = 0.15f;
  static constexpr float kStairProbeRaise = 0.05f;
  static constexpr engine::Vector3 kObstacleHalfExtents{0.05f, 0.25f, 0.05f};
  // How long the ground probe rests after a jump leaves the ground, in seconds.
  static constexpr float kGroundProbeRest = 0.1f;
  // The stick's world length below which the avatar turns but does not walk.
  static constexpr float kMoveThreshold = 0.1f;

  engine::Handle<::Player> player;
  engine::LayerMask groundLayer;
  engine::LayerMask forwardLayer;
  engine::LayerMask ladderLayer;
  engine::LayerMask stairLayer;
  engine::Handle<engine::Transform> boxForward;  // centre of the obstacle box in front
  engine::Handle<engine::GameObject> sfxRun;
  engine::Handle<engine::GameObject> sfxClimb;
  engine::Handle<engine::GameObject> effectMove;
  engine::Handle<engine::GameObject> shadowFake;
  // The shared tuning record, fetched by SetInfo.
  PlayerConfig* playerConfig = nullptr;
  engine::Handle<::InGamePanel> inGamePanel;
  engine::Handle<engine::Joystick> joystick;
  engine::Handle<engine::Transform> player_trans;
  engine::Handle<engine::Transform> came_trans;

  void SetInfo();
  void Jump(bool isButton, float jumpForceUp, float jumpForceForward);

  bool IsObtacleFont() const { return isObtacleFont; }
  bool IsHitLadder() const { return isHitLadder; }

 protected:
  // Stepped from Update: kept out of the tick list.
  void OnEnable() override {}
  void OnDisable() override {}
  void Start() override;
  void Update() override;

 private:
  void Steer(::Player& owner, PlayerConfig& config);
  engine::Vector3 WorldDirection() const;
  void Turn(engine::Vector3 world);
  void Walk(::Player& owner, PlayerConfig& config, engine::Vector3 world, bool aiming);
  void StepUpStairs(const PlayerConfig& config);
  void ProbeGround(::Player& owner);
  void ProbeLadder(PlayerConfig& config, float forwardInput);
  void ProbeObstacle();
  void Climb(::Player& owner, PlayerConfig& config, float forwardInput);
  bool IsAiming(const ::Player& owner) const;
  void ShowEffects(const ::Player& owner);

  bool isGround = true;
  bool isObtacleFont = false;
  bool isHitLadder = false;
  engine::Vector3 dir;
  float jumpForceForward = 0.0f;
};
