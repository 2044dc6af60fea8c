#pragma once

namespace engine {

// The shapes the engine can generate a mesh for.
enum class PrimitiveType { Box, Cylinder, Cone, Sphere, Capsule, Plane };

}  // namespace engine
