#include "Scripts/Pet/PetAction.h"

#include "Scripts/Pet/Pet.h"
#include "engine/nav/NavMeshAgent.h"

engine::NavMeshAgent* PetAction::StartAgent() {
  engine::NavMeshAgent* agent = controller.UsableAgent();
  if (!agent) return nullptr;
  agent->SetIsStopped(false);
  agent->SetSpeed(speed_);
  agent->SetStoppingDistance(kStoppingDistance);
  return agent;
}

// With the path dropped the trail has nothing left to follow.
void PetAction::OnExit() {
  if (engine::NavMeshAgent* agent = controller.UsableAgent()) {
    agent->SetIsStopped(true);
    agent->ResetPath();
  }
  controller.StopTrail();
}
