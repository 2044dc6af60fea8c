#pragma once

#include <memory>
#include <vector>

#include "Scripts/AIBot/AIType.h"
#include "Scripts/AIBot/AiState.h"
#include "Scripts/Interface/IDamageable.h"
#include "Scripts/Interface/IGunWielder.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/object/Handle.h"

class AllyBehaviour;
class AllyGun;
class AllyHealth;
class AllyOutFIt;
class Player;
class PlayerAnimator;
class Route;

namespace engine {
class GameObject;
class NavMeshAgent;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

// An allied townsperson: walks a route, stands about or roams armed; chats,
// walks up to a player who stands still, reacts to hits and taps. Ticked through
// the tick list; its machine (AllyBehaviour) is rebuilt at every set-up.
class Ally : public ZorvGame::Core::Runtime::TickManager::TickableBehaviour, public IDamageable, public IGunWielder {
  ENGINE_BEHAVIOUR(Ally, "Ally")

 public:
  Ally();
  // Defined beside the class, where the parts it points to are known.
  Ally(const Ally& other);
  ~Ally() override;

  // At most this many allies walk up to the player at once, to chat and to dance together.
  static constexpr int MAX_INTERACTING_ALLIES = 3;
  // Metres: the player is nearby within this.
  static constexpr float kNearbyDistance = 10.0f;
  // Metres per second on the navigation mesh.
  static constexpr float kWalkSpeed = 1.5f;

  engine::Handle<engine::Text> textName;
  engine::Handle<engine::Text> textBoxChat;
  engine::Handle<engine::GameObject> chatBubble;
  engine::Handle<PlayerAnimator> Animator;
  engine::Handle<engine::NavMeshAgent> navAgent;
  engine::Handle<AllyGun> gun;
  engine::Handle<AllyHealth> Allyhealth;
  engine::Handle<engine::ParticleSystem> effRespawn;
  engine::Handle<::AllyOutFIt> AllyOutFIt;
  // Seconds a Stay ally has seen the player stand still nearby when it walks up, in rising order.
  std::vector<float> Thresholds{3.0f, 15.0f, 30.0f, 60.0f};
  int maxCompanions = 2;
  // Metres from the camera between which the name label shows.
  float showNameDistance = 5.0f;
  float hideNameDistance = 0.05f;

  // Types and places the ally: on the nearest mesh point within 10 m, with a fresh gun and
  // full health. A Moving ally without a route takes the nearest free one, or stands.
  void SetAIType(AIType type, Route* route);
  // Builds and starts a fresh behaviour, with a new chat time, name and outfit.
  void SetInfo();
  // Clears what one life out of the pool leaves behind; the pool calls it on take and on return.
  void ResetForPool();
  // The pool's template the ally was taken from, which takes it back.
  engine::Handle<Ally> prefabReference;

  // IDamageable.
  bool IsDead() const override { return isDie_; }
  void TakeDamage(int damage, engine::Transform* attacker) override;
  void Die() override;
  // Fights back (60 %) or runs (40 %); ignored while dead, when armed for the fight, or
  // when the player shoots it with a popup open.
  void OnHit(engine::Transform* attacker);
  // The player tapped the ally: it stops and turns to the camera, which closes in on it.
  void OnClicked();
  // The interaction is over: back to what the ally was doing.
  void RestorePreviousState();
  void StartHangingOut();
  void StopHangingOut();
  void SetAsContactAlly() { isContactAlly_ = true; }
  bool IsContactAlly() const { return isContactAlly_; }
  void DisplayRandomChat();
  void StopDancing();
  void StopApproaching();
  // Frees the ally's walker slot on its route; does nothing when it holds none.
  void ReleaseRouteSlot();
  void HoldRouteSlot() { holdsRouteSlot_ = true; }

  // The waypoint at the current index; null without a route or past its end.
  engine::Transform* GetCurrentWaypoint() const;
  Route* GetCurrentRoute() const { return currentRoute_.Get(); }
  int GetCurrentPathIndex() const { return currentPathIndex_; }
  void SetCurrentPathIndex(int index) { currentPathIndex_ = index; }
  void SetTarget(engine::Transform* target) { target_ = target; }
  bool IsChasing() const { return isChasing_; }
  void SetChasing(bool chasing) { isChasing_ = chasing; }
  float GetChaseTimer() const { return chaseTimer_; }
  void SetChaseTimer(float seconds) { chaseTimer_ = seconds; }
  AiState GetPreviousState() const { return previousState_; }
  AllyBehaviour* GetBehaviour() const { return behaviour_.get(); }
  void ChangeState(AiState state);
  bool IsInteractingWithPlayer() const { return isInteractingWithPlayer_; }
  bool IsHangingOut() const { return isHangingOut_; }
  engine::Vector3 GetStayPosition() const { return stayPosition_; }
  void SetStayPosition(engine::Vector3 position) { stayPosition_ = position; }
  engine::Vector3 GetDeathPosition() const { return deathPosition_; }
  void MarkCompanionsSpawned() { hasSpawnedCompanions_ = true; }
  int GetSpawnedCompanionsCount() const { return spawnedCompanionsCount_; }
  void SetOriginSpawnPoint(engine::Transform* point) { originSpawnPoint_ = point; }
  engine::Transform* GetOriginSpawnPoint() const { return originSpawnPoint_.Get(); }
  // The agent can take a destination: enabled and standing on the mesh.
  bool IsAgentUsable() const;

  // IGunWielder.
  AIType GetAIType() const override { return aiType_; }
  AiState GetAiState() const override { return aiState_; }
  PlayerAnimator* GetAnimator() const override;
  engine::GameObject* GetGameObject() const override;
  engine::Transform* GetTransform() const override;
  engine::Transform* GetTarget() const override;

  // The allies walking up to dance with the player, and to chat with it: shared by all allies.
  static std::vector<engine::Handle<Ally>>& DancingAllies();
  static std::vector<engine::Handle<Ally>>& ApproachingAllies();

  void OnTickableUpdated(float dt) override;

 private:
  void UpdateChat(float dt);
  void UpdateNameLabel();
  void HandleShootingAI();
  void HandleMovingAI();
  void HandleStayAI(float dt, AiState stateBeforeHandlers);
  void ApproachPlayerOnThreshold(float dt, const ::Player& player);
  void SwitchToNearestRoute();
  void SpawnCompanion();
  void HeadFor(engine::Vector3 position);
  void BecomeStay(engine::Vector3 at);
  bool IsInteractingListed() const;
  bool IsPlayerBusy(const ::Player& player) const;
  // A police mission runs or the dance job is selected: townsfolk leave the player alone.
  static bool IsTownBusyWithAJob();
  // The state to come back to: never a fight, a flight, a search or death.
  AiState RestingStateFor(AiState state) const;

  std::shared_ptr<AllyBehaviour> behaviour_;
  AiState aiState_ = AiState::Idle;
  AIType aiType_ = AIType::Moving;
  engine::Handle<Route> currentRoute_;
  engine::Handle<engine::Transform> target_;
  engine::Handle<engine::Transform> originSpawnPoint_;
  int currentPathIndex_ = 0;
  float chatTimer_ = 0.0f;
  float idleTimer_ = 0.0f;
  bool isPlayerNearby_ = false;
  float chaseTimer_ = 0.0f;
  bool isChasing_ = false;
  engine::Vector3 stayPosition_;
  bool hasSpawnedCompanions_ = false;
  bool isDie_ = false;
  engine::Vector3 spawnPosition_;
  engine::Vector3 deathPosition_;
  AiState previousState_ = AiState::Idle;
  bool isInteractingWithPlayer_ = false;
  bool isHangingOut_ = false;
  int spawnedCompanionsCount_ = 0;
  bool isContactAlly_ = false;
  bool holdsRouteSlot_ = false;
};
