/*
 * Derives everything the navigation mesh needs from a town layout: layer masks, the list of boxes,
 * the mesh and a hash of its input. Settings turns layer names into masks, and Geometry uses those
 * masks to pick solids. Build and GeometryHash both start from Geometry, so the hash describes the
 * very boxes the mesh is cut from. Nothing is kept between calls.
 */
#include "Scripts/Data/Content/TownNavigation.h"

#include <cstring>

#include "engine/nav/NavMeshBuilder.h"

engine::LayerMask TownNavigation::MaskOf(const TownLayout& layout, const std::vector<std::string>& names) {
  int bits = 0;
  for (const std::string& name : names) {
    const int layer = layout.LayerIndex(name);
    // An index outside the mask's range adds no bit, which also keeps the shift valid; layer 3
    // adds 8.
    if (layer >= 0 && layer < engine::LayerMask::kLayerCount) bits |= 1 << layer;
  }
  return engine::LayerMask(bits);
}

engine::NavMeshBuildSettings TownNavigation::Settings(const TownLayout& layout) {
  engine::NavMeshBuildSettings settings;
  settings.walkableLayers = MaskOf(layout, layout.walkableLayers);
  settings.blockingLayers = MaskOf(layout, layout.blockingLayers);
  return settings;
}

engine::NavMeshGeometry TownNavigation::Geometry(const TownLayout& layout) {
  const engine::NavMeshBuildSettings settings = Settings(layout);
  engine::NavMeshGeometry geometry;
  for (const TownLayout::Piece& solid : layout.solids) {
    const int layer = layout.LayerIndex(solid.layer);
    const bool walkable = settings.walkableLayers.Contains(layer);
    // A solid on neither kind of layer is left out of both mesh and hash; one on both counts as
    // walkable.
    if (!walkable && !settings.blockingLayers.Contains(layer)) continue;
    geometry.AddBox(solid.position, engine::Quaternion::Euler(0, solid.yaw, 0), solid.size * 0.5f, walkable);
  }
  return geometry;
}

std::unique_ptr<engine::NavMeshData> TownNavigation::Build(const TownLayout& layout) {
  std::vector<unsigned char> tile = engine::NavMeshBuilder::Build(Geometry(layout), Settings(layout));
  if (tile.empty()) return nullptr;
  return engine::NavMeshData::FromTile(std::move(tile));
}

std::uint64_t TownNavigation::GeometryHash(const TownLayout& layout) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  const auto mix = [&hash](float value) {
    std::uint32_t bits = 0;
    // Hashes the exact bit pattern, so even 0.0 and -0.0 differ. Taking bytes by shifting, lowest
    // first, makes the result independent of the machine's byte order.
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) hash = (hash ^ ((bits >> shift) & 0xFF)) * 1099511628211ull;
  };
  const engine::NavMeshGeometry geometry = Geometry(layout);
  for (const engine::NavMeshGeometry::Box& box : geometry.boxes()) {
    for (float value : {box.centre.x, box.centre.y, box.centre.z, box.rotation.x, box.rotation.y, box.rotation.z,
                        box.rotation.w, box.halfExtents.x, box.halfExtents.y, box.halfExtents.z})
      mix(value);
    mix(box.walkable ? 1.0f : 0.0f);
  }
  return hash;
}
