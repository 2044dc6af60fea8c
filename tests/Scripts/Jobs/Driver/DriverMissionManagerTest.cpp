/*
 * Plays taxi rides in the fully loaded town and checks boarding, drop-off, time running out,
 * cancelling, changing cars and missing parts. A ride starts with the driver job event; the tests
 * then seat the player, raise the pickup and destination triggers themselves and run frames while
 * the customer walks. The ride's state is read from the mission manager, and payment is counted
 * from the completion event. Tests that need a changed pool, profile or route do so before picking
 * the job, because picking it starts a ride.
 */
#include <gtest/gtest.h>

#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Event/OnPlayerEnteredTrigger.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/Inventory/CarShopItem.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/services/AdMediation.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/SceneCatalog.h"
#include "support/EngineFixture.h"
#include "support/TownStart.h"

namespace driver_test {
namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

// Counts the rides paid.
class PayCounter {
 public:
  // Listens for as long as the counter lives. The event manager is a singleton that outlasts the
  // test, so the destructor must take the listener off again.
  PayCounter() { EventManager::Instance().AddListener(this, &PayCounter::OnPaid); }
  ~PayCounter() { EventManager::Instance().RemoveListener(this, &PayCounter::OnPaid); }
  void OnPaid(const JobCompletionEvent& /*e*/) { ++paid; }
  int paid = 0;
};

// The whole town, the taxi job not picked yet.
class TaxiTownTest : public enginetest::EngineTest {
 protected:
  // The order matters: the settings store and the scene list are in place before the first scene
  // loads, and the controller and player are looked up only after the town has been reached.
  TaxiTownTest() {
    engine.System<engine::AdMediation>().SetSdkKey("taxi-test-key");
    engine::SettingsStore::SetCurrent(&store);
    SceneCatalog::RegisterAll(engine);
    engine.LoadSceneNow(SceneCatalog::kLoadingScene);
    enginetest::ReachTheTown(engine, [this] { Frame(); });
    Frames(10);  // the avatar set up
    taxi = GameController::Instance()->driverMissonManager.Get();
    player = GameController::Instance()->player.Get();
  }
  // The store is a member of the fixture, so the global pointer to it is cleared here, before the
  // member is destroyed.
  ~TaxiTownTest() override { engine::SettingsStore::SetCurrent(nullptr); }

  void PickTheTaxiJob() {
    EventManager::Instance().Raise(JobEvent(JobType::Driver));
    Frame();
  }

  // The avatar gets into the ride's car through the HUD, as the car button does.
  void SitInTheRidesCar() {
    Car* car = taxi->currentSpawnedCar.Get();
    // The car is set in two places, on the player and as a controller on playerCar. EnterCar takes
    // no car argument, so both have to be set before the call.
    player->currentCar = car;
    player->playerCar->currentCar = car->carController;
    UIManager::Hud()->EnterCar();
    Frame();
  }
  // As if driven there: the drop-off walk is then a short one.
  void MoveTheCarToTheDestination() {
    taxi->currentSpawnedCar->transform()->SetPosition(taxi->currentRoutePair.destinationPoint->transform()->position());
    Frame();
  }
  // Stands in for walking or driving into a trigger; the avatar does not move. Tests check the
  // result straight after the call, without a frame between, so they rely on the listeners having
  // run by then.
  static void Reach(MissionTriggerType type) {
    OnPlayerEnteredTrigger event;
    event.MissionTriggerType = type;
    EventManager::Instance().Raise(event);
  }
  BotCustomer* Customer() const { return taxi->activeCustomer.Get(); }
  // A customer in the car still exists but its object is inactive. This differs from
  // isCustomerBoarded, which is already true while the customer is walking to the car.
  bool CustomerInCar() const { return Customer() && !Customer()->gameObject()->activeSelf(); }
  bool MarkerShown(const char* name) { return world().Find(name) != nullptr; }

  engine::MemorySettingsStore store;
  DriverMissionManager* taxi = nullptr;
  Player* player = nullptr;
  PayCounter pay;
};

// The same town with the taxi job picked: a ride runs, its car spawned beside the avatar.
class DriverMissionManagerTest : public TaxiTownTest {
 protected:
  // The job is picked after the base constructor has reached the town, so each test body starts
  // with a ride requested and one frame run.
  DriverMissionManagerTest() { PickTheTaxiJob(); }
};

TEST_F(DriverMissionManagerTest, TheDestinationCountsOnlyOnceTheCustomerSitsInTheCar) {
  ASSERT_TRUE(taxi->isMissionActive);
  SitInTheRidesCar();
  Reach(MissionTriggerType::Destination);
  EXPECT_FALSE(taxi->isCompletingMission) << "before the pickup";
  Reach(MissionTriggerType::Pickup);  // the customer walks from the pickup to the car, some way off
  ASSERT_TRUE(taxi->isCustomerBoarded);
  Frames(30);
  ASSERT_FALSE(CustomerInCar());
  Reach(MissionTriggerType::Destination);
  EXPECT_FALSE(taxi->isCompletingMission) << "while the customer still walks to the car";
  // Bounded at 3600 frames, so a customer who never arrives fails the assertion below instead of
  // hanging the test.
  for (int i = 0; i < 60 * 60 && !CustomerInCar(); ++i) Frame();
  ASSERT_TRUE(CustomerInCar());
  EXPECT_TRUE(MarkerShown(DriverMissionManager::kDestinationMarker));
  // The target changes to the destination only now, with the customer seated.
  EXPECT_EQ(taxi->CurrentTarget(), taxi->currentRoutePair.destinationPoint->transform());
  Reach(MissionTriggerType::Pickup);
  EXPECT_FALSE(taxi->isCompletingMission) << "a second pickup is nothing";
  Reach(MissionTriggerType::Destination);
  EXPECT_TRUE(taxi->isCompletingMission);
  EXPECT_TRUE(Customer()->gameObject()->activeSelf()) << "the customer got out to walk to the destination";
}

TEST_F(DriverMissionManagerTest, TimeRunningOutDuringTheDropOffFailsWithoutPayAndRemovesTheCustomer) {
  SitInTheRidesCar();
  Reach(MissionTriggerType::Pickup);
  for (int i = 0; i < 60 * 60 && !CustomerInCar(); ++i) Frame();
  Reach(MissionTriggerType::Destination);
  ASSERT_TRUE(taxi->isCompletingMission);
  // Less than one frame of 1/60 second, so the clock runs out in the frames that follow, while the
  // customer is still walking to the destination.
  taxi->missionTimer = 0.01f;
  Frames(2);
  EXPECT_FALSE(taxi->isMissionActive);
  EXPECT_EQ(Customer(), nullptr);
  // Ten seconds in which a drop-off that had not been stopped could finish and pay.
  Frames(60 * 10);
  EXPECT_EQ(pay.paid, 0) << "the stopped drop-off never completes";
  EXPECT_FALSE(MarkerShown(DriverMissionManager::kDestinationMarker));
  // Together with the 600 frames above this makes 3900, about 65 seconds, which is past the
  // longest wait of 60.
  Frames(60 * 55);
  EXPECT_TRUE(taxi->isMissionActive) << "the next ride comes 30 to 60 seconds later";
}

TEST_F(DriverMissionManagerTest, ACancelWhileTheCustomerWalksGetsThePlayerOutAndStopsTheBoarding) {
  SitInTheRidesCar();
  // Kept before the cancel, so the car can still be examined once the ride is over.
  Car* car = taxi->currentSpawnedCar.Get();
  Reach(MissionTriggerType::Pickup);
  Frames(30);
  ASSERT_FALSE(CustomerInCar());
  // Choosing another job is what cancels the taxi job; the test calls no cancel method.
  EventManager::Instance().Raise(JobEvent(JobType::Police));
  Frame();
  EXPECT_FALSE(taxi->isDriverJobActive);
  EXPECT_EQ(Customer(), nullptr);
  EXPECT_TRUE(player->gameObject()->activeSelf()) << "out of the car before it goes";
  EXPECT_FALSE(car->gameObject()->activeSelf()) << "back in its pool";
  EXPECT_EQ(player->currentCar.Get(), nullptr);
  EXPECT_EQ(player->playerCar->currentCar.Get(), nullptr);
  // Gives a boarding walk that had survived the cancel time to reach its end, where it would show
  // the destination marker.
  Frames(60 * 30);
  EXPECT_FALSE(MarkerShown(DriverMissionManager::kDestinationMarker));
  EXPECT_FALSE(taxi->isMissionActive);
}

TEST_F(DriverMissionManagerTest, ARideStartedOnFootNeverLeavesThePlayerHoldingAPooledCar) {
  Car* first = taxi->currentSpawnedCar.Get();
  // Only the references are set and EnterCar is not called, so the player is near the car but on
  // foot. Failing the ride sends that car away, and the references must not outlive it into the
  // next ride.
  player->currentCar = first;  // standing in its zone, not in it
  player->playerCar->currentCar = first->carController;
  taxi->missionTimer = 0.01f;
  Frames(2);
  ASSERT_FALSE(taxi->isMissionActive);
  // The wait lasts 30 to 60 seconds, so 61 seconds' worth of frames covers the longest one.
  for (int i = 0; i < 60 * 61 && !taxi->isMissionActive; ++i) Frame();
  ASSERT_TRUE(taxi->isMissionActive);
  EXPECT_NE(player->currentCar.Get(), first);
  EXPECT_EQ(player->playerCar->currentCar.Get(), nullptr);
  EXPECT_TRUE(taxi->currentSpawnedCar->gameObject()->activeSelf());
}

TEST_F(DriverMissionManagerTest, ACarEquippedDuringTheRideBecomesTheRidesCarAndTheOldOneGoes) {
  SitInTheRidesCar();
  Car* old = taxi->currentSpawnedCar.Get();
  Reach(MissionTriggerType::Pickup);
  for (int i = 0; i < 60 * 60 && !CustomerInCar(); ++i) Frame();
  // A shop tile made by hand stands in for the shop screen; OnEquip on it is enough to change the
  // car in the middle of a ride.
  auto* tile = world().CreateObject("ShopCar_Car3_Test")->AddComponent<CarShopItem>();
  tile->carType = Cars::Car3;
  tile->OnEquip();
  Frame();
  Car* fresh = taxi->currentSpawnedCar.Get();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->carType, Cars::Car3);
  EXPECT_EQ(player->currentCar.Get(), fresh);
  EXPECT_EQ(player->playerCar->currentCar.Get(), fresh->carController.Get());
  EXPECT_FALSE(old->gameObject()->activeSelf()) << "the old car went back, the player out of it first";
  EXPECT_TRUE(player->gameObject()->activeSelf());
  // The ride goes on with the new car instead of starting over: the customer had boarded, so the
  // target is still the destination.
  EXPECT_EQ(taxi->CurrentTarget(), taxi->currentRoutePair.destinationPoint->transform());
}

// The player's own car, and maybe the fallback car too, gone from the pool.
struct MissingCarCase {
  const char* name;
  bool fallbackMissing;
  std::vector<std::string> warnings;
};

class TaxiMissingCarTest : public TaxiTownTest, public ::testing::WithParamInterface<MissingCarCase> {};

// The ride asks for the player's own car first and then for the fallback. With only Car3 missing
// it logs one warning and takes a Car1; with both missing it logs a second warning, and neither a
// ride nor a car exists.
TEST_P(TaxiMissingCarTest, TheRideTakesTheFallbackCarOrDoesNotStart) {
  GameManager* game = GameManager::Instance();
  PlayerProfile& profile = *game->PlayerProfile;
  // The profile is set to Car3 and Car3's pool slot is emptied before the job is picked, since the
  // car is chosen as the ride starts.
  profile.Cars[static_cast<std::size_t>(Cars::Car3)] = 1;
  profile.CarType = Cars::Car3;
  ObjectPool& pool = *game->Pool;
  pool.Cars[static_cast<std::size_t>(Cars::Car3)] = nullptr;
  if (GetParam().fallbackMissing) pool.Cars[static_cast<std::size_t>(DriverMissionManager::kFallbackCar)] = nullptr;
  log.Clear();
  PickTheTaxiJob();
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), GetParam().warnings);
  EXPECT_EQ(taxi->isMissionActive, !GetParam().fallbackMissing);
  Car* car = taxi->currentSpawnedCar.Get();
  if (GetParam().fallbackMissing) {
    EXPECT_EQ(car, nullptr);
    EXPECT_FALSE(UIManager::Hud()->MissionHolder->activeSelf()) << "no ride, no mission box";
  } else {
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->carType, DriverMissionManager::kFallbackCar);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Pool, TaxiMissingCarTest,
    ::testing::Values(MissingCarCase{"ThePlayersCarOnly",
                                     false,
                                     {"DriverMissionManager: no Car3 in the pool; the ride takes a Car1"}},
                      MissingCarCase{"TheFallbackToo",
                                     true,
                                     {"DriverMissionManager: no Car3 in the pool; the ride takes a Car1",
                                      "DriverMissionManager: no Car1 in the pool; no ride starts"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A customer placed off the mesh cannot walk to the car: it gets in at once, and the ride still pays.
TEST_F(TaxiTownTest, ACustomerOffTheNavigationMeshRidesAtOnceAndTheRidePays) {
  // Every route is changed, as the test does not control which one the ride will take. 50 units
  // up, the customer has no mesh beneath it.
  for (const RoutePair& route : taxi->driverController->RoutePairs)
    route.pickupPoint->transform()->SetPosition(route.pickupPoint->transform()->position() +
                                                engine::Vector3{0.0f, 50.0f, 0.0f});
  log.Clear();
  PickTheTaxiJob();
  ASSERT_TRUE(taxi->isMissionActive);
  // The error is logged once, when the ride starts, and does not keep the ride from running.
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"BotCustomer is not on NavMesh!"});
  SitInTheRidesCar();
  Reach(MissionTriggerType::Pickup);
  // Two frames are enough here, while a customer who walks needs the long loop used in the other
  // tests.
  Frames(2);
  ASSERT_TRUE(CustomerInCar());
  MoveTheCarToTheDestination();
  Reach(MissionTriggerType::Destination);
  for (int i = 0; i < 60 * 60 && pay.paid == 0; ++i) Frame();
  EXPECT_EQ(pay.paid, 1);
  EXPECT_FALSE(taxi->isMissionActive);
}

// A customer template without its animator, clothes or name label still rides; it is said once, not every ride.
TEST_F(TaxiTownTest, ACustomerWithoutItsPartsRidesAndIsWarnedAboutOnce) {
  // The parts are taken from the pool's customer before the job is picked, so the first ride
  // already has to manage without them.
  BotCustomer& customer = *GameManager::Instance()->Pool->BotCustomer;
  customer.Animator = nullptr;
  customer.outfit = nullptr;
  customer.botName = nullptr;
  log.Clear();
  PickTheTaxiJob();
  SitInTheRidesCar();
  Reach(MissionTriggerType::Pickup);
  for (int i = 0; i < 60 * 60 && !CustomerInCar(); ++i) Frame();
  ASSERT_TRUE(CustomerInCar());
  MoveTheCarToTheDestination();
  Reach(MissionTriggerType::Destination);
  for (int i = 0; i < 60 * 60 && pay.paid == 0; ++i) Frame();
  EXPECT_EQ(pay.paid, 1);
  // A second ride is needed to show that the warning is not repeated; after the first ride alone
  // the count would be 1 in either case.
  for (int i = 0; i < 60 * 61 && !taxi->isMissionActive; ++i) Frame();
  ASSERT_TRUE(taxi->isMissionActive) << "the next ride, with the same pooled customer";
  const std::string said = ": no animator, outfit, name label; it rides without them";
  int times = 0;
  // The object's name stands between the fixed start and the fixed ending, so both ends are
  // matched instead of the whole text. The comparison is a bool and adds 1 for each match.
  for (const std::string& text : log.Texts(engine::LogLevel::Warning))
    times += text.rfind("BotCustomer ", 0) == 0 && text.ends_with(said);
  // On failure the message prints all the warnings, which shows whether the text changed or the
  // warning was repeated.
  EXPECT_EQ(times, 1) << ::testing::PrintToString(log.Texts(engine::LogLevel::Warning));
}

}  // namespace
}  // namespace driver_test
