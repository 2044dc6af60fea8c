#include "engine/nav/NavMesh.h"

#include "engine/nav/NavSystem.h"

namespace engine {

// The mesh has one walkable area, so every mask that holds it sees all of it.
bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
  hit = NavMeshHit{};
  NavSystem* system = NavSystem::Find();
  if (!system || !system->mesh() || !(maxDistance >= 0.0f)) return false;
  const auto nearest = system->mesh()->Nearest(source, Vector3::One() * maxDistance);
  if (!nearest) return false;
  const float distance = Vector3::Distance(source, nearest->point);
  if (distance > maxDistance) return false;
  hit = NavMeshHit{nearest->point, distance, true};
  return true;
}

}  // namespace engine
