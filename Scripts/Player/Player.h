#pragma once

#include <vector>

#include "Scripts/Car/Car.h"
#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "Scripts/Player/PlayerCar.h"
#include "Scripts/Player/PlayerGun.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Player/PlayerMove.h"
#include "Scripts/Player/PlayerOutFit.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "jobs/board/ScrollingArrow.h"

class DanceJobEndedEvent;
class DanceJobStartedEvent;
class JobEvent;

// The avatar the player steers through the town, and the hub the rest of the
// game reaches it by (through GameController): its set-up, freezing by the
// screens, death and revive, the car in reach and the job icon over its head.
// Its listeners come and go with it; it is not in the tick list.
class Player : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(Player, "Player")

 public:
  // Seconds from death to the revive, and from the revive to the respawn effect going out.
  static constexpr float kReviveDelay = 2.0f;
  static constexpr float kRespawnEffectTime = 5.0f;
  static constexpr int kMaxPets = 3;
  // Metres: how far from the avatar its pet appears and its pets stand.
  static constexpr float kPetSpawnRadius = 1.5f;
  static constexpr float kPetFormationRadius = 1.5f;

  bool isGrounded = false;
  bool isCannotMove = false;
  bool isMoving = false;
  bool isJumping = false;
  int jumpCount = 0;
  bool isDie = false;
  bool isShooting = false;
  engine::Handle<engine::Rigidbody> rb;
  engine::Handle<engine::CapsuleCollider> collider;
  engine::Handle<engine::Transform> pointLookAt;  // what the camera follows
  engine::Handle<::PlayerAnimator> playerAnimator;
  engine::Handle<::PlayerMove> playerMove;
  engine::Handle<::PlayerHealth> PlayerHealth;
  engine::Handle<::PlayerGun> PlayerGun;
  engine::Handle<::PlayerOutFit> PlayerOutFit;
  engine::Handle<::PlayerCar> playerCar;
  std::vector<engine::Handle<engine::Transform>> posRandomForPetMove;  // wander points for the pets
  std::vector<engine::Handle<Pet>> activePets;
  engine::Handle<engine::GameObject> effRespawn;
  engine::Handle<engine::GameObject> CarSpawnPos;  // where the player's car is placed
  engine::Handle<engine::SpriteRenderer> CurrentJobImage;
  engine::Handle<Car> currentCar;
  engine::Handle<engine::Text> missText;
  engine::Handle<engine::Text> badText;
  engine::Handle<engine::Text> goodText;
  engine::Handle<engine::Text> perfectText;
  engine::Handle<ScrollingArrow> scrollArrow;  // the guide line to the current job's target

  // Sets the avatar up: at the start of the town and after every revive.
  void SetInfo();
  // Screens freeze the avatar while they are open; a frozen avatar stops where it is.
  void PlayerCantMove();
  void PlayerCanMove() { isCannotMove = false; }
  void Die();
  void Revive();
  const std::vector<engine::Handle<Pet>>& GetActivePets() const { return activePets; }
  // Pets following the avatar: at most kMaxPets, the oldest going back to its pool for a new one.
  void AddPet(Pet* pet);
  void RemovePet(Pet* pet);
  // Where pet index of count stands around the avatar: spread on an arc behind it.
  engine::Vector3 CalculateFormationOffset(int index, int count) const;
  void OnShot(bool shooting) { isShooting = shooting; }
  // The car in reach takes the avatar in, or lets it out.
  void EnterCar();
  void ExitCar();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Update() override {
    UpdateGuideLine();
    UpdatePets();
  }

 private:
  void OnJobSelected(const JobEvent& e);
  void OnDanceJobStarted(const DanceJobStartedEvent& e);
  void OnDanceJobEnded(const DanceJobEndedEvent& e);
  void InitializePet();
  void StopHorizontally();
  // Leads the guide line to the current job's target; the taxi job's car carries its own.
  void UpdateGuideLine();
  // Each pet follows the walking avatar or wanders round the standing one.
  void UpdatePets();
  void ShowCarButton(bool shown);
};
