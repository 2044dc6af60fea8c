/*
 * Each update steers the pet's agent towards its own place in the formation, set by its index
 * among the avatar's active pets.
 */
#include "Scripts/Pet/PetMoveAction.h"

#include <algorithm>

#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/Player.h"

void PetMoveAction::OnUpdate(float /*dt*/) {
  const Player* avatar = controller.Player.Get();
  if (!avatar) return;
  const auto& pets = avatar->GetActivePets();
  const auto found = std::find(pets.begin(), pets.end(), &controller);
  engine::NavMeshAgent* agent = controller.UsableAgent();
  if (found == pets.end() || !agent) return;  // a pet the avatar let go of has no place in the line
  const int index = static_cast<int>(found - pets.begin());
  engine::Vector3 place =
      avatar->transform()->position() + avatar->CalculateFormationOffset(index, static_cast<int>(pets.size()));
  // The place takes the pet's own height, since the avatar may stand higher or lower.
  place.y = controller.transform()->position().y;
  agent->SetDestination(place);
  controller.UpdateTrail();
}
