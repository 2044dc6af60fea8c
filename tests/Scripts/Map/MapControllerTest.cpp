/*
 * Checks how the map picks a walking route: the nearest waypoint decides, a route takes at most
 * two walkers, and a release frees a place. East is added before West, and the tie case depends on
 * that order.
 */
#include "Scripts/Map/MapController.h"

#include <gmock/gmock.h>

#include "tests/Scripts/AIBot/AllyTown.h"

namespace {

using ally_test::AllyTown;
using engine::Vector3;

// Two routes: "East" with a corner at x 10, "West" with corners at x -10 and x -4.
class MapControllerTest : public AllyTown {
 protected:
  MapControllerTest() {
    east = AddRoute("East", {{10, 0, 0}, {10, 0, 10}});
    west = AddRoute("West", {{-10, 0, 0}, {-4, 0, 0}});
  }
  Route* east = nullptr;
  Route* west = nullptr;
};

TEST_F(MapControllerTest, TheRouteWithTheNearestWaypointWinsAndATieKeepsTheEarlierRoute) {
  EXPECT_EQ(map->FindNearestRoute({6, 0, 0}), east);
  EXPECT_EQ(map->FindNearestRoute({-1, 0, 0}), west) << "its second waypoint is the nearest";
  EXPECT_EQ(map->FindNearestRoute({3, 0, 0}), east) << "7 m from both: the first route found stays";
}

TEST_F(MapControllerTest, ARouteWithTwoWalkersIsNotOfferedUntilOneLeaves) {
  Ally* first = Spawn(AIType::Moving, {-5, 0, 1});
  Ally* second = Spawn(AIType::Moving, {-5, 0, 2});
  EXPECT_EQ(second->GetCurrentRoute(), west);
  // West has a waypoint only about 1 m from this point, but its two walkers fill it, so the
  // farther East is returned.
  EXPECT_EQ(map->FindNearestRoute({-5, 0, 0}), east);
  pool.DestroyAlly(AIType::Moving, first);
  EXPECT_EQ(map->WalkersOn(west), 1);
  EXPECT_EQ(map->FindNearestRoute({-5, 0, 0}), west);
}

TEST_F(MapControllerTest, ReleasingARouteNobodyWalksOrOneTheHubDoesNotKnowChangesNothing) {
  // A release without a walker must not take the count from 0 to -1.
  map->ReleaseRoute(east);
  map->ReleaseRoute(nullptr);
  EXPECT_EQ(map->WalkersOn(east), 0);
}

}  // namespace
