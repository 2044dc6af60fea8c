#pragma once

// The police job: its missions at the five police places (PoliceMissionManager),
// the places' scene data (PoliceController), the robbers who patrol there (Thief,
// its machine ThiefBehaviour and the actions of its states) and the markers of their
// routes (DefensePoint, PausePoint). Robbers come from ObjectPool; the mission pays
// through JobCompletionEvent. Nothing here saves progress itself.

#include <memory>

#include "Scripts/AIBot/AIType.h"
#include "Scripts/AIBot/AiState.h"
#include "Scripts/Interface/IDamageable.h"
#include "Scripts/Interface/IGunWielder.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"

class AllyGun;
class AllyHealth;
class DefensePoint;
class PausePoint;
class PlayerAnimator;
class Route;
class ThiefBehaviour;

namespace engine {
class GameObject;
class Image;
class NavMeshAgent;
class Transform;
}  // namespace engine

// An armed robber of the police job: walks its route slowly, pauses at its pause
// points, fires at the player inside its route's defence zone, and once shot down
// tells the mission and goes back to its pool 5 s later.
class Thief : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour, public IDamageable, public IGunWielder {
  ENGINE_BEHAVIOUR(Thief, "Thief")

 public:
  // Seconds from death to the return to the pool.
  static constexpr float kCleanupDelay = 5.0f;

  engine::Handle<PlayerAnimator> Animator;
  engine::Handle<engine::NavMeshAgent> navAgent;
  engine::Handle<AllyGun> gun;
  engine::Handle<AllyHealth> health;
  engine::Handle<engine::Image> FillHealthBar;
  engine::Handle<engine::Image> RedArrow;
  // The template it was taken from, which takes it back.
  engine::Handle<Thief> prefabReference;
  // Metres a second on the route, and the chase speed setting.
  float patrolSpeed = 0.5f;
  float chaseSpeed = 1.5f;
  // Metres from the player within which the red marker shows.
  float detectionDistance = 5.0f;

  Thief();
  Thief(const Thief& other);
  ~Thief() override;

  // A fresh behaviour aimed at the avatar, at patrol speed, its bar and marker refreshed.
  void SetInfo();
  // Takes the route and its defence zone, then onto the mesh and, a frame later, along the route.
  void SetAIType(AIType type, Route* route);
  void SetAttackPaused(bool paused);
  bool IsAttackPaused() const { return isAttackPaused_; }
  void UpdateHealthBar();
  void UpdateRedArrow();
  void ChangeState(AiState state);
  void OnHit();
  // Waits the delay, then goes back to the pool.
  engine::Routine DieAndCleanup(float delay);

  bool IsDead() const override { return isDead_; }
  void TakeDamage(int damage, engine::Transform* attacker) override;
  void Die() override;

  AIType GetAIType() const override { return aiType_; }
  AiState GetAiState() const override { return aiState_; }
  PlayerAnimator* GetAnimator() const override;
  engine::GameObject* GetGameObject() const override;
  engine::Transform* GetTransform() const override;
  // A thief always aims at the player.
  engine::Transform* GetTarget() const override;

  Route* GetCurrentRoute() const;
  DefensePoint* GetDefendCenter() const;
  int GetCurrentPathIndex() const { return currentPathIndex_; }
  void SetCurrentPathIndex(int index) { currentPathIndex_ = index; }
  ThiefBehaviour* GetBehaviour() const { return behaviour_.get(); }
  // The player stands in the route's defence zone.
  bool IsPlayerInDefenceZone() const;
  bool IsAgentUsable() const;
  // A pause point whose radius holds the thief, other than the one it last paused at; null for none.
  PausePoint* PausePointHere() const;
  void RememberPause(PausePoint* point);

  void OnTickableUpdated(float dt) override;

 private:
  engine::Routine InitializeAgentAndState();

  std::shared_ptr<ThiefBehaviour> behaviour_;
  AiState aiState_ = AiState::Idle;
  AIType aiType_ = AIType::Moving;
  engine::Handle<Route> currentRoute_;
  engine::Handle<DefensePoint> defendCenter_;
  engine::Handle<engine::Transform> player_;
  engine::Handle<PausePoint> lastPause_;
  int currentPathIndex_ = 0;
  bool isDead_ = false;
  bool isAttackPaused_ = false;
};
