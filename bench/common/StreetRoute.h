#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/nav/NavMeshAgent.h"

namespace bench_town {

// A walker's way from street point to street point, in an order that spreads
// the walkers over the town; next is where it goes (or starts) from.
struct StreetRoute {
  engine::NavMeshAgent* agent = nullptr;
  const std::vector<engine::Vector3>* points = nullptr;
  std::size_t next = 0;

  bool Arrived() const { return !agent->hasPath() || agent->remainingDistance() < 0.5f; }
  void SetOff() {
    next = (next * 7 + 13) % points->size();
    agent->SetDestination((*points)[next]);
  }
};

}  // namespace bench_town
