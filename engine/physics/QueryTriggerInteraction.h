#pragma once

namespace engine {

// Whether a query reports trigger colliders: as the physics setting says
// (UseGlobal), never, or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

}  // namespace engine
