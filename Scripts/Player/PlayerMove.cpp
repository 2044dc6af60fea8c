/*
 * Turns the stick into motion by setting the rigidbody's velocity from Update. Steer turns and
 * walks first and probes ground, ladder and obstacle afterwards, so Walk acts on the obstacle flag
 * and stateMove left by the frame before. Climb comes after Walk and overwrites its velocity on a
 * ladder. stateMove is kept in the shared tuning record that SetInfo fetches; until that record is
 * found, neither steering nor jumping happens. Jump sets flags that ProbeGround clears on landing.
 */
#include "Scripts/Player/PlayerMove.h"

#include "Scripts/Data/PlayerDataConfig.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "Scripts/Player/PlayerGun.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace {
// Multiplied by the frame time: a 0.02 s frame makes 0.2 of the remaining turn, so 90 degrees
// shrinks to 72, then to 57.6. The turn starts fast and eases out.
constexpr float kTurnRate = 10.0f;  // share of the turn made per second
constexpr float kAimDirectionEpsilon = 1e-5f;
constexpr float kTurnEpsilonSquared = 1e-10f;

// Switches only on a change, since ShowEffects asks for the same state frame after frame. An empty
// handle is skipped.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* target = object.Get(); target && target->activeSelf() != active) target->SetActive(active);
}
}  // namespace

void PlayerMove::Start() {
  if (UIManager* hub = UIManager::Instance()) {
    joystick = hub->JoyStick;
    inGamePanel = hub->InGamePanel;
  }
  // Airborne until the first ground probe says otherwise.
  if (::Player* owner = player.Get()) owner->isGrounded = false;
  player_trans = transform();
  if (engine::Camera* camera = engine::Camera::main()) came_trans = camera->transform();
}

void PlayerMove::SetInfo() {
  GameManager* game = GameManager::Instance();
  // Keeps a pointer to the record itself, not a copy: the stateMove written here is seen by every
  // other holder of the record.
  if (game && game->PlayerDataConfig) playerConfig = &game->PlayerDataConfig->GetPlayerConfig();
  if (playerConfig) transform()->SetLocalScale(playerConfig->scale);
}

void PlayerMove::Update() {
  ::Player* owner = player.Get();
  if (!owner) return;
  // A held avatar skips steering and probing, but its effects are still refreshed from the last
  // known flags.
  if (!owner->isCannotMove && playerConfig) Steer(*owner, *playerConfig);
  ShowEffects(*owner);
}

void PlayerMove::Steer(::Player& owner, PlayerConfig& config) {
  const engine::Vector2 stick = joystick ? joystick->Direction() : engine::Vector2{};
  dir = {stick.x, 0.0f, stick.y};
  const engine::Vector3 world = WorldDirection();
  const bool aiming = IsAiming(owner);
  // While aiming, the avatar keeps its facing and Walk moves it along the stick instead. The
  // length test keeps a zero vector out of LookRotation.
  if (world.SqrMagnitude() >= kTurnEpsilonSquared && !aiming) Turn(world);
  owner.isMoving = world.Magnitude() > kMoveThreshold;
  // On a ladder Walk stays out, leaving the velocity to Climb.
  if (config.stateMove == StateMove::Move) Walk(owner, config, world, aiming);
  ProbeGround(owner);
  ProbeLadder(config, dir.z);
  ProbeObstacle();
  // Needs the fresh isHitLadder from ProbeLadder, and has to follow Walk so that the climbing
  // velocity is the one that stays.
  Climb(owner, config, dir.z);
  if (engine::Input::GetKeyDown("space")) Jump(true, 1.0f, 0.0f);
  if (PlayerAnimator* animator = owner.playerAnimator.Get()) {
    animator->Moving(owner.isMoving);
    animator->Jumping(owner.isJumping);
  }
}

// The stick seen from the camera, flattened onto the ground but not renormalised.
engine::Vector3 PlayerMove::WorldDirection() const {
  // Flattening shortens the vector when the camera looks down: at a 60 degree pitch a full forward
  // push keeps a length of 0.5, still above kMoveThreshold. With no camera the stick is read along
  // the world axes.
  engine::Vector3 world = came_trans ? came_trans->TransformDirection(dir) : dir;
  world.y = 0.0f;
  return world;
}

void PlayerMove::Turn(engine::Vector3 world) {
  engine::Transform& body = *transform();
  body.SetRotation(engine::Quaternion::Slerp(body.rotation(), engine::Quaternion::LookRotation(world),
                                             engine::Time::deltaTime() * kTurnRate));
}

void PlayerMove::Walk(::Player& owner, PlayerConfig& config, engine::Vector3 world, bool aiming) {
  engine::Rigidbody* body = owner.rb.Get();
  if (!body) return;
  // Unless aiming, the avatar walks where it faces, so it follows a curve while Turn is still
  // catching up with the stick.
  engine::Vector3 heading = transform()->forward();
  if (aiming) heading = world.Magnitude() > kAimDirectionEpsilon ? world.Normalized() : engine::Vector3::Zero();
  // The stick's length plays no part: past the threshold a half push walks as fast as a full one.
  // A jump's forward speed is added until landing.
  const float speed = config.speed + jumpForceForward + config.upSpeed;
  engine::Vector3 next = heading * speed;
  // The vertical speed is carried over; otherwise each frame would cancel gravity and the jump's
  // impulse.
  next.y = body->velocity().y;
  if (owner.isMoving) StepUpStairs(config);
  // Stops horizontal motion only, so a blocked or idle avatar still falls and can still jump.
  if (!owner.isMoving || isObtacleFont) next.x = next.z = 0.0f;
  body->SetVelocity(next);
}

// A riser ahead below the step height lifts the avatar a little each frame until it is on top.
void PlayerMove::StepUpStairs(const PlayerConfig& config) {
  engine::Transform& body = *transform();
  const engine::Vector3 origin = body.position() + engine::Vector3::Up() * kStairProbeRaise;
  const engine::Vector3 ahead = body.forward();
  // The low ray must hit a riser and the higher one must miss. With a stepHeight of 0.3 the rays
  // start 0.05 and 0.35 above the feet: a 0.2 riser is climbed, a 0.5 one blocks.
  if (!engine::Physics::Raycast(origin, ahead, kStairReach, stairLayer)) return;
  if (engine::Physics::Raycast(origin + engine::Vector3::Up() * config.stepHeight, ahead, kStairReach, stairLayer))
    return;
  body.SetPosition(body.position() + engine::Vector3::Up() * config.stepSmooth);
}

void PlayerMove::ProbeGround(::Player& owner) {
  // Rests just after a jump, while the feet are still within the probe's radius; a hit then would
  // clear isJumping and the forward speed at once.
  if (!isGround) return;
  owner.isGrounded = engine::Physics::CheckSphere(transform()->position(), kGroundProbeRadius, groundLayer);
  if (!owner.isGrounded) return;
  owner.isJumping = false;
  owner.jumpCount = 0;
  jumpForceForward = 0.0f;
}

void PlayerMove::ProbeLadder(PlayerConfig& config, float forwardInput) {
  const engine::Vector3 origin = transform()->position();
  isHitLadder = engine::Physics::Raycast(origin, transform()->forward(), kLadderReach, ladderLayer);
  const bool ladderBelow = engine::Physics::Raycast(origin, engine::Vector3::Down(), kLadderBelowReach, ladderLayer);
  // Pulling back above a ladder that is not in front starts the descent, which lasts until no
  // ladder is found below.
  if (ladderBelow && forwardInput < 0.0f && !isHitLadder) config.stateMove = StateMove::Move_Down;
  else if (forwardInput > 0.0f && isHitLadder) config.stateMove = StateMove::Move_Up;
  else if (config.stateMove == StateMove::Move_Down && !ladderBelow) config.stateMove = StateMove::Move;
}

void PlayerMove::ProbeObstacle() {
  const engine::Transform* box = boxForward.Get();
  // The box keeps to the world axes and does not turn with the avatar; only its centre follows
  // boxForward.
  isObtacleFont = box && engine::Physics::CheckBox(box->position(), kObstacleHalfExtents,
                                                   engine::Quaternion::Identity(), forwardLayer);
}

// On a ladder the stick's forward push is the climbing speed; a released stick hangs still.
void PlayerMove::Climb(::Player& owner, PlayerConfig& config, float forwardInput) {
  // A ladder in front wins over whatever ProbeLadder chose. Move_Up also covers going down while
  // facing it: a push of -0.5 at a climbSpeed of 2 gives -1 upward.
  if (isHitLadder) config.stateMove = StateMove::Move_Up;
  else if (config.stateMove != StateMove::Move_Down) config.stateMove = StateMove::Move;
  const bool climbing = config.stateMove != StateMove::Move;
  engine::Rigidbody* body = owner.rb.Get();
  // Without gravity off, an avatar with a released stick would slide down instead of hanging.
  if (body) body->SetUseGravity(!climbing);
  const float playback = climbing && forwardInput == 0.0f ? 0.0f : 1.0f;
  if (PlayerAnimator* animator = owner.playerAnimator.Get()) {
    animator->ClimpingUp(isHitLadder, playback);
    animator->ClimpingDown(config.stateMove == StateMove::Move_Down, playback);
  }
  if (!climbing || !body) return;
  body->SetVelocity({0.0f, forwardInput * config.climbSpeed, 0.0f});
}

bool PlayerMove::IsAiming(const ::Player& owner) const {
  // Reloading counts as well, so the facing does not swing round between bursts.
  if (inGamePanel && inGamePanel->isShooting) return true;
  const PlayerGun* gun = owner.PlayerGun.Get();
  return gun && gun->IsReloading();
}

void PlayerMove::Jump(bool isButton, float jumpForceUp, float forwardSpeed) {
  ::Player* owner = player.Get();
  if (!owner || !playerConfig) return;
  PlayerConfig& config = *playerConfig;
  if (owner->isDie || owner->isCannotMove || config.stateMove == StateMove::Move_Up) return;
  // With Single, another jump has to wait until ProbeGround clears isJumping; the other modes let
  // it through.
  if (owner->isJumping && config.jumpState == JumpState::Single) return;
  owner->jumpCount += 1;
  owner->isGrounded = false;
  owner->isJumping = true;
  isGround = false;
  engine::Tweens::DelayedCall(kGroundProbeRest, [this] { isGround = true; })->SetTarget(this);
  jumpForceForward = forwardSpeed;
  // The button takes its strength from the record and ignores jumpForceUp, which serves other
  // callers.
  const float strength = isButton ? config.jumpForce : jumpForceUp;
  if (engine::Rigidbody* body = owner->rb.Get())
    body->AddForce(engine::Vector3::Up() * strength, engine::ForceMode::Impulse);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::Jump);
}

void PlayerMove::ShowEffects(const ::Player& owner) {
  SetActive(shadowFake, owner.isGrounded);
  SetActive(effectMove, owner.isGrounded && owner.isMoving);
  SetActive(sfxRun, owner.isGrounded && owner.isMoving);
  SetActive(sfxClimb, isHitLadder && owner.isMoving);
}
