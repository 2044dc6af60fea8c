/*
 * Runs the avatar's life in the town and connects its parts, most of which are optional handles
 * checked before use. SetInfo brings it to a playable state, and the path from Die through the
 * delayed Revive ends there again. Trigger zones tagged as cars decide which car EnterCar and
 * ExitCar act on, while bus events change the job icon and the dancing speed. Every update
 * refreshes the guide line and then hands each pet its place in the formation. The order of
 * activePets matters, because a pet's index is both its age and its place.
 */
#include "Scripts/Player/Player.h"

#include <algorithm>
#include <cmath>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Car/Car.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/Event/DanceJobEndedEvent.h"
#include "Scripts/Event/DanceJobStartedEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Event/SelectAnimationEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "Scripts/Player/PlayerCar.h"
#include "Scripts/Player/PlayerGun.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Player/PlayerMove.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/log/VectorFormat.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
constexpr const char* kCarTag = "car";
constexpr float kDanceSpeed = 2.0f;

void Hide(const engine::Handle<engine::Text>& label) {
  if (engine::Text* text = label.Get()) text->gameObject()->SetActive(false);
}
}  // namespace

void Player::OnEnable() {
  EventManager& bus = EventManager::Instance();
  bus.AddListener(this, &Player::OnJobSelected);
  bus.AddListener(this, &Player::OnDanceJobStarted);
  bus.AddListener(this, &Player::OnDanceJobEnded);
  // The animator does not subscribe itself, so the avatar adds and removes this listener on its
  // behalf.
  if (::PlayerAnimator* animator = playerAnimator.Get()) bus.AddListener(animator, &PlayerAnimator::OnSelectAnimation);
}

void Player::OnDisable() {
  EventManager& bus = EventManager::Instance();
  bus.RemoveListener(this, &Player::OnJobSelected);
  bus.RemoveListener(this, &Player::OnDanceJobStarted);
  bus.RemoveListener(this, &Player::OnDanceJobEnded);
  if (::PlayerAnimator* animator = playerAnimator.Get())
    bus.RemoveListener(animator, &PlayerAnimator::OnSelectAnimation);
}

// Safe to repeat, as every revive does: jump state and gravity are reset, and InitializePet
// replaces the pets instead of adding to them.
void Player::SetInfo() {
  jumpCount = 0;
  isJumping = false;
  if (engine::Rigidbody* body = rb.Get()) body->SetUseGravity(true);
  if (::PlayerAnimator* animator = playerAnimator.Get()) animator->SetIdle();
  if (::PlayerMove* move = playerMove.Get()) move->SetInfo();
  if (::PlayerHealth* health = PlayerHealth.Get()) health->SetInfo();
  if (::PlayerGun* gun = PlayerGun.Get()) gun->SetInfo();
  if (::PlayerOutFit* outfit = PlayerOutFit.Get()) outfit->SetInfo();
  CameraController* rig = CameraController::Instance();
  if (rig && pointLookAt) {
    rig->SetTarget(pointLookAt.Get(), transform()->forward());
    rig->SetShootFocusPosition();
  }
  InitializePet();
}

// The profile's pet, spawned anew beside the avatar in place of every pet it had.
void Player::InitializePet() {
  // RemovePet erases from activePets, which would invalidate a loop running over that list, so the
  // loop runs over a copy.
  const std::vector<engine::Handle<Pet>> previous = activePets;
  for (const engine::Handle<Pet>& pet : previous) RemovePet(pet.Get());
  GameManager* game = GameManager::Instance();
  const ::PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  // The old pets are already gone here, so a profile whose pet is still locked leaves the avatar
  // with none.
  if (!profile || !pool || !profile->GetPetUnlock(profile->PetType)) return;
  const engine::Vector2 around = engine::Random::InsideUnitCircle() * kPetSpawnRadius;
  // The circle's y becomes the ground's z: a random point (0.4, -0.6) scaled by 1.5 puts the pet
  // 0.6 along x and -0.9 along z from the avatar, at the avatar's height.
  const engine::Vector3 at = transform()->position() + engine::Vector3{around.x, 0.0f, around.y};
  Pet* pet = pool->InstantiatePet(profile->PetType, at);
  if (!pet) return;
  AddPet(pet);
  engine::Log::InfoF("Initialized pet: {0} at position {1}", EnumName(profile->PetType), at);
}

void Player::AddPet(Pet* pet) {
  if (!pet) return;
  // New pets join at the back, so the front is the oldest. With 3 pets held, a fourth sends the
  // first back to the pool and the other two move up one place.
  if (static_cast<int>(activePets.size()) >= kMaxPets) RemovePet(activePets.front().Get());
  pet->transform()->SetLocalScale(Pet::TableScale(pet->petType));
  activePets.emplace_back(pet);
}

void Player::RemovePet(Pet* pet) {
  const auto found = std::find(activePets.begin(), activePets.end(), pet);
  // A pet that is not in the list is left alone and does not go to the pool a second time.
  if (found == activePets.end()) return;
  activePets.erase(found);
  GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  if (pet && pool) pool->DestroyPet(pet->petType, pet);  // a pet destroyed meanwhile only leaves the list
}

engine::Vector3 Player::CalculateFormationOffset(int index, int count) const {
  if (count == 0) return engine::Vector3::Zero();
  constexpr float kSpread = 60.0f;  // degrees between neighbours
  // Degrees are measured from the avatar's forward, so 180 is straight behind. A lone pet gets 0 +
  // 180 + 0, which is the offset (0, 0, -1.5) before the avatar's rotation is applied. The max
  // keeps that case from dividing by zero.
  const float degrees = (count - 1) * kSpread * -0.5f + 180.0f + kSpread / std::max(count - 1, 1) * index;
  const float radians = degrees * engine::Mathf::Deg2Rad;
  return transform()->rotation() *
         engine::Vector3{kPetFormationRadius * std::sin(radians), 0.0f, kPetFormationRadius * std::cos(radians)};
}

void Player::PlayerCantMove() {
  isCannotMove = true;
  StopHorizontally();
}

// A frozen or dead avatar would otherwise slide on with its last velocity.
void Player::StopHorizontally() {
  engine::Rigidbody* body = rb.Get();
  if (!body) return;
  // The vertical speed stays, so an avatar frozen in mid-air still falls to the ground.
  body->SetVelocity({0.0f, body->velocity().y, 0.0f});
}

void Player::Die() {
  // A second death before the revive would start a second revive timer.
  if (isDie) return;
  isDie = true;
  isCannotMove = true;
  if (engine::Rigidbody* body = rb.Get()) {
    // With gravity off and no velocity the body stays where it died, even in mid-air; SetInfo
    // turns gravity on again at the revive.
    body->SetUseGravity(false);
    body->SetVelocity(engine::Vector3::Zero());
  }
  if (::PlayerAnimator* animator = playerAnimator.Get()) animator->Die();
  engine::Tweens::DelayedCall(kReviveDelay, [this] { Revive(); })->SetTarget(this);
}

// Where it fell, with full health; a screen's freeze is released too.
void Player::Revive() {
  isCannotMove = false;
  isDie = false;
  if (engine::GameObject* effect = effRespawn.Get()) {
    effect->SetActive(true);
    engine::Tweens::DelayedCall(kRespawnEffectTime, [effect] { effect->SetActive(false); })->SetTarget(effect);
  }
  SetInfo();
}

void Player::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag(kCarTag)) return;
  Car* car = other.GetComponentInParent<Car>();
  // A car with several tagged colliders triggers this more than once; the car already in reach
  // needs no second set-up.
  if (!car || car == currentCar.Get()) return;
  ShowCarButton(true);
  if (::PlayerCar* reach = playerCar.Get()) reach->currentCar = car->carController;
  currentCar = car;
  if (engine::Behaviour* outline = car->outline.Get()) outline->SetEnabled(true);
}

// Any zone left hides the button; only the car that was in reach is forgotten.
void Player::OnTriggerExit(engine::Collider& other) {
  if (!other.CompareTag(kCarTag)) return;
  Car* car = other.GetComponentInParent<Car>();
  if (!car) return;
  ShowCarButton(false);
  ::PlayerCar* reach = playerCar.Get();
  // Zones can overlap: after entering car A's and then car B's, leaving A's must not clear B, so
  // both references are compared first.
  if (reach && reach->currentCar == car->carController) reach->currentCar = nullptr;
  if (engine::Behaviour* outline = car->outline.Get()) outline->SetEnabled(false);
  if (currentCar == car) currentCar = nullptr;
}

void Player::EnterCar() {
  if (Car* car = currentCar.Get()) car->EnterCar();
}

void Player::ExitCar() {
  if (Car* car = currentCar.Get()) car->ExitCar();
}

void Player::UpdateGuideLine() {
  ScrollingArrow* line = scrollArrow.Get();
  const GameController* controller = GameController::Instance();
  const JobManager* jobs = controller ? controller->jobManager.Get() : nullptr;
  if (!line || !jobs) return;  // the town builds both; a test avatar may have neither
  const JobType job = jobs->currentJob;
  // A null target is passed for the Driver job, and the line is still updated so that it takes the
  // change.
  line->SetTarget(job == JobType::Driver ? nullptr : jobs->GetCurrentMissionTargetForJob(job));
  line->UpdateLineTarget();
}

void Player::UpdatePets() {
  const int count = static_cast<int>(activePets.size());
  for (int i = 0; i < count; ++i) {
    Pet* pet = activePets[static_cast<std::size_t>(i)].Get();
    // A skipped pet still counts towards the formation, so the others keep their places.
    if (!pet || !pet->GetBehavior()) continue;
    pet->UpdatePetState(isMoving, this, CalculateFormationOffset(i, count), posRandomForPetMove);
  }
}

void Player::ShowCarButton(bool shown) {
  const InGamePanel* panel = UIManager::Hud();
  engine::GameObject* button = panel ? panel->CarBtn.Get() : nullptr;
  if (button) button->SetActive(shown);
}

void Player::OnJobSelected(const JobEvent& e) {
  engine::SpriteRenderer* icon = CurrentJobImage.Get();
  if (!icon) return;
  GameManager* game = GameManager::Instance();
  const SpriteCollection* sprites = game ? game->spriteCollection.Get() : nullptr;
  engine::Sprite* sprite = sprites ? sprites->GetJobSprite(e.type) : nullptr;
  icon->SetSprite(sprite);
  // A job without a sprite hides the icon, and the next one that has a sprite shows it again.
  icon->gameObject()->SetActive(sprite != nullptr);
}

void Player::OnDanceJobStarted(const DanceJobStartedEvent& /*e*/) {
  if (::PlayerAnimator* animator = playerAnimator.Get()) animator->SetSpeed(kDanceSpeed);
}

void Player::OnDanceJobEnded(const DanceJobEndedEvent& /*e*/) {
  // Playback returns to normal from the doubled speed set when the dance job started.
  if (::PlayerAnimator* animator = playerAnimator.Get()) animator->SetSpeed(1.0f);
  Hide(missText);
  Hide(badText);
  Hide(goodText);
  Hide(perfectText);
}
