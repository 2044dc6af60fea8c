/*
 * Checks how BuildRoutePairs joins pickup points to destination points that carry the same route
 * id. Each case builds two parents with one IDRoute child per id, hands them to the controller and
 * builds the pairs. The points in the pairs are then turned back into indices, so that pairs,
 * their order and the warnings can be compared with plain numbers and texts.
 */
#include "Scripts/Jobs/Driver/DriverMissionController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Jobs/Driver/IDRoute.h"
#include "engine/object/World.h"
#include "support/EngineFixture.h"

namespace {

// Route ids of the pickup points and of the destination points, each a child of its parent.
struct RoutesCase {
  const char* name;
  std::vector<int> pickups;
  std::vector<int> destinations;
  std::vector<std::pair<int, int>> pairs;  // (pickup index, destination index), in the built order
  // Complete texts in the order they are logged; empty when every id has both ends.
  std::vector<std::string> warnings;
};

class DriverMissionControllerTest : public enginetest::EngineTest, public ::testing::WithParamInterface<RoutesCase> {
 protected:
  // Adds the children in the order of ids and records them in made, so a point's index there is
  // also its index in the case's id list. The comparison of pairs relies on this.
  engine::GameObject* Points(const char* name, const std::vector<int>& ids, std::vector<engine::GameObject*>& made) {
    engine::GameObject* parent = world().CreateObject(name);
    for (const int id : ids) {
      engine::GameObject* point =
          world().CreateObject(std::string(name) + std::to_string(made.size()), parent->transform());
      point->AddComponent<IDRoute>()->id = id;
      made.push_back(point);
    }
    return parent;
  }
};

TEST_P(DriverMissionControllerTest, EveryPickupPairsWithEachDestinationOfItsRouteAndAnEndAloneIsSaid) {
  auto* routes = world().CreateObject("Routes")->AddComponent<DriverMissionController>();
  std::vector<engine::GameObject*> pickups;
  std::vector<engine::GameObject*> destinations;
  routes->PickupPointParent = Points("Pickup", GetParam().pickups, pickups);
  routes->DestinationPointParent = Points("Destination", GetParam().destinations, destinations);
  // Drops whatever the setup logged, so only warnings from building the pairs are compared.
  log.Clear();
  routes->BuildRoutePairs();
  std::vector<std::pair<int, int>> built;
  for (const RoutePair& pair : routes->RoutePairs) {
    // A point that is not in the list gives the list's size, an index no expected pair contains.
    const auto index = [](const std::vector<engine::GameObject*>& points, const engine::GameObject* point) {
      return static_cast<int>(std::find(points.begin(), points.end(), point) - points.begin());
    };
    built.emplace_back(index(pickups, pair.pickupPoint.Get()), index(destinations, pair.destinationPoint.Get()));
    // The pair must also carry the id of the pickup it was built from, which the indices alone
    // would not show.
    EXPECT_EQ(pair.routeId, GetParam().pickups[static_cast<std::size_t>(built.back().first)]);
  }
  EXPECT_EQ(built, GetParam().pairs);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), GetParam().warnings);
}

// In BothEnds the ids are 1, 2 and 2, 1: pickup 0 on route 1 meets destination 1, and pickup 1 on
// route 2 meets destination 0. One pickup with two destinations of its route gives two pairs.
// Where both kinds of point are left over, as with ids 3 and 6, the pickup's warning comes before
// the destination's and no pair is built.
INSTANTIATE_TEST_SUITE_P(
    Routes, DriverMissionControllerTest,
    ::testing::Values(RoutesCase{"BothEnds", {1, 2}, {2, 1}, {{0, 1}, {1, 0}}, {}},
                      RoutesCase{"TwoDestinationsOfOneRoute", {1}, {1, 1}, {{0, 0}, {0, 1}}, {}},
                      RoutesCase{"APickupAlone",
                                 {1, 4},
                                 {1},
                                 {{0, 0}},
                                 {"DriverMissionController: route 4 has no destination; its pickup is not used"}},
                      RoutesCase{"ADestinationAlone",
                                 {1},
                                 {5, 1},
                                 {{0, 1}},
                                 {"DriverMissionController: route 5 has no pickup; its destination is not used"}},
                      RoutesCase{"NoRouteWhole",
                                 {3},
                                 {6},
                                 {},
                                 {"DriverMissionController: route 3 has no destination; its pickup is not used",
                                  "DriverMissionController: route 6 has no pickup; its destination is not used"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
