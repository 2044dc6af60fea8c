/*
 * Runs a pick-up from the avatar's approach to its collection. Entering the trigger shows the
 * arrow and allows taps; a tap on the object starts the shrink, and the end of the shrink calls
 * the manager, which returns the pick-up to the pool and pays. isPlayerNearby_ and isCollected_
 * gate the tap, and SetUp must run on each take from the pool to clear what the last use left.
 */
#include "town/minievents/Cleanable.h"

#include "Scripts/GameManger/SoundManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "town/minievents/CleanableManager.h"

namespace {
constexpr const char* kPlayerTag = "Player";
}

void Cleanable::SetUp(CleanableManager& manager) {
  manager_ = &manager;
  StopArrowTween();  // a pick-up goes back to the pool with the avatar still beside it
  ShowArrow(false);
  isPlayerNearby_ = false;
  isCollected_ = false;
}

void Cleanable::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(kPlayerTag)) return;
  ShowArrow(true);
  StartArrowTween();
  isPlayerNearby_ = true;
}

void Cleanable::OnTriggerExit(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(kPlayerTag)) return;
  ShowArrow(false);
  StopArrowTween();
  isPlayerNearby_ = false;
}

void Cleanable::StartArrowTween() {
  engine::GameObject* shown = arrow.Get();
  if (!shown || offset == 0.0f) return;
  engine::Transform& place = *shown->transform();
  const engine::Vector3 at = place.localPosition();
  const float from = ArrowAxis() == engine::TweenAxis::Z ? at.z : at.y;
  // A second entry without an exit would otherwise leave two endless tweens moving the same arrow.
  if (bob_) bob_->Kill();
  auto tween = engine::Tweens::LocalMoveAxis(place, ArrowAxis(), from + offset, kBobTime);
  tween->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
  bob_ = tween;
}

// Puts the arrow back at offset on its axis, so a bob starts from the same height wherever the
// last one was cut off: with offset 0.5 it swings between 0.5 and 1.0.
void Cleanable::StopArrowTween() {
  if (bob_) bob_->Kill();
  bob_.reset();
  engine::GameObject* shown = arrow.Get();
  if (!shown) return;
  engine::Vector3 at = shown->transform()->localPosition();
  (ArrowAxis() == engine::TweenAxis::Z ? at.z : at.y) = offset;
  shown->transform()->SetLocalPosition(at);
}

void Cleanable::Update() {
  if (!isPlayerNearby_ || isCollected_ || !TappedThisFrame()) return;
  // Set before the shrink starts, so further taps during its half second cannot collect the
  // pick-up twice.
  isCollected_ = true;
  Collect();
}

// Only a tap that lands on this pick-up before anything else counts; zones are looked through.
bool Cleanable::TappedThisFrame() const {
  if (!engine::Input::GetMouseButtonDown(0)) return false;
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit, kTapReach,
                                engine::LayerMask::Everything(), engine::QueryTriggerInteraction::Ignore))
    return false;
  // The collider must sit on this very object; a hit on a child object does not count.
  return hit.collider && hit.collider->gameObject() == gameObject();
}

void Cleanable::Collect() {
  engine::Tweens::Scale(*transform(), 0.0f, kShrinkTime)->SetEase(engine::Ease::InBack).OnComplete([this] {
    OnShrunk();
  });
}

void Cleanable::OnShrunk() {
  isCollected_ = false;
  if (auto* manager = dynamic_cast<CleanableManager*>(manager_.Get())) manager->OnCollected(*this);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::clean);
}

void Cleanable::ShowArrow(bool shown) {
  if (engine::GameObject* object = arrow.Get()) object->SetActive(shown);
}
