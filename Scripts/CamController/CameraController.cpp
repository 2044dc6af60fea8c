/*
 * Turns drags into rotation of the rig and tweens the camera between set local positions. Update
 * reads and smooths the drag and turns the rig in Car mode; LateUpdate orbits in the other modes,
 * after the frame's movement. Transitions that move or turn the rig raise isTransitioning_, which
 * holds the orbit back, and finish through EndTransition, which lowers it and runs a postponed
 * reset. Start must run before the shoot focus is used, because it fills in that position.
 */
#include "Scripts/CamController/CameraController.h"

#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace {
// Every glide and turn of the rig eases in and out.
template <typename T>
T Eased(T tween) {
  tween->SetEase(engine::Ease::InOutQuad);
  return tween;
}

// The rotation with its pitch held to [lo, hi] degrees and no roll.
engine::Quaternion HoldPitch(engine::Quaternion rotation, float lo, float hi) {
  const engine::Vector3 euler = rotation.EulerAngles();
  // Angles above 180 are read as negative so that the clamp works across zero. A pitch of 350
  // becomes -10 and stays within [-30, 60]; left as 350 it would be clamped to 60.
  const float pitch = euler.x > 180.0f ? euler.x - 360.0f : euler.x;
  return engine::Quaternion::Euler(engine::Mathf::Clamp(pitch, lo, hi), euler.y, 0.0f);
}
}  // namespace

void CameraController::Start() {
  if (UIManager* hub = UIManager::Instance()) {
    touchField_ = hub->TouchField;
    inGamePanel_ = hub->InGamePanel;
  }
  if (!camera) engine::Log::Warning("CameraController: no camera set; the rig turns without a view");
  // Worked out once from the public offsets, so changing those later does not move the shoot
  // focus. The z values are negative because the camera sits behind the rig.
  shootFocusPosition_ = {aimRightOffset, 0.0f, -shootFocusDistance};
  originalCameraLocalPosition_ = kRestPosition;
  zoomPosition_ = {zoomRightOffset, zoomHeightOffset, -zoomDistance};
  smoothedH_ = smoothedV_ = 0.0f;
}

Player* CameraController::Avatar() {
  const GameController* game = GameController::Instance();
  return game ? game->player.Get() : nullptr;
}

bool CameraController::IsShooting() const {
  const InGamePanel* hud = inGamePanel_.Get();
  return hud && hud->isShooting;
}

void CameraController::ClearDrag() { h_ = v_ = smoothedH_ = smoothedV_ = 0.0f; }

void CameraController::Update() {
  if (camType == CamType::Home) {
    // Clearing the smoothed values too keeps a leftover drag from turning the rig when another
    // mode begins.
    ClearDrag();
    return;
  }
  // Runs before the drag is read, so the car view turns by the smoothed drag of the previous
  // frame.
  if (camType == CamType::Car) TurnCar();
  ReadDrag();
  // The share of the new drag let in each frame. With smoothing at 0.8 it is 0.2, so a steady drag
  // of 10 gives 2, then 3.6, then 4.88; after release the value fades by a fifth per frame.
  const float keep = 1.0f - engine::Mathf::Clamp01(joystickSmoothing);
  smoothedH_ += (h_ - smoothedH_) * keep;
  smoothedV_ += (v_ - smoothedV_) * keep;
}

void CameraController::ReadDrag() {
  const engine::Joystick* stick = shootJoystick.Get();
  const TouchField* field = touchField_.Get();
  engine::Vector2 drag;
  // While shooting outside a car the stick takes over and the touch field is ignored, even if it
  // is pressed. In a car only the touch field counts.
  if (camType != CamType::Car && stick && IsShooting()) drag = stick->FrameDelta();
  else if (field && field->Pressed()) drag = field->TouchDist();
  h_ = drag.x;
  v_ = drag.y;
}

void CameraController::TurnCar() {
  const engine::Transform* followed = target.Get();
  if (!followed) return;
  transform()->SetPosition(followed->position());
  transform()->Rotate(engine::Vector3{smoothedV_, smoothedH_, 0.0f} * speedRotate);
  // Turning about two axes at once builds up roll, which this removes as it limits the pitch.
  transform()->SetLocalRotation(HoldPitch(transform()->localRotation(), carCameraMinY, carCameraMaxY));
}

void CameraController::LateUpdate() {
  // Orbit dereferences target without a test of its own and relies on this one. Home mode does
  // pass: its drag is cleared in Update, so the rig follows without turning.
  if (!target || isTransitioning_ || camType == CamType::Car) return;
  Orbit();
}

// While a popup is open the rig stays put, so the screen keeps its framing,
// and a drag spins the avatar the screen shows instead of the view.
void CameraController::Orbit() {
  const UIManager* hub = UIManager::Instance();
  const bool popupOpen = hub && hub->IsAnyPopupOpen();
  if (!popupOpen) transform()->SetPosition(target->position());
  const bool shooting = IsShooting();
  const float speed = shooting ? shootRotateSpeed : speedRotate;
  if (Player* avatar = Avatar(); avatar && popupOpen && !shooting) {
    // During a reload the avatar is not spun; the drag falls through to the view, though the rig's
    // position stays held.
    const ::PlayerGun* gun = avatar->PlayerGun.Get();
    if (!(gun && gun->IsReloading())) {
      avatar->transform()->Rotate({0.0f, speed * smoothedH_, 0.0f}, true);
      return;
    }
  }
  transform()->Rotate(engine::Vector3{smoothedV_, smoothedH_, 0.0f} * speed);
  transform()->SetLocalRotation(HoldPitch(transform()->localRotation(), minY, maxY));
  // The pivot takes only the vertical part of the drag, and its yaw and roll are reset to zero.
  if (engine::Transform* pivot = po.Get()) {
    pivot->Rotate(engine::Vector3{smoothedV_ * speed, 0.0f, 0.0f});
    pivot->SetLocalEulerAngles({pivot->localEulerAngles().x, 0.0f, 0.0f});
  }
}

void CameraController::SetCamera(CamType mode, engine::Transform* newTarget, float offsetZ, float offsetY) {
  // The fields must be set before ChangeCamType, which reads the target and offsets for Car mode.
  // In third_person an existing avatar's look-at point replaces the target given here.
  camType = mode;
  target = newTarget;
  carCameraOffsetZ = offsetZ;
  carCameraOffsetY = offsetY;
  ChangeCamType(mode);
}

void CameraController::ChangeCamType(CamType mode) {
  // Only third_person and Car have further setup; the other modes just change what the per-frame
  // methods do.
  camType = mode;
  if (mode == CamType::third_person) {
    if (Player* avatar = Avatar()) {
      avatar->gameObject()->SetActive(true);
      SetTarget(avatar->pointLookAt.Get(), avatar->transform()->forward());
    }
    SetColliderActive(true);
  } else if (mode == CamType::Car) {
    if (engine::Camera* view = camera.Get())
      view->transform()->SetLocalPosition({0.0f, carCameraOffsetY, carCameraOffsetZ});
    const engine::Transform* car = target.Get();
    if (!car) return;
    // Only the car's yaw is taken, so a car on a slope does not tilt the view.
    transform()->SetPositionAndRotation(car->position(), engine::Quaternion::Euler(0.0f, car->eulerAngles().y, 0.0f));
    // Must follow the placement, since HasCameraMoved compares against the pose stored here.
    RecordCarPose();
    if (CameraCollider* collider = cameraCollider.Get()) {
      collider->SetTarget(target.Get());
      collider->SetCarMode(true, carCameraOffsetZ);
    }
  }
}

void CameraController::SetTarget(engine::Transform* newTarget, engine::Vector3 forward) {
  target = newTarget;
  // A zero vector has no direction to look along, so it leaves the rig's rotation as it is.
  if (forward.SqrMagnitude() > 0.0f) transform()->SetRotation(engine::Quaternion::LookRotation(forward));
  if (CameraCollider* collider = cameraCollider.Get()) collider->SetTarget(newTarget);
}

void CameraController::SetColliderActive(bool active) {
  if (CameraCollider* collider = cameraCollider.Get()) collider->SetActive(active);
}

void CameraController::Glide(engine::Vector3 end, float duration, bool colliderAfter, std::function<void()> arrived) {
  // Switched off before the glide, because the collider's physics step would otherwise keep
  // rewriting the camera's local z.
  SetColliderActive(false);
  engine::Camera* view = camera.Get();
  if (!view) return;
  engine::Transform& lens = *view->transform();
  engine::Tweens::KillTweensOf(&lens);  // the latest glide wins
  // The eye view has no glide. The camera snaps to the rig's origin and the closing steps run at
  // once, so a caller's callback still fires.
  if (camType == CamType::first_person) {
    lens.SetLocalPosition({});
    if (colliderAfter) SetColliderActive(true);
    if (arrived) arrived();
    return;
  }
  auto glide = Eased(engine::Tweens::LocalMove(lens, end, duration));
  glide->SetTarget(this).OnComplete([this, colliderAfter, arrived = std::move(arrived)] {
    if (colliderAfter) SetColliderActive(true);
    if (arrived) arrived();
  });
}

void CameraController::SetShootFocusPosition() { Glide(shootFocusPosition_, transitionDuration, true); }

// The screen shows the avatar's face while it is open.
void CameraController::ZoomCamera(float x, float y, float z) {
  // z is passed as a distance and negated here. With the rest height at 0, the arguments (0.3,
  // 0.1, 0.5) give the local position (0.3, 0.1, -0.5).
  zoomPosition_ = {x, originalCameraLocalPosition_.y + y, -z};
  Glide(zoomPosition_, zoomTransitionDuration, false);
  // The avatar can turn before the glide ends, because the glide changes the camera's position and
  // not its direction. The old facing is stored before the turn, for RestoreAvatarFacing.
  if (Player* avatar = Avatar()) {
    originalPlayerRotation_ = avatar->transform()->rotation();
    TurnToFaceCamera(*avatar->transform());
  }
}

void CameraController::ResetCamera() {
  Glide(originalCameraLocalPosition_, zoomTransitionDuration, true);
  // The avatar turns back at once here, whereas ResetCameraPlayer waits until its glide has
  // arrived.
  RestoreAvatarFacing();
}

// Once only: a later reset (a second one in the same close, or one after
// getting out of a car) must not turn the avatar back to an old facing.
void CameraController::RestoreAvatarFacing() {
  Player* avatar = Avatar();
  if (!avatar || !originalPlayerRotation_) return;
  avatar->transform()->SetRotation(*originalPlayerRotation_);
  originalPlayerRotation_.reset();
}

void CameraController::TurnToFaceCamera(engine::Transform& subject) const {
  const engine::Camera* view = camera.Get();
  if (!view) return;
  engine::Vector3 flat = view->transform()->forward();
  flat.y = 0.0f;
  // A camera looking straight down or up has no horizontal direction, and the subject then keeps
  // its facing. A view along +z turns the subject to -z.
  if (flat.SqrMagnitude() > 0.0f) subject.SetRotation(engine::Quaternion::LookRotation(-flat));
}

void CameraController::ZoomOnTarget(engine::Transform* subject, engine::Vector3 localPosition) {
  engine::Camera* view = camera.Get();
  if (!subject || !view || camType == CamType::first_person || isTransitioning_) return;
  // Stored on the first zoom only, so going from one subject to another still remembers the point
  // followed before both.
  if (!isZoomedOnAlly_) originalTarget_ = target;
  isTransitioning_ = isZoomedOnAlly_ = true;
  // A handle is kept because the subject may be destroyed before the tween completes.
  engine::Handle<engine::Transform> next(subject);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(Eased(engine::Tweens::Move(*transform(), subject->position(), zoomTransitionDuration)))
      .Join(Eased(engine::Tweens::LocalMove(*view->transform(), localPosition, zoomTransitionDuration)));
  sequence->OnComplete([this, next] {
    // Passing the rig's own forward changes the followed point without swinging the view.
    SetTarget(next.Get(), transform()->forward());
    EndTransition();
  });
  sequence->SetTarget(this);
}

void CameraController::ResetCameraPlayer() {
  if (camType == CamType::first_person) return;
  // Several requests made during one transition collapse into a single reset, run by
  // EndTransition.
  if (isTransitioning_) {
    resetPending_ = true;
    return;
  }
  engine::Camera* view = camera.Get();
  if (camType == CamType::Car) {
    if (target) AlignBehindCar(engine::Ease::InOutQuad);
    return;
  }
  // With no zoom to undo, or nothing left to return to, only the camera glides home and the rig
  // keeps its target.
  if (!isZoomedOnAlly_ || !originalTarget_ || !view) {
    if (Avatar()) Glide(originalCameraLocalPosition_, zoomTransitionDuration, true, [this] { RestoreAvatarFacing(); });
    return;
  }
  isTransitioning_ = true;
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(Eased(engine::Tweens::Move(*transform(), originalTarget_->position(), zoomTransitionDuration)))
      .Join(Eased(engine::Tweens::LocalMove(*view->transform(), originalCameraLocalPosition_, zoomTransitionDuration)));
  sequence->OnComplete([this] {
    const Player* avatar = Avatar();
    // The view ends up behind the avatar, or keeps its present direction when there is none.
    SetTarget(originalTarget_.Get(), (avatar ? avatar->transform() : transform())->forward());
    // Cleared before EndTransition, which may call ResetCameraPlayer again at once; that call then
    // takes the plain glide instead of repeating this move.
    isZoomedOnAlly_ = false;
    EndTransition();
  });
  sequence->SetTarget(this);
}

void CameraController::ResetToInitialTransform() {
  // Unlike in ResetCameraPlayer, a request made during a transition is dropped, not postponed.
  if (camType == CamType::Car && target && !isTransitioning_) AlignBehindCar(engine::Ease::OutQuad);
}

// The rig swings round behind the car, keeping its pitch, while the camera
// glides back to its place behind and above it.
void CameraController::AlignBehindCar(engine::Ease turnEase) {
  isTransitioning_ = true;
  const engine::Vector3 euler = transform()->eulerAngles();
  // The car's yaw is read once, at the start; turns it makes during the tween are not followed.
  engine::Tweens::Rotate(*transform(), {euler.x, target->eulerAngles().y, 0.0f}, zoomTransitionDuration)
      ->SetEase(turnEase)
      .OnComplete([this] {
        // Recorded on arrival, so HasCameraMoved measures from the aligned pose.
        RecordCarPose();
        EndTransition();
      });
  if (engine::Camera* view = camera.Get())
    Eased(engine::Tweens::LocalMove(*view->transform(), {0.0f, carCameraOffsetY, carCameraOffsetZ},
                                    zoomTransitionDuration));
}

void CameraController::RecordCarPose() {
  initialCarRotation_ = transform()->rotation();
  if (const engine::Transform* car = target.Get()) initialCarPosition_ = car->position();
}

bool CameraController::HasCameraMoved() const {
  // True past 0.2 degrees of turn or 0.02 of distance. The rig copies the car's position in
  // TurnCar, so driving counts as movement as well as dragging.
  return engine::Quaternion::Angle(transform()->rotation(), initialCarRotation_) > 0.2f ||
         engine::Vector3::Distance(transform()->position(), initialCarPosition_) > 0.02f;
}

void CameraController::ResetMainCameraRotationToZero(bool smooth) {
  const engine::Camera* view = camera.Get();
  if (isTransitioning_ || !view || !view->isActiveAndEnabled()) return;
  // The immediate form finishes within this call, so it needs no transition flag.
  if (!smooth) {
    transform()->SetRotation(engine::Quaternion::Identity());
    return;
  }
  isTransitioning_ = true;
  Eased(engine::Tweens::Rotate(*transform(), {}, zoomTransitionDuration))->OnComplete([this] { EndTransition(); });
}

// A reset asked for while the rig was busy runs now, so a screen closed
// during a zoom still brings the camera back.
void CameraController::EndTransition() {
  // Both flags are lowered before the reset is called. With isTransitioning_ still set,
  // ResetCameraPlayer would only postpone itself again.
  isTransitioning_ = false;
  if (!resetPending_) return;
  resetPending_ = false;
  ResetCameraPlayer();
}
