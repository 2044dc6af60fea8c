/*
 * Sends the pet of a standing avatar to randomly drawn wander points, resting between them.
 * ChooseDestination sets both the target and the rest time, and OnUpdate calls it again once the
 * pet has arrived and the rest has run out. Without an avatar or wander points no destination is
 * set.
 */
#include "Scripts/Pet/PetIdleAction.h"

#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/Player.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/random/Random.h"

namespace {
bool HasWanderPoints(const Pet& pet) {
  const Player* avatar = pet.Player.Get();
  return avatar && !avatar->posRandomForPetMove.empty();
}
}  // namespace

void PetIdleAction::OnEnter() {
  if (StartAgent()) ChooseDestination();
}

void PetIdleAction::ChooseDestination() {
  if (!HasWanderPoints(controller)) return;
  const auto& points = controller.Player->posRandomForPetMove;
  currentTarget = points[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
  // Set before the checks below, so a failed attempt is tried again only after a full interval.
  timeUntilNewRandomTarget = controller.randomTargetInterval;
  engine::NavMeshAgent* agent = controller.UsableAgent();
  const engine::Transform* point = currentTarget.Get();
  engine::NavMeshHit hit;
  if (!agent || !point || !engine::NavMesh::SamplePosition(point->position(), hit, kSampleDistance)) return;
  agent->SetDestination(hit.position);
}

void PetIdleAction::OnUpdate(float dt) {
  if (!HasWanderPoints(controller)) return;
  const engine::NavMeshAgent* agent = controller.UsableAgent();
  if (!agent) return;
  controller.UpdateTrail();
  // The rest is counted only once the pet has arrived, so a long walk does not use it up.
  if (agent->pathPending() || controller.IsWalking()) return;
  timeUntilNewRandomTarget -= dt;
  if (timeUntilNewRandomTarget <= 0.0f) ChooseDestination();
}
