/*
 * Turns collision boxes into the bytes of one Detour tile by running Recast's stages in order.
 * Build derives a grid configuration, Voxelise rasterises the boxes and reduces them to walkable
 * regions, and the regions become contours, polygons and a height detail mesh, which Pack
 * serialises. Each stage reads the previous one's output, so the order is fixed, and a failure at
 * any point ends in an empty result. Recast's objects live in Owned pointers, so early returns
 * release them too.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/log/Log.h"

namespace engine {

namespace {

// Recast's objects must go back to its own free functions, not to delete. Overloading on the
// pointer type lets one deleter serve them all; a new Recast type held in Owned needs an overload
// here.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using Owned = std::unique_ptr<T, RecastFree>;

// Detour's default query filter passes only polygons with at least one flag bit set, so a polygon
// left at 0 is invisible to queries.
constexpr unsigned short kWalkFlag = 1;

// Recast counts in cells, so world sizes are divided by the cell size or cell height. Agent height
// and radius round up and climb rounds down, so that rounding errs towards a larger, less agile
// agent: a radius of 0.3 with 0.2 cells becomes 2 cells, not 1.5.
rcConfig ConfigFor(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  rcConfig config{};
  config.cs = settings.cellSize;
  config.ch = settings.cellHeight;
  config.walkableSlopeAngle = settings.agentMaxSlope;
  config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
  config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
  config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
  config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
  config.maxSimplificationError = 1.3f;
  // Region limits are counted in cells, so their real size changes with cellSize: 64 cells of 0.2
  // cover 2.56 square units. Smaller isolated regions are discarded, and regions under the merge
  // limit are joined to neighbours where possible.
  config.minRegionArea = 8 * 8;
  config.mergeRegionArea = 20 * 20;
  config.maxVertsPerPoly = 6;
  config.detailSampleDist = config.cs * 6.0f;
  config.detailSampleMaxError = config.ch;
  const Bounds bounds = geometry.bounds();
  const Vector3 low = bounds.Min(), high = bounds.Max();
  config.bmin[0] = low.x;
  config.bmin[1] = low.y;
  config.bmin[2] = low.z;
  config.bmax[0] = high.x;
  config.bmax[1] = high.y + settings.agentHeight;
  config.bmax[2] = high.z;
  // Derives the grid's width and height from the bounds and cell size, so those must be set first.
  // Height here is the number of cells along z, not the vertical extent.
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
  return config;
}

// Recast voxelises surfaces, so a box seen only as triangles would be hollow
// and grow a floor inside. An upright box is filled as solid columns instead,
// then its top laid on them.
class BoxRasteriser {
 public:
  BoxRasteriser(rcContext& context, rcHeightfield& solid, const rcConfig& config)
      : context_(context), solid_(solid), config_(config) {}

  bool Add(const NavMeshGeometry::Box& box) {
    // Only upright boxes can be filled as vertical columns, and they then need just their top
    // faces. A tilted box is rasterised from all its triangles.
    if (box.Upright() && !AddColumns(box)) return false;
    return AddTriangles(box, box.Upright() ? box.TopTriangles() : box.Triangles());
  }

 private:
  bool AddColumns(const NavMeshGeometry::Box& box) {
    Bounds footprint(box.centre, Vector3::Zero());
    for (int corner = 0; corner < 8; ++corner) footprint.Encapsulate(box.Corner(corner));
    // The cell range comes from the box's axis-aligned bounds, cut to the grid. For a rotated box
    // it includes cells outside the box, which the loop below rejects.
    const int x0 = std::max(0, static_cast<int>(std::floor((footprint.Min().x - config_.bmin[0]) / config_.cs)));
    const int x1 = std::min(config_.width - 1, static_cast<int>(std::floor((footprint.Max().x - config_.bmin[0]) / config_.cs)));
    const int z0 = std::max(0, static_cast<int>(std::floor((footprint.Min().z - config_.bmin[2]) / config_.cs)));
    const int z1 = std::min(config_.height - 1, static_cast<int>(std::floor((footprint.Max().z - config_.bmin[2]) / config_.cs)));
    const int bottom = std::clamp(static_cast<int>(std::floor((footprint.Min().y - config_.bmin[1]) / config_.ch)), 0, RC_SPAN_MAX_HEIGHT - 1);
    // Rounding the bottom down and the top up, with top at least one above bottom, gives even a
    // very flat box a span of some thickness.
    const int top = std::clamp(static_cast<int>(std::ceil((footprint.Max().y - config_.bmin[1]) / config_.ch)), bottom + 1, RC_SPAN_MAX_HEIGHT);
    const Quaternion inverse = Quaternion::Inverse(box.rotation);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        const Vector3 cell{config_.bmin[0] + (x + 0.5f) * config_.cs, box.centre.y, config_.bmin[2] + (z + 0.5f) * config_.cs};
        // Undoing the rotation turns the test of the cell's centre into a plain comparison with
        // the half extents. The cell is taken at the box's own centre height, and y needs no test
        // because the box is upright.
        const Vector3 local = inverse * (cell - box.centre);
        if (std::fabs(local.x) > box.halfExtents.x || std::fabs(local.z) > box.halfExtents.z) continue;
        // The column itself carries no walkable area. The top triangles rasterised afterwards
        // merge with it and bring the walkable mark where the box has one.
        if (!rcAddSpan(&context_, solid_, x, z, static_cast<unsigned short>(bottom), static_cast<unsigned short>(top),
                       RC_NULL_AREA, config_.walkableClimb))
          return false;
      }
    return true;
  }

  bool AddTriangles(const NavMeshGeometry::Box& box, const std::vector<int>& triangles) {
    float corners[8 * 3];
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 at = box.Corner(corner);
      corners[corner * 3] = at.x;
      corners[corner * 3 + 1] = at.y;
      corners[corner * 3 + 2] = at.z;
    }
    const int count = static_cast<int>(triangles.size() / 3);
    // Triangles start out unwalkable, and marking only raises those facing up within the slope
    // limit. A blocking box skips the marking, so it remains solid but gives no ground.
    std::vector<unsigned char> areas(count, RC_NULL_AREA);
    if (box.walkable)
      rcMarkWalkableTriangles(&context_, config_.walkableSlopeAngle, corners, 8, triangles.data(), count, areas.data());
    return rcRasterizeTriangles(&context_, corners, 8, triangles.data(), areas.data(), count, solid_,
                                config_.walkableClimb);
  }

  rcContext& context_;
  rcHeightfield& solid_;
  const rcConfig& config_;
};

Owned<rcCompactHeightfield> Voxelise(rcContext& context, const NavMeshGeometry& geometry, const rcConfig& config) {
  Owned<rcHeightfield> solid(rcAllocHeightfield());
  if (!rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                           config.ch))
    return nullptr;
  // Walkable boxes first: a blocking box laid over a floor must leave it
  // buried, not lend it its own top.
  BoxRasteriser rasteriser(context, *solid, config);
  for (bool walkable : {true, false})
    for (const NavMeshGeometry::Box& box : geometry.boxes())
      if (box.walkable == walkable && !rasteriser.Add(box)) return nullptr;
  // This filter can make low obstacles walkable, so it runs before the two that take walkability
  // away from ledges and from places without headroom.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
  Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact))
    return nullptr;
  // Shrinks the walkable area by the agent's radius, so the finished mesh describes where the
  // agent's centre may go, and a path along its edge still keeps the body clear of walls.
  if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) return nullptr;
  // Monotone partitioning needs no distance field, so none is built first. The border size is 0
  // because there is a single tile with no neighbours to match.
  if (!rcBuildRegionsMonotone(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) return nullptr;
  return compact;
}

std::vector<unsigned char> Pack(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail, const rcConfig& config,
                                const NavMeshBuildSettings& settings) {
  // Polygon flags are left to the caller by Recast; without this step Detour's filter would refuse
  // the entire mesh.
  for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? kWalkFlag : 0;
  dtNavMeshCreateParams params{};
  params.verts = mesh.verts;
  params.vertCount = mesh.nverts;
  params.polys = mesh.polys;
  params.polyAreas = mesh.areas;
  params.polyFlags = mesh.flags;
  params.polyCount = mesh.npolys;
  params.nvp = mesh.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  std::copy(mesh.bmin, mesh.bmin + 3, params.bmin);
  std::copy(mesh.bmax, mesh.bmax + 3, params.bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return {};
  // Detour allocated the buffer, so it must be released with dtFree. Copying it into a vector
  // gives callers ordinary ownership.
  std::vector<unsigned char> tile(data, data + size);
  dtFree(data);
  return tile;
}

}  // namespace

std::vector<unsigned char> NavMeshBuilder::Build(const NavMeshGeometry& geometry,
                                                 const NavMeshBuildSettings& settings) {
  if (geometry.empty()) {
    Log::Warning("The navigation mesh has no geometry to be built from");
    return {};
  }
  // Passing false turns off Recast's logging and timers.
  rcContext context(false);
  const rcConfig config = ConfigFor(geometry, settings);
  Owned<rcCompactHeightfield> compact = Voxelise(context, geometry, config);
  Owned<rcContourSet> contours(rcAllocContourSet());
  Owned<rcPolyMesh> mesh(rcAllocPolyMesh());
  Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  // The chain stops at the first failing stage, and testing compact first keeps a null result of
  // Voxelise from being dereferenced.
  const bool built = compact &&
                     rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
                     rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh) &&
                     rcBuildPolyMeshDetail(&context, *mesh, *compact, config.detailSampleDist,
                                           config.detailSampleMaxError, *detail);
  std::vector<unsigned char> tile;
  if (built && mesh->npolys > 0) tile = Pack(*mesh, *detail, config, settings);
  if (tile.empty()) Log::Warning("The navigation mesh came out empty: no walkable ground was found");
  return tile;
}

}  // namespace engine
