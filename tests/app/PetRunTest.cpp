#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/SqliteSettingsStore.h"
#include "support/TownRun.h"

namespace {

using Point = std::vector<double>;

// A pet bought in the inventory by a returning player with gold, then the avatar
// walked north with the stick and left standing, the avatar and the pet probed
// once a second.
class PetRunTest : public enginetest::TownRun {
 protected:
  static constexpr int kWalkSeconds = 3;
  static constexpr int kStandSeconds = 16;

  PetRunTest() { Seed({{"Gold", 5000}, {"HasSelectedAvatar", 1}}); }

  int Run() {
    std::string script =
        "0 wait scene index=1 within 10\n+1 tap BtnInventory\n"
        "+0 wait screen name=InventoryShopPanel shown=true within 5\n+0.5 tap TabPet\n+0.3 tap ShopPet_FlamingCrogi\n"
        "+0.5 tap BtnCloseInventory\n+0.5 joystick 0 1\n+0 probe Player\n+0 probe Pet_FlamingCrogi\n";
    for (int second = 1; second <= kWalkSeconds + kStandSeconds; ++second) {
      script += "+1 probe Player\n+0 probe Pet_FlamingCrogi\n";
      if (second == kWalkSeconds) script += "+0 joystick 0 0\n";
    }
    script += "+0 quit\n";
    return Play(script, 1, "", "", 90);
  }
  static double Flat(const Point& a, const Point& b) { return std::hypot(a[0] - b[0], a[2] - b[2]); }
};

TEST_F(PetRunTest, ABoughtPetFollowsTheWalkingAvatarAndWandersRoundItWhenItStops) {
  ASSERT_EQ(Run(), 0) << Stderr();
  std::vector<Point> avatar, pet;
  std::vector<std::string> reports;
  for (const auto& record : Trace()) {
    if (record["kind"] == "probe" && record["name"] == "Player") avatar.push_back(record["position"]);
    if (record["kind"] == "probe" && record["name"] == "Pet_FlamingCrogi") {
      EXPECT_TRUE(record["active"].get<bool>());
      pet.push_back(record["position"]);
    }
    if (record["kind"] == "analytics" && record.contains("name") &&
        record["name"].get<std::string>().find("pet") != std::string::npos)
      reports.push_back(record["name"]);
  }
  EXPECT_EQ(reports, (std::vector<std::string>{"equip_pet", "buy_pet_dolla"}));
  ASSERT_EQ(avatar.size(), static_cast<std::size_t>(kWalkSeconds + kStandSeconds + 1));
  ASSERT_EQ(pet.size(), avatar.size());

  // On the walk it runs north after the avatar, 1.5 m/s to the avatar's 5.5, so it falls behind; a townsperson
  // in its way may hold it up for a moment.
  for (int second = 1; second <= kWalkSeconds; ++second) {
    SCOPED_TRACE("walking, second " + std::to_string(second));
    EXPECT_GT(pet[second][2], pet[second - 1][2]);
    EXPECT_LT(pet[second][2], avatar[second][2]);
  }
  EXPECT_GT(pet[kWalkSeconds][2] - pet[0][2], 0.8 * kWalkSeconds);
  // Standing, the avatar stays put (a townsperson walking up may nudge it); the pet catches up, then goes on
  // from point to point round it.
  const Point& stood = avatar.back();
  EXPECT_LT(Flat(avatar[kWalkSeconds + 1], stood), 0.5);
  int near = 0, moves = 0;
  for (std::size_t second = kWalkSeconds + 10; second < pet.size(); ++second) {
    if (Flat(pet[second], stood) < 3.5) ++near;
    if (Flat(pet[second], pet[second - 1]) > 0.3) ++moves;
  }
  EXPECT_EQ(near, kStandSeconds - 9) << "within reach of its wander points";
  EXPECT_GE(moves, 2) << "it wanders";

  engine::SqliteSettingsStore store = Store();
  EXPECT_EQ(store.GetInt("Gold"), 2000);
  EXPECT_EQ(store.GetInt("pet_type"), 2);
  EXPECT_EQ(store.GetInt("id_p"), 2);
}

}  // namespace
