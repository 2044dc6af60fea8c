#pragma once

// Scripts/Pet: the pets at the avatar's heel. The component (Pet) runs a small
// machine (PetBehavior) of two states: Move runs to the pet's place in the
// formation behind a walking avatar (PetMoveAction), Idle wanders between the
// avatar's wander points while it stands (PetIdleAction). The avatar picks the
// state every frame; ObjectPool takes pets out and back. Nothing here saves
// progress or touches the HUD.

#include <memory>
#include <vector>

#include "Scripts/AIBot/AiState.h"
#include "Scripts/Data/Enums/PetType.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"

class PetBehavior;
class Player;

// A pet that follows the avatar: it pulses gently, trails bubbles while it walks
// and makes a sound now and then.
class Pet : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour {
  ENGINE_BEHAVIOUR(Pet, "Pet")

 public:
  Pet();
  Pet(const Pet& other);
  ~Pet() override;

  ::PetType petType = ::PetType::Default;  // its kind, and the pool it goes back to
  engine::Handle<engine::ParticleSystem> bubleTrail;  // shown while the pet walks
  engine::Handle<engine::NavMeshAgent> navAgent;
  engine::Handle<::Player> Player;  // the avatar it follows
  // How much smaller the pet gets at the bottom of its pulse, on every axis of its scale.
  float scaleAmount = 0.1f;
  // Seconds of one half of the pulse.
  float scaleDuration = 0.5f;
  // Seconds a wandering pet waits at a point before it picks the next.
  float randomTargetInterval = 1.0f;
  std::vector<engine::Handle<engine::AudioClip>> petSounds;
  engine::Handle<engine::AudioSource> audioSource;
  // Seconds between two sounds, drawn anew each time.
  float minSoundInterval = 5.0f;
  float maxSoundInterval = 6.0f;

  // The scale of a pet of that kind from the pet table; (1, 1, 1) without one.
  static engine::Vector3 TableScale(::PetType type);

  // Prepares a pet taken from its pool: a fresh machine, the pulse from its table
  // scale and the sound loop. The pool calls it on every take.
  void SetInfo();
  // The avatar's choice each frame: Move while it walks, Idle while it stands.
  // The formation offset is worked out again by the Move state itself.
  void UpdatePetState(bool isPlayerMoving, ::Player* playerRef, engine::Vector3 formationOffset,
                      const std::vector<engine::Handle<engine::Transform>>& posRandomForPetMove);
  AiState GetAiState() const { return AiState_; }
  PetBehavior* GetBehavior() const { return Behavior.get(); }

  // The agent, when it can take a destination: enabled and on the navigation mesh.
  // Off the mesh it is null, said once until the pet is back on it.
  engine::NavMeshAgent* UsableAgent();
  // The agent still has a way to go, past its stopping distance.
  bool IsWalking() const;
  // Bubbles while the pet is walking.
  void UpdateTrail();
  void StopTrail();

 protected:
  void OnTickableUpdated(float dt) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void StartPulse();
  void KillPulse();
  engine::Routine SoundLoop();
  void PlayRandomSound();

  std::shared_ptr<PetBehavior> Behavior;  // made by SetInfo; a template has none
  AiState AiState_ = AiState::Idle;       // the state id last seen
  engine::TweenPtr pulse_;
  engine::RoutineHandle sounds_;
  bool saidOffMesh_ = false;
};
