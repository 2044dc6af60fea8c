#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/TownRun.h"

namespace {

using CarRunTest = enginetest::TownRun;

double Across(const nlohmann::json& position, double x, double z) {
  return std::hypot(position[0].get<double>() - x, position[2].get<double>() - z);
}

// A returning player with gold buys a car in the inventory, which wears it at once: it stands at the car spot
// beside the avatar, who walks to its door, gets in with the car button, drives off and gets out.
TEST_F(CarRunTest, ACarBoughtInTheShopIsThePlayersToWalkToDriveAndLeave) {
  Seed({{"Gold", 5000}, {"HasSelectedAvatar", 1}, {"NoAds", 1}});
  ASSERT_EQ(Play("0 wait scene index=1 within 10\n"
                 "+1 tap BtnInventory\n"
                 "+0 wait screen name=InventoryShopPanel shown=true within 5\n"
                 "+0.5 tap TabCar\n"
                 "+0.3 tap ShopCar_Car3\n"
                 "+0.5 tap BtnCloseInventory\n"
                 "+0 wait screen name=InventoryShopPanel shown=false within 5\n"
                 "+0.5 probe Car_Car3\n"
                 "+0 walk-to Car_Car3Door within 20\n"
                 "+0.5 tap CarBtn\n"
                 "+0.5 probe CarControls\n"
                 "+0 press BtnThrottle\n"
                 "+3 release BtnThrottle\n"
                 "+2 tap CarBtn\n"
                 "+0.5 probe Player\n"
                 "+0 probe Car_Car3\n"
                 "+0 probe CarControls\n"
                 "+0.5 quit\n",
                 1),
            0)
      << Stderr();
  const std::vector<nlohmann::json> trace = Trace();
  const std::vector<nlohmann::json> car = Probes(trace, "Car_Car3");
  const std::vector<nlohmann::json> controls = Probes(trace, "CarControls");
  const std::vector<nlohmann::json> avatar = Probes(trace, "Player");
  ASSERT_EQ(car.size(), 2u);
  ASSERT_EQ(controls.size(), 2u);
  ASSERT_EQ(avatar.size(), 1u);
  EXPECT_TRUE(car[0]["active"].get<bool>());
  EXPECT_TRUE(controls[0]["active"].get<bool>()) << "the driving overlay shows once in";
  const double driven = Across(car[1]["position"], car[0]["position"][0], car[0]["position"][2]);
  EXPECT_GT(driven, 5.0) << "three seconds of throttle move the car";
  EXPECT_TRUE(avatar[0]["active"].get<bool>());
  EXPECT_LT(Across(avatar[0]["position"], car[1]["position"][0], car[1]["position"][2]), 3.0)
      << "the avatar got out beside the car";
  EXPECT_FALSE(controls[1]["active"].get<bool>());
  std::vector<std::string> selected;
  int taken = 0;
  for (const nlohmann::json& record : trace) {
    if (record["kind"] == "event" && record["name"] == "SelectCarEvent") selected.push_back(record["carType"]);
    if (record["kind"] == "pool" && record["template"] == "Car_Car3" && record["action"] == "take") ++taken;
  }
  EXPECT_EQ(selected, std::vector<std::string>{"Car3"});
  EXPECT_EQ(taken, 1);
  engine::SqliteSettingsStore store = Store();
  EXPECT_EQ(store.GetInt("car_type", -1), 2) << "Car3 is the stored car";
  EXPECT_EQ(store.GetInt("Gold", -1), 5000 - 2000);
}

// The taxi's car, at the car spot by the start, driven to the pickup north of the street beyond the end of the
// shop's back wall: the walkers' path passes the wall's end closer than a car's side, so a car led along it
// drives into the wall and stays there, pressing on.
TEST_F(CarRunTest, ACarIsDrivenRoundTheEndOfAWallToThePickupBeyondIt) {
  ASSERT_EQ(Play(std::string(enginetest::kChooseAvatar) + "2 tap BtnJobs\n"
                                                          "+0 wait screen name=JobPanel shown=true within 5\n"
                                                          "+0.5 tap JobItem_Driver\n"
                                                          "+0 wait event name=JobEvent type=Driver within 5\n"
                                                          "+0.5 tap BtnCloseJobPanel\n"
                                                          "+0 wait screen name=JobPanel shown=false within 5\n"
                                                          "+0.5 joystick -1 0\n"
                                                          "+0.4 joystick 0 0\n"
                                                          "+0.5 tap CarBtn\n"
                                                          "+0.5 drive-to TaxiPickup2 within 40\n"
                                                          "+0 probe Car_Car1\n"
                                                          "+0 quit\n",
                 1),
            0)
      << Stderr();
  const std::vector<nlohmann::json> car = Probes(Trace(), "Car_Car1");
  ASSERT_EQ(car.size(), 1u);
  EXPECT_LT(Across(car[0]["position"], 44.0, 10.0), 3.0);
}

}  // namespace
