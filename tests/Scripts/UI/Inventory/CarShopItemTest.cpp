/*
 * Equips car tiles in the whole town, started from the loading scene on a fresh in-memory store,
 * and follows the results through the player, the pool, the HUD, the log and the store. A
 * successful equip puts a pooled car at the player's car spot, returns the car held before, raises
 * an event and stores the choice; a failed one stores the choice alone. The last test calls the
 * spawner directly, for a pool that hands out a car of another kind. A frame is run wherever a
 * result takes effect later than the call.
 */
#include "Scripts/UI/Inventory/CarShopItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Car/Car.h"
#include "Scripts/Car/PlayerCarSpawner.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/Event/SelectCarEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/services/AdMediation.h"
#include "engine/store/MemorySettingsStore.h"
#include "jobs/board/JobManager.h"
#include "scenes/SceneCatalog.h"
#include "support/EngineFixture.h"
#include "support/TownStart.h"

namespace car_shop_test {
namespace {

using engine::Vector3;
using ZorvGame::Core::Runtime::EventManager::EventManager;

// The cars each SelectCarEvent named.
class EquipRecord {
 public:
  EquipRecord() { EventManager::Instance().AddListener(this, &EquipRecord::OnSelect); }
  // The event manager is a shared instance that outlives this record, so the listener has to come
  // off before the record is gone.
  ~EquipRecord() { EventManager::Instance().RemoveListener(this, &EquipRecord::OnSelect); }
  void OnSelect(const SelectCarEvent& e) { cars.push_back(e.carType); }
  std::vector<Cars> cars;
};

// The whole town, a car tile of its own for each kind a test equips.
class CarShopItemTest : public enginetest::EngineTest {
 protected:
  CarShopItemTest() {
    engine.System<engine::AdMediation>().SetSdkKey("car-shop-test-key");
    // The store becomes current before any scene loads, so that the game starts on it and not on
    // settings from elsewhere.
    engine::SettingsStore::SetCurrent(&store);
    SceneCatalog::RegisterAll(engine);
    engine.LoadSceneNow(SceneCatalog::kLoadingScene);
    enginetest::ReachTheTown(engine, [this] { Frame(); });
    Frames(10);  // the avatar set up
    // These objects belong to the town, so the pointers can be taken only once it has been
    // reached.
    controller = GameController::Instance();
    player = controller->player.Get();
    pool = GameManager::Instance()->Pool.Get();
    hud = UIManager::Hud();
  }
  // The store is a member of the fixture, so it is unhooked here, before it is destroyed.
  ~CarShopItemTest() override { engine::SettingsStore::SetCurrent(nullptr); }

  // The tile starts out with another type or none chosen, so its type has to be set before OnEquip
  // is called.
  CarShopItem* Tile(Cars type) {
    auto* tile = world().CreateObject("ShopCar_Test_" + EnumName(type))->AddComponent<CarShopItem>();
    tile->carType = type;
    return tile;
  }
  Car* Equip(Cars type) {
    Tile(type)->OnEquip();
    // After a failed equip this is still the car held before, so a result that is not null does
    // not by itself prove that a new car came.
    return player->currentCar.Get();
  }
  // Read anew at each call, because the spot depends on where the avatar stands at that moment.
  Vector3 CarSpot() const { return player->CarSpawnPos->transform()->position(); }
  bool CarButtonShown() const { return hud->CarBtn->activeSelf(); }
  // A null car counts as inactive, and so does a car under an inactive parent.
  static bool Active(const Car* car) { return car && car->gameObject()->activeInHierarchy(); }
  std::size_t ActiveCars() {
    std::size_t count = 0;
    // Active gives true or false, which adds 1 or 0 to the count. The whole world is searched, not
    // just the player's car.
    for (const Car* car : world().FindAll<Car>()) count += Active(car);
    return count;
  }
  // The avatar gets into its car through the HUD, as the car button does.
  void SitIn(Car& car) {
    // The player and its car component each keep a reference of their own, and both have to name
    // the same car before the HUD lets the avatar in.
    player->currentCar = &car;
    player->playerCar->currentCar = car.carController;
    hud->EnterCar();
    Frame();
    // A failed ASSERT ends this helper and not the test that called it, which would carry on with
    // the avatar still outside.
    ASSERT_TRUE(car.isJoin);
  }

  engine::MemorySettingsStore store;
  GameController* controller = nullptr;
  Player* player = nullptr;
  ObjectPool* pool = nullptr;
  InGamePanel* hud = nullptr;
  EquipRecord equipped;
};

TEST_F(CarShopItemTest, ACarEquippedStandsAtTheCarSpotAsThePlayersCarAndTheOneBeforeGoesBack) {
  Car* first = Equip(Cars::Car2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->carType, Cars::Car2);
  EXPECT_EQ(first->gameObject()->Name(), "Car_Car2");
  EXPECT_LT(Vector3::Distance(first->transform()->position(), CarSpot()), 0.01f);
  EXPECT_LT(engine::Quaternion::Angle(first->transform()->rotation(), player->CarSpawnPos->transform()->rotation()),
            0.1f);
  // The player's car component has to follow the new car too, or driving would still act on the
  // old one.
  EXPECT_EQ(player->playerCar->currentCar.Get(), first->carController.Get());
  EXPECT_TRUE(first->outline->enabled());
  Frame();
  Car* second = Equip(Cars::Car3);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_FALSE(Active(first)) << "the car in hand went back to its pool";
  EXPECT_TRUE(Active(second));
  EXPECT_EQ(player->playerCar->currentCar.Get(), second->carController.Get());
  // One event for each equip, in the order of the equips.
  EXPECT_EQ(equipped.cars, (std::vector<Cars>{Cars::Car2, Cars::Car3}));
  EXPECT_EQ(store.GetInt(PlayerPrefParamater::CAR_TYPE, -1), static_cast<int>(Cars::Car3));
  EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty())
      << ::testing::PrintToString(log.Texts(engine::LogLevel::Warning));
}

TEST_F(CarShopItemTest, ACarEquippedWhileThePlayerSitsInTheOldOneGetsThePlayerOutFirst) {
  Car* old = Equip(Cars::Car2);
  ASSERT_NE(old, nullptr);
  SitIn(*old);
  // Sitting in the car switches the avatar off, so finding it active again after the next equip
  // shows that it got out.
  ASSERT_FALSE(player->gameObject()->activeSelf());
  Car* fresh = Equip(Cars::Car4);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(player->gameObject()->activeSelf()) << "out of the car before it went";
  EXPECT_FALSE(old->isJoin);
  EXPECT_FALSE(Active(old));
  // The avatar is not carried over into the new car but stands next to it.
  EXPECT_FALSE(fresh->isJoin);
  EXPECT_LT(Vector3::Distance(fresh->transform()->position(), CarSpot()), 0.01f) << "beside where the avatar got out";
}

// The button shows for the taxi job, and otherwise when the new car stands within the threshold, which included.
TEST_F(CarShopItemTest, TheCarButtonShowsDuringTheTaxiJobOrWithinTheThreshold) {
  DriverMissionManager& taxi = *controller->driverMissonManager;
  // Measured from the real positions, so that the first row can put the threshold exactly on the
  // distance and the second just 0.01 below it.
  const float apart = Vector3::Distance(player->transform()->position(), CarSpot());
  struct Case {
    const char* name;
    bool taxiJob;
    float threshold;
    bool shown;
  };
  // The taxi row comes last because its job, once raised, is not ended inside the loop and would
  // show the button in any row after it.
  const std::vector<Case> cases = {
      {"AtTheThresholdShows", false, apart, true},
      {"JustBeyondItHides", false, apart - 0.01f, false},
      {"TheTaxiJobShowsItFromAfar", true, apart - 0.01f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.taxiJob) {
      EventManager::Instance().Raise(JobEvent(JobType::Driver));
      Frame();
    }
    taxi.CarButtonDistanceThreshold = c.threshold;
    // The button starts in the opposite state, so the check passes only if equipping the car
    // changed it.
    hud->CarBtn->SetActive(!c.shown);
    ASSERT_NE(Equip(Cars::Car5), nullptr);
    EXPECT_EQ(CarButtonShown(), c.shown);
  }
}

// Off the taxi job, the new car's guide line leads to the current job's target, or stays hidden without one.
TEST_F(CarShopItemTest, TheNewCarsGuideLineLeadsToTheCurrentJobsTarget) {
  JobManager& jobs = *controller->jobManager;
  engine::GameObject* target = world().CreateObject("TestTarget");
  target->transform()->SetPosition({20, 0, 20});
  // The job is registered with a callback that does nothing and one that gives the target's
  // transform, which is where the guide line gets its destination.
  jobs.AddJob(JobType::Cashier, *target, {[](JobType) {}, [target] { return target->transform(); }});
  Car* idle = Equip(Cars::Car2);
  ASSERT_NE(idle, nullptr);
  Frame();
  EXPECT_FALSE(idle->scrollArrow->gameObject()->activeSelf()) << "no job, no line";
  // The job is made current directly, after the first car was equipped without one; the second car
  // then shows what changes.
  jobs.currentJob = JobType::Cashier;
  Car* working = Equip(Cars::Car3);
  ASSERT_NE(working, nullptr);
  Frame();  // a car fresh from its template starts its line now
  EXPECT_TRUE(working->scrollArrow->gameObject()->activeSelf());
  EXPECT_EQ(working->scrollArrow->target.Get(), target->transform());
}

// One way for an equip to fail, with the exact log lines it must leave behind.
struct EquipFailure {
  const char* name;
  bool withoutPlayer;
  Cars type;
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
};

class CarShopItemFailureTest : public CarShopItemTest, public ::testing::WithParamInterface<EquipFailure> {};

// Nothing is spawned and the car in hand stays; only the choice is stored.
TEST_P(CarShopItemFailureTest, NothingIsSpawnedAndItIsSaid) {
  Car* inHand = Equip(Cars::Car2);
  ASSERT_NE(inHand, nullptr);
  // The template is removed in both cases but matters only to the one that asks for Car14.
  pool->Cars[static_cast<std::size_t>(Cars::Car14)] = nullptr;
  // Only the controller forgets the player; the fixture keeps its own pointer and can still look
  // at the car in hand.
  if (GetParam().withoutPlayer) controller->player = nullptr;
  // The first equip has already raised an event, so the record is emptied to hold what the failing
  // attempt adds. The log is cleared below for the same reason.
  equipped.cars.clear();
  const std::size_t carsOut = ActiveCars();
  log.Clear();
  Tile(GetParam().type)->OnEquip();
  EXPECT_EQ(log.Texts(engine::LogLevel::Error), GetParam().errors);
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning), GetParam().warnings);
  EXPECT_TRUE(equipped.cars.empty());
  EXPECT_EQ(player->currentCar.Get(), inHand);
  EXPECT_TRUE(Active(inHand));
  // An unchanged count shows that no stray car was left standing anywhere in the town.
  EXPECT_EQ(ActiveCars(), carsOut);
  EXPECT_EQ(store.GetInt(PlayerPrefParamater::CAR_TYPE, -1), static_cast<int>(GetParam().type));
}

INSTANTIATE_TEST_SUITE_P(
    Equip, CarShopItemFailureTest,
    ::testing::Values(EquipFailure{"WithoutThePlayer", true, Cars::Car3, {"Player is null in CarShopItem.OnEquip"}, {}},
                      EquipFailure{"WithoutTheTemplate",
                                   false,
                                   Cars::Car14,
                                   {},
                                   {"CarShopItem: no Car14 template in the pool; the car in hand stays"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A car of another kind from the pool goes back; a copy of the asked kind's template stands in, and is destroyed,
// not pooled, when it leaves. Without that template nothing stands in.
TEST_F(CarShopItemTest, ACarOfTheWrongKindIsSwappedForACopyOfTheRightTemplate) {
  struct Case {
    const char* name;
    bool templateThere;
    std::vector<std::string> errors;
  };
  // The row without a template comes last, because the template is not put back once it has been
  // removed.
  const std::vector<Case> cases = {
      {"TheCopyStandsIn", true, {}},
      {"NoTemplateNoCopy", false, {"Fallback instantiation failed for car type: Car6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.templateThere) pool->Cars[static_cast<std::size_t>(Cars::Car6)] = nullptr;
    log.Clear();
    // The wrong car gets a place and a rotation of its own, so that the copy can be checked to
    // stand where it stood.
    Car* wrong = pool->InstantiateCar(Cars::Car5, {5, 0, 5}, engine::Quaternion::Euler(0, 90, 0));
    ASSERT_NE(wrong, nullptr);
    Car* car = PlayerCarSpawner::OfType(*pool, *wrong, Cars::Car6);
    EXPECT_FALSE(Active(wrong)) << "back in its own pool";
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), c.errors);
    if (!c.templateThere) {
      EXPECT_EQ(car, nullptr);
      continue;
    }
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->carType, Cars::Car6);
    EXPECT_EQ(car->gameObject()->Name(), "Car_Car6_Fallback");
    EXPECT_LT(Vector3::Distance(car->transform()->position(), {5, 0, 5}), 0.01f);
    // A handle reads as null once its object is destroyed, where the plain pointer would be left
    // dangling.
    const engine::Handle<Car> copy = car;
    car->ReturnToPool();
    // The destruction has taken effect once this frame has run.
    Frame();
    EXPECT_EQ(copy.Get(), nullptr) << "destroyed, as no pool holds it";
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
  }
}

}  // namespace
}  // namespace car_shop_test
