/*
 * Runs a pooled pet's life from SetInfo, which replaces the state machine and starts the pulse and
 * the sound loop, to OnDisable, which ends the pulse and clears the bubbles. In between,
 * UpdatePetState turns the avatar's walking or standing into a state change, and OnTickableUpdated
 * advances the machine and reads its state back. PetAction and PetIdleAction reach the agent
 * through UsableAgent and work the bubbles through UpdateTrail and StopTrail.
 */
#include "Scripts/Pet/Pet.h"

#include "Scripts/Data/PetScaleData.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Pet/PetBehavior.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"

Pet::Pet() = default;
Pet::Pet(const Pet& other) = default;
Pet::~Pet() = default;

engine::Vector3 Pet::TableScale(::PetType type) {
  const GameManager* game = GameManager::Instance();
  return game && game->PetScaleData ? game->PetScaleData->GetScale(type) : engine::Vector3::One();
}

void Pet::SetInfo() {
  gameObject()->SetName("Pet_" + EnumName(petType));  // scripts know a pet by its kind, not by its pool's copy
  // The pet may still hold the machine of an earlier life; it is shut down before a new one takes
  // its place.
  if (Behavior) Behavior->Dispose();
  Behavior = std::make_shared<PetBehavior>(*this);
  Behavior->StartCalculating();
  AiState_ = AiState::Idle;
  saidOffMesh_ = false;
  const GameController* controller = GameController::Instance();
  Player = controller ? controller->player.Get() : nullptr;
  StartPulse();
  // Ends the loop of an earlier take, so that two never run at once.
  StopRoutine(sounds_);
  sounds_ = StartRoutine(SoundLoop());
}

// From the scale the pool gave it; a pulse left running would pull it away from the table's.
void Pet::StartPulse() {
  KillPulse();
  engine::Transform& body = *transform();
  // With a scale of 1 and a scaleAmount of 0.1 the pulse runs to 0.9 and back, each way taking
  // scaleDuration.
  pulse_ = engine::Tweens::Scale(body, body.localScale() - engine::Vector3::One() * scaleAmount, scaleDuration);
  pulse_->SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

void Pet::KillPulse() {
  if (pulse_) pulse_->Kill();
  pulse_.reset();
}

engine::Routine Pet::SoundLoop() {
  while (true) {
    // Waits before the first sound too, so a pet just taken out is silent at first.
    co_await engine::WaitForSeconds(engine::Random::Range(minSoundInterval, maxSoundInterval));
    PlayRandomSound();
  }
}

void Pet::PlayRandomSound() {
  engine::AudioSource* source = audioSource.Get();
  if (!source || petSounds.empty()) return;
  const auto pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(petSounds.size())));
  if (engine::AudioClip* clip = petSounds[pick].Get()) source->PlayOneShot(clip);
}

void Pet::UpdatePetState(bool isPlayerMoving, ::Player* playerRef, engine::Vector3 /*formationOffset*/,
                         const std::vector<engine::Handle<engine::Transform>>& /*posRandomForPetMove*/) {
  Player = playerRef;
  const AiState wanted = isPlayerMoving ? AiState::Move : AiState::Idle;
  // Acts only on a change, so being called every frame does not enter the same state again.
  if (!playerRef || wanted == AiState_) return;
  AiState_ = wanted;
  if (Behavior) Behavior->ChangeState(wanted);
}

engine::NavMeshAgent* Pet::UsableAgent() {
  engine::NavMeshAgent* agent = navAgent.Get();
  if (!agent || !agent->isActiveAndEnabled()) return nullptr;
  if (agent->isOnNavMesh()) {
    saidOffMesh_ = false;
    return agent;
  }
  if (!saidOffMesh_) engine::Log::WarningF("Pet {0}: off the navigation mesh; it stays where it is", EnumName(petType));
  saidOffMesh_ = true;
  return nullptr;
}

// An agent comes to rest at its stopping distance give or take rounding: a millimetre more is there.
bool Pet::IsWalking() const {
  constexpr float kSlack = 0.001f;
  const engine::NavMeshAgent* agent = navAgent.Get();
  // With a stopping distance of 0.1, an agent with 0.1005 left counts as arrived and one with
  // 0.102 as walking.
  return agent && agent->hasPath() && agent->remainingDistance() > agent->stoppingDistance() + kSlack;
}

void Pet::UpdateTrail() {
  engine::ParticleSystem* trail = bubleTrail.Get();
  if (!trail) return;
  const bool walking = IsWalking();
  if (walking && !trail->isEmitting()) trail->Play();
  if (!walking && trail->isEmitting()) trail->Stop();
}

void Pet::StopTrail() {
  engine::ParticleSystem* trail = bubleTrail.Get();
  if (trail && trail->isEmitting()) trail->Stop();
}

void Pet::OnTickableUpdated(float dt) {
  if (!Behavior) return;
  Behavior->Update(dt);
  // The machine has the last word: this overwrites what UpdatePetState noted, so a state the
  // machine did not take is asked for again.
  AiState_ = Behavior->GetCurrentState();
}

// Back in the pool: nothing of this life may run on under the next one.
void Pet::OnDisable() {
  KillPulse();
  if (engine::ParticleSystem* trail = bubleTrail.Get()) trail->Clear();
  TickableBehaviour::OnDisable();
}

void Pet::OnDestroy() {
  if (Behavior) Behavior->Dispose();
}
