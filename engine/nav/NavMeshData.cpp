/*
 * Holds one Detour tile and answers queries on it, with loading from and saving to a file. Load
 * checks the header and checksum and passes the bytes to FromTile, which returns a mesh only if
 * Init accepts the tile. Queries work on Locations, a point paired with its polygon: Nearest makes
 * one from a bare point, FindCorners plans between two, and MoveAlong turns one into the next.
 * They share one Detour query object with its own search state, so calls on the same mesh must not
 * overlap.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/log/Log.h"

namespace engine {

namespace {

constexpr char kMagic[4] = {'T', 'N', 'A', 'V'};
constexpr std::uint32_t kVersion = 1;
constexpr int kMaxNodes = 8192;
constexpr int kMaxPath = 512;
constexpr int kMaxCorners = 256;
constexpr int kMaxVisited = 16;

// Xor then multiply for each byte, wrapping modulo 2^32, so the result depends on the order of
// bytes as well as their values. Changing it makes existing files fail to load unless kVersion
// changes too.
std::uint32_t Checksum(const std::vector<unsigned char>& bytes) {
  std::uint32_t hash = 2166136261u;
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

// What Detour's tile layout takes for the counts its header gives.
std::size_t ExpectedTileSize(const dtMeshHeader& h) {
  // Rounds up to a multiple of four, as Detour pads each section: 5 becomes 8, and 8 stays 8.
  auto align = [](std::size_t n) { return (n + 3) & ~std::size_t{3}; };
  return align(sizeof(dtMeshHeader)) + align(sizeof(float) * 3 * h.vertCount) + align(sizeof(dtPoly) * h.polyCount) +
         align(sizeof(dtLink) * h.maxLinkCount) + align(sizeof(dtPolyDetail) * h.detailMeshCount) +
         align(sizeof(float) * 3 * h.detailVertCount) + align(4 * h.detailTriCount) +
         align(sizeof(dtBVNode) * h.bvNodeCount) + align(sizeof(dtOffMeshConnection) * h.offMeshConCount);
}

bool LooksLikeTile(const std::vector<unsigned char>& tile) {
  if (tile.size() < sizeof(dtMeshHeader)) return false;
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
  // Negative counts must go before the size is computed, where conversion to std::size_t would
  // turn them into huge values.
  if (header.polyCount < 0 || header.vertCount < 0 || header.maxLinkCount < 0 || header.detailMeshCount < 0 ||
      header.detailVertCount < 0 || header.detailTriCount < 0 || header.bvNodeCount < 0 || header.offMeshConCount < 0)
    return false;
  // Detour locates its arrays from the header's counts alone, so a buffer of another size could
  // send it past the end.
  return ExpectedTileSize(header) == tile.size();
}

void Put(std::ofstream& out, std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); }

// Reads in the machine's own byte order, matching Put. The caller must make sure that four bytes
// exist at this offset; memcpy avoids any alignment demand.
std::uint32_t Take(const std::vector<unsigned char>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

// Detour takes points as three consecutive floats, so this relies on Vector3 holding x, y and z in
// that order with nothing between them.
const float* Raw(const Vector3& v) { return &v.x; }

}  // namespace

NavMeshData::NavMeshData()
    : mesh_(std::make_unique<dtNavMesh>()), query_(std::make_unique<dtNavMeshQuery>()),
      filter_(std::make_unique<dtQueryFilter>()) {}

// Defined here, where the Detour types are complete, as unique_ptr needs that to delete them.
NavMeshData::~NavMeshData() = default;

std::unique_ptr<NavMeshData> NavMeshData::FromTile(std::vector<unsigned char> tile) {
  std::unique_ptr<NavMeshData> data(new NavMeshData());
  if (!data->Init(std::move(tile))) {
    Log::Warning("The navigation mesh data is not a valid tile; no mesh was made");
    return nullptr;
  }
  return data;
}

bool NavMeshData::Init(std::vector<unsigned char> tile) {
  if (!LooksLikeTile(tile)) return false;
  tile_ = std::move(tile);
  // Detour writes links into the buffer it is given, so it gets a copy and tile_ keeps the
  // original bytes for Save. The flags of 0 below leave ownership here: working_ must stay in
  // place, unresized, while mesh_ is in use.
  working_ = tile_;
  if (dtStatusFailed(mesh_->init(working_.data(), static_cast<int>(working_.size()), 0))) return false;
  return !dtStatusFailed(query_->init(mesh_.get(), kMaxNodes));
}

std::unique_ptr<NavMeshData> NavMeshData::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Log::WarningF("Navigation mesh file {0} could not be opened", path);
    return nullptr;
  }
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  constexpr std::size_t kHeader = 16;
  // The header is four 4-byte fields: magic at 0, version at 4, tile size at 8 and checksum at 12.
  // The length test comes first so the reads after it stay in bounds.
  if (bytes.size() < kHeader || std::memcmp(bytes.data(), kMagic, 4) != 0 || Take(bytes, 4) != kVersion ||
      Take(bytes, 8) != bytes.size() - kHeader) {
    Log::WarningF("Navigation mesh file {0} is not a baked mesh of this version", path);
    return nullptr;
  }
  std::vector<unsigned char> tile(bytes.begin() + kHeader, bytes.end());
  if (Checksum(tile) != Take(bytes, 12)) {
    Log::WarningF("Navigation mesh file {0} is damaged (checksum)", path);
    return nullptr;
  }
  return FromTile(std::move(tile));
}

bool NavMeshData::Save(const std::string& path) const {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) {
    out.write(kMagic, 4);
    Put(out, kVersion);
    Put(out, static_cast<std::uint32_t>(tile_.size()));
    Put(out, Checksum(tile_));
    out.write(reinterpret_cast<const char*>(tile_.data()), static_cast<std::streamsize>(tile_.size()));
  }
  // A stream keeps its failed state, so this one test covers opening and the writes above.
  if (!out) Log::WarningF("Navigation mesh file {0} could not be written", path);
  return static_cast<bool>(out);
}

std::optional<NavMeshData::Location> NavMeshData::Nearest(Vector3 point, Vector3 halfExtents) const {
  dtPolyRef ref = 0;
  Vector3 nearest;
  // Finding nothing inside the box is not a failure to Detour, which then reports success with a
  // reference of 0.
  if (dtStatusFailed(query_->findNearestPoly(Raw(point), Raw(halfExtents), filter_.get(), &ref, &nearest.x)) || !ref)
    return std::nullopt;
  return Location{nearest, ref};
}

void NavMeshData::FindCorners(const Location& from, const Location& target, std::vector<Vector3>& corners) const {
  // Cleared first, so a failed search leaves an empty list rather than the previous path.
  corners.clear();
  dtPolyRef path[kMaxPath];
  int count = 0;
  const auto start = static_cast<dtPolyRef>(from.polygon);
  const auto end = static_cast<dtPolyRef>(target.polygon);
  if (dtStatusFailed(query_->findPath(start, end, Raw(from.point), Raw(target.point), filter_.get(), path, &count,
                                      kMaxPath)) ||
      count == 0)
    return;
  Vector3 goal = target.point;
  // When the target polygon cannot be reached, Detour returns a path to the closest polygon it
  // found. The goal is then pulled onto that polygon, so the corners end at a point the path
  // contains.
  if (path[count - 1] != end) query_->closestPointOnPoly(path[count - 1], Raw(target.point), &goal.x, nullptr);
  float points[kMaxCorners * 3];
  int cornerCount = 0;
  if (dtStatusFailed(query_->findStraightPath(Raw(from.point), Raw(goal), path, count, points, nullptr, nullptr,
                                              &cornerCount, kMaxCorners)))
    return;
  // Room for the longest path once, so that planning again never grows it.
  corners.reserve(kMaxCorners);
  for (int i = 0; i < cornerCount; ++i) corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
}

NavMeshData::Location NavMeshData::MoveAlong(const Location& from, Vector3 target) const {
  dtPolyRef visited[kMaxVisited];
  int visitedCount = 0;
  Location moved = from;
  if (dtStatusFailed(query_->moveAlongSurface(static_cast<dtPolyRef>(from.polygon), Raw(from.point), Raw(target),
                                              filter_.get(), &moved.point.x, visited, &visitedCount, kMaxVisited)) ||
      visitedCount == 0)
    return from;
  // Visited polygons are listed in order of travel, so the last one is where the move ended.
  moved.polygon = visited[visitedCount - 1];
  float height = moved.point.y;
  // moveAlongSurface does not fit the height to the detailed surface, so it is looked up
  // separately. If that fails, the point keeps the height it had.
  if (dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1], Raw(moved.point), &height))) moved.point.y = height;
  return moved;
}

int NavMeshData::polygonCount() const {
  // The cast selects the const overload of getTile, the public one. Only slot 0 is used, as the
  // mesh is a single tile.
  const dtMeshTile* tile = static_cast<const dtNavMesh&>(*mesh_).getTile(0);
  return tile && tile->header ? tile->header->polyCount : 0;
}

}  // namespace engine
