/*
 * Tests a parsed town layout against itself, the mission and house tables and a navigation mesh,
 * adding to the problem list and carrying on rather than stopping at the first failure. Check runs
 * the tests of names, counts and places first, and goes on to walk the mesh only if they added
 * nothing. That order matters, because the walk dereferences the player spawn marker, which the
 * reference test must first have found. The local helpers gather the names the layout refers to,
 * each with the path of the field holding it, and reduce mission rows to the largest number a
 * place must serve.
 */
#include "Scripts/Data/Content/TownLayoutChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "Scripts/Data/Content/TownNavigation.h"

namespace {
// A name the layout refers to, with where it is referred to.
struct Reference {
  std::string name;
  // A path such as danceStages[0].pad, which opens the problem's text so that the entry can be
  // found in the layout.
  std::string where;
};

// Gives each name its own index, so the second name in the shop's queue is reported as
// cashierShop.queue[1]. An empty list adds nothing; where a list must hold something,
// RequireAtLeast says so instead.
void AddAll(std::vector<Reference>& references, const std::vector<std::string>& names, const std::string& where) {
  for (std::size_t i = 0; i < names.size(); ++i) references.push_back({names[i], fmt::format("{0}[{1}]", where, i)});
}

// Indexes twice, first the route and then the point within it: the second point of the first
// walking route becomes walkingRoutes[0][1].
void AddRoutes(std::vector<Reference>& references, const std::vector<std::vector<std::string>>& routes,
               const std::string& where) {
  for (std::size_t i = 0; i < routes.size(); ++i) AddAll(references, routes[i], fmt::format("{0}[{1}]", where, i));
}

// The names that must be markers: the points later features stand things on.
std::vector<Reference> MarkerReferences(const TownLayout& layout) {
  // Blank fields are recorded like any other and not skipped, so a pad left out of the layout
  // still reaches the lookup in CheckReferences.
  std::vector<Reference> refs{{layout.playerSpawn, "playerSpawn"}};
  for (std::size_t i = 0; i < layout.danceStages.size(); ++i) {
    const TownLayout::DanceStage& stage = layout.danceStages[i];
    const std::string where = fmt::format("danceStages[{0}]", i);
    refs.push_back({stage.pad, where + ".pad"});
    refs.push_back({stage.trigger, where + ".trigger"});
    AddAll(refs, stage.spectators, where + ".spectators");
  }
  for (std::size_t i = 0; i < layout.policePlaces.size(); ++i) {
    const TownLayout::PolicePlace& place = layout.policePlaces[i];
    const std::string where = fmt::format("policePlaces[{0}]", i);
    refs.push_back({place.target, where + ".target"});
    AddAll(refs, place.spawnPoints, where + ".spawnPoints");
    AddRoutes(refs, place.routes, where + ".routes");
  }
  for (std::size_t i = 0; i < layout.taxiRoutes.size(); ++i) {
    refs.push_back({layout.taxiRoutes[i].pickup, fmt::format("taxiRoutes[{0}].pickup", i)});
    refs.push_back({layout.taxiRoutes[i].destination, fmt::format("taxiRoutes[{0}].destination", i)});
  }
  const TownLayout::CashierShop& shop = layout.cashierShop;
  refs.insert(
      refs.end(),
      {{shop.stand, "cashierShop.stand"}, {shop.counter, "cashierShop.counter"}, {shop.door, "cashierShop.door"}});
  AddAll(refs, shop.queue, "cashierShop.queue");
  AddAll(refs, shop.spawnPoints, "cashierShop.spawnPoints");
  AddAll(refs, shop.wanderPoints, "cashierShop.wanderPoints");
  for (std::size_t i = 0; i < layout.housePlots.size(); ++i) {
    const std::string where = fmt::format("housePlots[{0}]", i);
    refs.push_back({layout.housePlots[i].plot, where + ".plot"});
    refs.push_back({layout.housePlots[i].point, where + ".point"});
    AddAll(refs, layout.housePlots[i].doors, where + ".doors");
  }
  AddAll(refs, layout.allySpawnPoints, "allySpawnPoints");
  AddRoutes(refs, layout.walkingRoutes, "walkingRoutes");
  AddAll(refs, layout.parkedCars, "parkedCars");
  // The kind joins the path, so the first spot for pets is reported as mapPickups.pets[0].
  for (const auto& [kind, spots] : layout.mapPickups) AddAll(refs, spots, "mapPickups." + kind);
  for (const auto& [kind, points] : layout.timedPickups) AddAll(refs, points, "timedPickups." + kind);
  return refs;
}

// These names are looked up among the solids alone, so a marker or decoration with the right name
// does not satisfy them.
std::vector<Reference> SolidReferences(const TownLayout& layout) {
  std::vector<Reference> refs{{layout.ground, "ground"}, {layout.ladder, "ladder"}};
  AddAll(refs, layout.staircase, "staircase");
  AddAll(refs, layout.cashierShop.shelves, "cashierShop.shelves");
  return refs;
}

// The needed count is unsigned while the mission tables give an int; LargestBy keeps that int at
// zero or above, so the conversion cannot wrap round to a huge number.
void RequireAtLeast(std::size_t count, std::size_t needed, const std::string& what, ProblemList& problems) {
  if (count < needed) problems.AddFile(fmt::format("{0} has {1}; at least {2} are needed", what, count, needed));
}

// The largest number each key's rows ask for.
template <typename Key, typename Row>
std::map<Key, int> LargestBy(const std::vector<Row>& rows, Key Row::*key, int Row::*number) {
  std::map<Key, int> largest;
  // A key seen for the first time starts at 0, so the result is never negative. Rows asking for 2,
  // 5 and 3 under one key leave 5.
  for (const Row& row : rows) largest[row.*key] = std::max(largest[row.*key], row.*number);
  return largest;
}
}  // namespace

void TownLayoutChecks::Check(const TownLayout& layout, const GameContent& tables, const engine::NavMeshData* baked,
                             ProblemList& problems) {
  // The caller's list may hold problems already, so the later test compares with this count and
  // not with zero.
  const std::size_t before = problems.Count();
  CheckPieces(layout, problems);
  CheckLayers(layout, problems);
  CheckReferences(layout, problems);
  CheckJobPlaces(layout, tables, problems);
  CheckTownPlaces(layout, tables, problems);
  CheckOnGround(layout, problems);
  // Walking a layout already wrong would only repeat its problems as unreachable points.
  if (problems.Count() != before) return;
  // A mesh is built only when no baked one was passed. This pointer owns the built mesh until the
  // walk is over, while the baked one stays the caller's.
  std::unique_ptr<engine::NavMeshData> built = baked ? nullptr : TownNavigation::Build(layout);
  if (!baked && !built) return problems.AddFile("the solids give no navigation mesh");
  CheckReachable(layout, baked ? *baked : *built, problems);
}

void TownLayoutChecks::CheckPieces(const TownLayout& layout, ProblemList& problems) {
  // One set serves solids, decorations and markers together, so a marker may not share its name
  // with a solid either.
  std::set<std::string> seen;
  const auto claim = [&](const std::string& name, const char* list) {
    // Leaves before the insert, so a second nameless object is reported as nameless again and not
    // as a repeated name.
    if (name.empty()) return problems.AddFile(fmt::format("{0} has an object with no name", list));
    if (!seen.insert(name).second) problems.AddFile(fmt::format("the name {0} is used twice", name));
  };
  // A piece with no extent would be neither seen nor solid, and the mesh cannot be cut around one.
  const auto sized = [&](const TownLayout::Piece& piece) {
    const engine::Vector3 size = piece.size;
    // A comparison with NaN is false, so a NaN size fails here as well.
    const bool positive = size.x > 0 && size.y > 0 && size.z > 0;
    // One infinity or NaN among the six numbers makes their sum infinite or NaN, so a single test
    // covers size and position together.
    if (!positive || !std::isfinite(size.x + size.y + size.z + piece.position.x + piece.position.y + piece.position.z))
      problems.AddFile(fmt::format("{0} must have a size above 0 and a finite place", piece.name));
  };
  for (const TownLayout::Piece& piece : layout.solids) {
    claim(piece.name, "solids");
    sized(piece);
  }
  for (const TownLayout::Piece& piece : layout.decorations) {
    claim(piece.name, "decorations");
    sized(piece);
  }
  // Markers skip the size test because a size of zero is allowed for them.
  for (const TownLayout::Marker& marker : layout.markers) claim(marker.name, "markers");
}

void TownLayoutChecks::CheckLayers(const TownLayout& layout, ProblemList& problems) {
  std::set<std::string> names;
  for (const auto& [index, name] : layout.layers) {
    // The first empty name is new to the set and would pass the insert, so emptiness needs its own
    // test.
    if (!names.insert(name).second || name.empty())
      problems.AddFile(fmt::format("layer name \"{0}\" is not unique", name));
  }
  const auto known = [&](const std::string& name, const std::string& where) {
    // LayerIndex gives -1 for an unknown name, and 0 is a real layer, hence the test for zero or
    // above.
    problems.Require(layout.LayerIndex(name) >= 0, ContentProblem::kWholeFile,
                     fmt::format("{0} names the layer \"{1}\", which the layers do not have", where, name));
  };
  // Decorations are left out: they carry no layer name, and asking for one would report them as
  // unknown.
  for (const TownLayout::Piece& solid : layout.solids) known(solid.layer, "solid " + solid.name);
  for (const auto& [first, second] : layout.ignoredLayerPairs) {
    known(first, "ignoredLayerPairs");
    known(second, "ignoredLayerPairs");
  }
  for (const std::string& name : layout.walkableLayers) known(name, "navigation.walkableLayers");
  for (const std::string& name : layout.blockingLayers) known(name, "navigation.blockingLayers");
  const std::set<std::string> tags(layout.tags.begin(), layout.tags.end());
  for (const TownLayout::Marker& marker : layout.markers) {
    // An empty tag means the marker is untagged and is accepted; only a tag that was written must
    // be in the list.
    if (!marker.tag.empty() && !tags.count(marker.tag))
      problems.AddFile(
          fmt::format("marker {0} has the tag \"{1}\", which the tags do not have", marker.name, marker.tag));
  }
}

void TownLayoutChecks::CheckReferences(const TownLayout& layout, ProblemList& problems) {
  for (const Reference& ref : MarkerReferences(layout)) {
    // A missing name used in two places is reported once for each, since each place has to be
    // corrected in the layout.
    if (!layout.FindMarker(ref.name)) problems.AddFile(fmt::format("{0} names no marker \"{1}\"", ref.where, ref.name));
  }
  for (const Reference& ref : SolidReferences(layout)) {
    if (!layout.FindSolid(ref.name)) problems.AddFile(fmt::format("{0} names no solid \"{1}\"", ref.where, ref.name));
  }
}

void TownLayoutChecks::CheckJobPlaces(const TownLayout& layout, const GameContent& tables, ProblemList& problems) {
  // Missions of one type share a police place, so the place must suit the most demanding row. With
  // rows asking for 2 and 4 robbers, it needs 4 spawn points and 4 routes.
  const auto robbers = LargestBy(tables.policeMissions.rawPoliceMissonDatas, &RawPoliceMissonData::PoliceMissonType,
                                 &RawPoliceMissonData::RobberQuantity);
  for (const auto& [type, needed] : robbers) {
    // The layout stores the place as text, so the enum value is turned into its name before the
    // two are compared.
    const std::string name = EnumName(type);
    const auto place = std::find_if(layout.policePlaces.begin(), layout.policePlaces.end(),
                                    [&](const TownLayout::PolicePlace& p) { return p.place == name; });
    if (place == layout.policePlaces.end()) {
      problems.AddFile("no police place " + name + ", which the police missions use");
      // There is no place to measure here, and going on would dereference the end iterator.
      continue;
    }
    RequireAtLeast(place->spawnPoints.size(), needed, "police place " + name + " spawnPoints", problems);
    RequireAtLeast(place->routes.size(), needed, "police place " + name + " routes", problems);
    // The count above covers the number of routes; this one covers the points in each, since a
    // route with a single point leads nowhere.
    for (std::size_t i = 0; i < place->routes.size(); ++i)
      RequireAtLeast(place->routes[i].size(), 2, fmt::format("police place {0} route {1}", name, i), problems);
  }
  // Same reduction as for the robbers: the stage is measured against the largest botQuantity among
  // its rows, so rows of 3 and 6 need 6 spectators.
  const auto dancers = LargestBy(tables.dancerMissions.rawDancerMissonDatas, &RawDancerMissonData::DanceStage,
                                 &RawDancerMissonData::botQuantity);
  for (const auto& [type, needed] : dancers) {
    const std::string name = EnumName(type);
    const auto stage = std::find_if(layout.danceStages.begin(), layout.danceStages.end(),
                                    [&](const TownLayout::DanceStage& s) { return s.stage == name; });
    if (stage == layout.danceStages.end()) {
      problems.AddFile("no dance stage " + name + ", which the dancer missions use");
      continue;
    }
    RequireAtLeast(stage->spectators.size(), needed, "dance stage " + name + " spectators", problems);
  }
  std::set<int> routeIds;
  for (const TownLayout::TaxiRoute& route : layout.taxiRoutes) {
    if (!routeIds.insert(route.id).second) problems.AddFile(fmt::format("taxi route {0} is given twice", route.id));
  }
  for (const RawDriverMissonData& row : tables.driverMissions.rawDriverMissonDatas) {
    // The insert both tests and records. An id the layout has is refused by the set and passes; a
    // missing one is added as it is reported, so two driver rows with the missing id 7 give one
    // message.
    if (routeIds.insert(row.id).second)
      problems.AddFile(fmt::format("no taxi route {0}, which the driver missions use", row.id));
  }
  const TownLayout::CashierShop& shop = layout.cashierShop;
  RequireAtLeast(shop.queue.size(), 3, "cashierShop.queue", problems);
  RequireAtLeast(shop.shelves.size(), 2, "cashierShop.shelves", problems);
  RequireAtLeast(shop.spawnPoints.size(), 1, "cashierShop.spawnPoints", problems);
  RequireAtLeast(shop.wanderPoints.size(), 1, "cashierShop.wanderPoints", problems);
}

void TownLayoutChecks::CheckTownPlaces(const TownLayout& layout, const GameContent& tables, ProblemList& problems) {
  std::set<std::string> houses;
  // Rows that share a house collapse into one entry, so each house is compared with the plots
  // once.
  for (const RawHouse& row : tables.houses.rawHouses) houses.insert(EnumName(row.HouseType));
  std::set<std::string> plotted;
  for (const TownLayout::HousePlot& plot : layout.housePlots) {
    if (!houses.count(plot.house)) problems.AddFile("house plot " + plot.house + " is not a house of houses.json");
    if (!plotted.insert(plot.house).second) problems.AddFile("house " + plot.house + " has two plots");
    RequireAtLeast(plot.doors.size(), 1, "house plot " + plot.house + " doors", problems);
  }
  // The loop above finds plots without a house; this one goes the other way and finds houses
  // without a plot. Both are needed for the two sets to match.
  for (const std::string& house : houses) {
    if (!plotted.count(house)) problems.AddFile("house " + house + " of houses.json has no plot");
  }
  RequireAtLeast(layout.staircase.size(), 1, "staircase", problems);
  RequireAtLeast(layout.allySpawnPoints.size(), 1, "allySpawnPoints", problems);
  RequireAtLeast(layout.walkingRoutes.size(), 1, "walkingRoutes", problems);
  for (std::size_t i = 0; i < layout.walkingRoutes.size(); ++i)
    RequireAtLeast(layout.walkingRoutes[i].size(), 2, fmt::format("walking route {0}", i), problems);
  RequireAtLeast(layout.parkedCars.size(), 1, "parkedCars", problems);
  for (const char* kind : {"pets", "backpacks", "guns", "faces"})
    RequireAtLeast(layout.mapPickups.count(kind) ? layout.mapPickups.at(kind).size() : 0, 1,
                   std::string("mapPickups.") + kind, problems);
  for (const char* kind : {"litter", "snow", "water", "chests"})
    RequireAtLeast(layout.timedPickups.count(kind) ? layout.timedPickups.at(kind).size() : 0, 1,
                   std::string("timedPickups.") + kind, problems);
}

void TownLayoutChecks::CheckOnGround(const TownLayout& layout, ProblemList& problems) {
  const TownLayout::Piece* ground = layout.FindSolid(layout.ground);
  if (!ground) return;  // said among the references
  const engine::Vector3 half = ground->size * 0.5f;
  // The position is the box's centre, so the top lies half the height above it: a ground 1 high
  // centred at y = -0.5 has its top at 0.
  const float top = ground->position.y + half.y;
  for (const TownLayout::Marker& marker : layout.markers) {
    const engine::Vector3 at = marker.position;
    // The edges count as inside. A ground 100 wide centred at x = 0 takes markers from -50 to 50.
    const bool inside = std::abs(at.x - ground->position.x) <= half.x && std::abs(at.z - ground->position.z) <= half.z;
    // The tolerance applies to height only. With the top at 0, a marker at y = 0.5 passes and one
    // at 0.6 does not, while sideways there is no slack past the edge.
    if (!inside || std::abs(at.y - top) > kNearEnough) {
      problems.AddFile(
          fmt::format("marker {0} at ({1}, {2}, {3}) is not on the ground", marker.name, at.x, at.y, at.z));
    }
  }
}

void TownLayoutChecks::CheckReachable(const TownLayout& layout, const engine::NavMeshData& mesh,
                                      ProblemList& problems) {
  // Height gets more reach than the sides: 1 on y against 0.5 on x and z.
  const engine::Vector3 near{kNearEnough, 1.0f, kNearEnough};
  // FindMarker's result is used without a null test. This relies on Check having returned early
  // when CheckReferences found no marker for the player spawn, so keep that order if this is
  // called from elsewhere.
  const auto start = mesh.Nearest(layout.FindMarker(layout.playerSpawn)->position, near);
  // Without a starting point every walk below would fail, so one message stands for them all.
  if (!start) return problems.AddFile("the player spawn " + layout.playerSpawn + " is off the navigation mesh");
  std::vector<engine::Vector3> way;
  for (const TownLayout::Marker& marker : layout.markers) {
    const auto at = mesh.Nearest(marker.position, near);
    if (!at) {
      problems.AddFile("marker " + marker.name + " is off the navigation mesh");
      continue;
    }
    mesh.FindCorners(*start, *at, way);
    // The last corner is compared with the marker's point on the mesh, not with the marker itself,
    // so the gap between marker and mesh is not counted again. A walk ending 0.5 short passes; one
    // that stops 2 short, or has no corners, is reported.
    if (way.empty() || engine::Vector3::Distance(way.back(), at->point) > kNearEnough)
      problems.AddFile("marker " + marker.name + " cannot be reached on foot from " + layout.playerSpawn);
  }
}
