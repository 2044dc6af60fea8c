/*
 * Checks the town layout from two sides: the shipped one must hold the places and distances the
 * game uses, and a copy with one planted fault must give exactly the expected problems. The first
 * group reads content loaded once for its suite. The second edits town.json in a private copy for
 * each case and loads that whole folder, so clashes with other files such as houses.json appear
 * too. The navigation mesh is baked from the solids and stored in files of its own, so an edit to
 * the solids also brings the stale-mesh message, while moving a marker does not.
 */
#include "Scripts/Data/Content/TownLayoutChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Scripts/Data/Content/ContentLoader.h"
#include "Scripts/Data/Content/TownNavMeshBake.h"
#include "engine/log/LogCapture.h"
#include "tests/Scripts/Data/Content/ContentCopy.h"
#include "tests/Scripts/Data/Content/ContentTestSupport.h"

namespace {

using Json = ContentCopy::Json;

// Finds a marker by name, so a case does not depend on its place in the list. The result refers
// into `town`, so assigning to it changes the JSON that is written back. An unknown name throws,
// which fails the case instead of leaving the layout unbroken.
Json& MarkerNamed(Json& town, const std::string& name) {
  for (Json& marker : town["markers"])
    if (marker["name"] == name) return marker;
  throw std::out_of_range(name);
}

std::string Bytes(const std::filesystem::path& path) {
  // Binary mode keeps the bytes as stored, with no translation of line ends, which a comparison of
  // mesh files needs.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Takes its loading and freeing from the base class, whose one static pointer serves each suite in
// turn.
class ShippedTownLayout : public ShippedContentSuite {
 protected:
  static const TownLayout& Town() { return Content().town; }
};

TEST_F(ShippedTownLayout, HoldsThePlacesAndCountsLaterFeaturesNeed) {
  EXPECT_EQ(Town().danceStages.size(), 5u);
  EXPECT_EQ(Town().policePlaces.size(), 5u);
  ASSERT_EQ(Town().taxiRoutes.size(), 6u);
  // Routes must be listed in the order of their ids, with id 1 at index 0 and id 6 at index 5. The
  // ASSERT above keeps the index in range.
  for (int id = 1; id <= 6; ++id) EXPECT_EQ(Town().taxiRoutes[id - 1].id, id);
  EXPECT_EQ(Town().housePlots.size(), 2u);
  EXPECT_EQ(Town().walkingRoutes.size(), 8u);
  EXPECT_EQ(Town().parkedCars.size(), 2u);
  EXPECT_GE(Town().allySpawnPoints.size(), 40u);
  EXPECT_EQ(Town().cashierShop.queue.size(), 3u);
  EXPECT_FALSE(Town().staircase.empty());
  // The layout refers to the ladder by name, so the name must lead to a solid.
  EXPECT_NE(Town().FindSolid(Town().ladder), nullptr);
}

// Allies gather around the player at the start and wander off further out.
TEST_F(ShippedTownLayout, AlliesSpawnBothNearThePlayerAndFarFromIt) {
  const engine::Vector3 spawn = Town().FindMarker(Town().playerSpawn)->position;
  int near = 0;
  int far = 0;
  for (const std::string& name : Town().allySpawnPoints) {
    const float distance = engine::Vector3::Distance(Town().FindMarker(name)->position, spawn);
    // Each comparison adds 1 or 0. The gap between the limits keeps the two groups apart: a point
    // at 18 is near, one at 22 counts for neither, and one at 30 is far.
    near += distance <= 20.0f;
    far += distance > 25.0f;
  }
  EXPECT_GE(near, 12);
  EXPECT_GE(far, 12);
}

// The cashier turns to -x at the till, so the counter lies on that side of the stand point.
TEST_F(ShippedTownLayout, TheTillIsOnTheStandPointsMinusXSide) {
  const auto* stand = Town().FindMarker(Town().cashierShop.stand);
  const auto* counter = Town().FindMarker(Town().cashierShop.counter);
  const auto* first = Town().FindMarker(Town().cashierShop.queue.front());
  // A lookup that finds nothing gives null, so all three are checked before their positions are
  // read.
  ASSERT_TRUE(stand && counter && first);
  EXPECT_LT(counter->position.x, stand->position.x);
  // With the line above, this fixes the order along x from low to high: first customer, counter,
  // cashier. The counter therefore stands between the cashier and the queue.
  EXPECT_LT(first->position.x, counter->position.x);
  EXPECT_EQ(counter->tag, "pointcashier");
}

TEST_F(ShippedTownLayout, UsesTheBakedMeshWhichIsWhatABakeOfTheLayoutWrites) {
  EXPECT_FALSE(Town().bakedNavMesh.empty());
  ContentCopy copy("rebake");
  engine::LogCapture log;
  // The layout comes from the loaded content and the copy is only the place to write to, so the
  // shipped files stay untouched. Comparing both files byte for byte needs a shipped mesh that is
  // up to date and a bake that gives the same bytes each time.
  ASSERT_TRUE(TownNavMeshBake::Bake(copy.Directory(), Town()));
  for (const char* file : {TownNavMeshBake::kMeshFile, TownNavMeshBake::kHashFile})
    EXPECT_EQ(Bytes(copy.Directory() / file), Bytes(ContentCopy::Shipped() / file)) << file;
}

// One planted fault and the full text of each problem it causes, in the order reported. `name`
// becomes part of both the test's name and the copy's folder, so it must be unique and use only
// letters, digits and underscores.
struct BrokenLayoutCase {
  const char* name;
  std::function<void(Json&)> edit;
  std::vector<std::string> expected;
};

class BrokenTownLayoutTest : public ::testing::TestWithParam<BrokenLayoutCase> {};

// Whole lists are compared, so a fault must also list what follows from it. An element that cannot
// be read counts as absent: a house plot replaced by the number 2 is reported once as no object
// and once more because House2 then has no plot.
TEST_P(BrokenTownLayoutTest, EachFaultIsReportedAsItsProblem) {
  ContentCopy content(std::string("town-") + GetParam().name);
  content.Edit("town.json", GetParam().edit);
  engine::LogCapture log;
  EXPECT_EQ(ProblemsIn(content.Directory()), GetParam().expected);
}

// Shared by the cases that change the solids; it comes first in their lists.
const std::string kStale =
    "town.json: town_navmesh.bin was not baked from this layout's solids; re-bake it with `town check-content "
    "--bake-navmesh`";

// Four walls round a taxi pickup: the mesh inside them is an island.
void WallIn(Json& town, float x, float z) {
  // Each entry holds a wall's offset and its size along x and z. The walls stand 3 from the point
  // and reach 3.2 to either side, so they overlap at the corners and leave no gap. For example,
  // the wall at x - 3 runs from z - 3.2 to z + 3.2, past the wall at z - 3, which is 0.4 thick.
  for (const auto& [dx, dz, sx, sz] : std::vector<std::array<float, 4>>{
           {-3, 0, 0.4f, 6.4f}, {3, 0, 0.4f, 6.4f}, {0, -3, 6.4f, 0.4f}, {0, 3, 6.4f, 0.4f}}) {
    // The number is the count of solids so far, which grows with each push, so the four walls get
    // different names. A repeated name would be reported as a problem of its own.
    town["solids"].push_back({{"name", "Fence" + std::to_string(town["solids"].size())},
                              {"layer", "Building"},
                              {"shape", "Box"},
                              {"position", {x + dx, 1, z + dz}},
                              {"size", {sx, 2, sz}},
                              {"colour", "#FFFFFF"}});
  }
}

// Cases that use an index rely on the shipped order: solids[1] is BorderWallNorth, solids[5] is
// Office1, layers[9] is Pet, danceStages[1] is Club and policePlaces[1] is GloceryStore.
// Reordering town.json changes what they break and the messages they expect. APointWalledIn
// expects both the stale message and the unreachable pickup, so reach has to be judged on the
// edited solids and not on the old baked mesh. The last argument names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenTownLayoutTest,
    ::testing::Values(
        BrokenLayoutCase{"AMissingReferencedName",
                         [](Json& town) { town["taxiRoutes"][0]["pickup"] = "Nowhere"; },
                         {"town.json: taxiRoutes[0].pickup names no marker \"Nowhere\""}},
        BrokenLayoutCase{"AMissingSolid",
                         [](Json& town) { town["cashierShop"]["shelves"][1] = "ShopCounterr"; },
                         {"town.json: cashierShop.shelves[1] names no solid \"ShopCounterr\""}},
        BrokenLayoutCase{"ADuplicateName",
                         [](Json& town) { MarkerNamed(town, "ShopWander2")["name"] = "ShopWander1"; },
                         {"town.json: the name ShopWander1 is used twice",
                          "town.json: cashierShop.wanderPoints[1] names no marker \"ShopWander2\""}},
        BrokenLayoutCase{"APointOutsideTheBorder",
                         [](Json& town) {
                           // The height of 0 is right, so the place beyond the border is the only
                           // cause.
                           MarkerNamed(town, "Chest1")["position"] = {10, 0, 100.5};
                         },
                         {"town.json: marker Chest1 at (10, 0, 100.5) is not on the ground"}},
        BrokenLayoutCase{"APointInTheAir",
                         [](Json& town) {
                           // The place itself is within the border; the height of 0.6 alone makes
                           // it fail.
                           MarkerNamed(town, "Chest1")["position"] = {10, 0.6, 44};
                         },
                         {"town.json: marker Chest1 at (10, 0.6, 44) is not on the ground"}},
        BrokenLayoutCase{"APointInsideABuilding",
                         [](Json& town) {
                           // At height 0 the point passes the ground check and is caught by the
                           // mesh, which has a hole where the building stands. No solid changed,
                           // so the stale message is absent.
                           MarkerNamed(town, "AllySpawn01")["position"] = {-22, 0, -22};
                         },
                         {"town.json: marker AllySpawn01 is off the navigation mesh"}},
        BrokenLayoutCase{"APointWalledIn",
                         [](Json& town) { WallIn(town, 0, 30); },
                         {kStale, "town.json: marker TaxiPickup1 cannot be reached on foot from PlayerSpawn"}},
        BrokenLayoutCase{"AMissingTaxiRoute",
                         [](Json& town) { town["taxiRoutes"].erase(5); },
                         {"town.json: no taxi route 6, which the driver missions use"}},
        BrokenLayoutCase{
            "ATaxiRouteGivenTwice",
            [](Json& town) { town["taxiRoutes"][5]["id"] = 5; },
            {"town.json: taxi route 5 is given twice", "town.json: no taxi route 6, which the driver missions use"}},
        BrokenLayoutCase{"TooFewSpectatorsForTheMissions",
                         [](Json& town) {
                           Json& spectators = town["danceStages"][1]["spectators"];
                           // Leaves the first five, one fewer than the six needed. The shipped
                           // list must have at least five for begin() + 5 to be valid.
                           spectators.erase(spectators.begin() + 5, spectators.end());
                         },
                         {"town.json: dance stage Club spectators has 5; at least 6 are needed"}},
        BrokenLayoutCase{"TooFewRoutesForTheRobbers",
                         [](Json& town) { town["policePlaces"][1]["routes"].erase(4); },
                         {"town.json: police place GloceryStore routes has 4; at least 5 are needed"}},
        BrokenLayoutCase{"AHouseWithoutAPlot",
                         [](Json& town) { town["housePlots"].erase(1); },
                         {"town.json: house House2 of houses.json has no plot"}},
        BrokenLayoutCase{
            "AnUnknownLayer",
            [](Json& town) { town["solids"][1]["layer"] = "Lava"; },
            {kStale, "town.json: solid BorderWallNorth names the layer \"Lava\", which the layers do not have"}},
        BrokenLayoutCase{"AnUnknownTag",
                         [](Json& town) { MarkerNamed(town, "CashierCounter")["tag"] = "till"; },
                         {"town.json: marker CashierCounter has the tag \"till\", which the tags do not have"}},
        BrokenLayoutCase{"AFieldOfTheWrongKind",
                         [](Json& town) { town["markers"][0]["position"] = "here"; },
                         {"town.json: markers[0].position must be three numbers"}},
        BrokenLayoutCase{"AFlatBuilding",
                         [](Json& town) { town["solids"][5]["size"][1] = 0; },
                         {kStale, "town.json: Office1 must have a size above 0 and a finite place"}},
        BrokenLayoutCase{"ALayerIndexOutOfRange",
                         [](Json& town) { town["layers"][9]["index"] = 1e30; },
                         {"town.json: layers[9].index must be a whole number from 0 to 31",
                          // once for each pair that names it
                          "town.json: ignoredLayerPairs names the layer \"Pet\", which the layers do not have",
                          "town.json: ignoredLayerPairs names the layer \"Pet\", which the layers do not have"}},
        BrokenLayoutCase{"ALayerPairOfOneLayer",
                         [](Json& town) { town["ignoredLayerPairs"][0].erase(1); },
                         {"town.json: ignoredLayerPairs[0] must be two layer names"}},
        BrokenLayoutCase{
            "AnElementThatIsNoObject",
            [](Json& town) { town["housePlots"][1] = 2; },
            {"town.json: housePlots[1] must be an object", "town.json: house House2 of houses.json has no plot"}},
        BrokenLayoutCase{
            "ABuildingMovedSinceTheBake", [](Json& town) { town["solids"][5]["position"][0] = -23; }, {kStale}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
