/*
 * Takes a dying ally out of play and brings it back later. Entering marks the controller dead,
 * disables its agent and schedules Revive, which undoes both and refills health and ammunition.
 * The change to Idle is left to a routine that waits one frame, so Revive returns with the machine
 * still in this state.
 */
#include "Scripts/AIBot/AllyDeathAction.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"

namespace {
// Metres the revival point may move to reach the mesh.
constexpr float kOnMeshDistance = 10.0f;
// Seconds the respawn effect plays.
constexpr float kRespawnEffectSeconds = 5.0f;
}  // namespace

void AllyDeathAction::OnEnter() {
  AllyAction::OnEnter();
  controller.SetDead(true);
  if (engine::NavMeshAgent* agent = controller.navAgent.Get()) agent->SetEnabled(false);
  if (engine::GameObject* bubble = controller.chatBubble.Get()) bubble->SetActive(false);
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->Die();
  respawnDelay_ = engine::Random::Range(kRespawnMin, kRespawnMax);
  // The delay can outlast the state machine, so the call holds a weak pointer and tests it before
  // touching this action.
  engine::Tweens::DelayedCall(respawnDelay_, [alive = MachineAlive(), this] {
    if (!alive.expired()) Revive();
  })->SetTarget(&controller);
}

void AllyDeathAction::Revive() {
  engine::Vector3 point = controller.GetDeathPosition();
  engine::NavMeshHit hit;
  // With no mesh within reach, the ally gets up at the death position itself.
  if (engine::NavMesh::SamplePosition(point, hit, kOnMeshDistance)) point = hit.position;
  controller.SetDead(false);
  controller.transform()->SetPosition(point);
  if (engine::NavMeshAgent* agent = controller.navAgent.Get()) {
    // OnEnter disabled the agent, so it is enabled again before Warp puts it at the same point as
    // the transform.
    agent->SetEnabled(true);
    agent->Warp(point);
  }
  if (PlayerAnimator* animator = controller.Animator.Get()) animator->SetIdle();
  if (AllyGun* gun = controller.gun.Get()) gun->ResetAmmo();
  if (AllyHealth* health = controller.Allyhealth.Get()) health->ResetHealth();
  if (engine::ParticleSystem* effect = controller.effRespawn.Get()) {
    effect->Play();
    // The handle is resolved again when the time is up, since the effect may be gone by then.
    engine::Tweens::DelayedCall(kRespawnEffectSeconds, [shown = controller.effRespawn] {
      if (engine::ParticleSystem* playing = shown.Get()) playing->Stop();
    })->SetTarget(effect->gameObject());
  }
  controller.AllowCompanions();
  controller.StartRoutine(DelayedStateChange(MachineAlive()));
  ArmGun(false);
}

// The weak pointer is taken by value so that it stays in the coroutine across the wait.
engine::Routine AllyDeathAction::DelayedStateChange(std::weak_ptr<ZorvGame::Core::Runtime::FSM::FSM> alive) {
  co_await engine::NextFrame();
  if (!alive.expired()) behaviour.ChangeState(AiState::Idle);
}
