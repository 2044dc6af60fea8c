// A town frame with the game's own allies walking routes on the navigation mesh, at
// 10, 30 and 60 allies, against the same town with none awake. One town holds the 60;
// a size wakes as many. The sizes take turns, a few frames each, each frame timed alone.
//
// The line compares what one ally adds to the median frame at 60 with what it adds at
// 10 (a ratio near 1 is linear growth); beside it each size's median frame.
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/AIBot/AllyHealth.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/Tables/RawHouseData.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Map/MapController.h"
#include "Scripts/Player/Player.h"
#include "bench/common/PairedRatio.h"
#include "bench/common/TownFixture.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/MapPrefab.h"

namespace {

constexpr int kMostAllies = 60;
// AllyFrame reads its medians by position in this list: 0 is the empty baseline, 1 and 3 are the
// sizes compared. Changing the order changes the ratio, and no size may exceed kMostAllies.
constexpr std::array<int, 4> kSizes{0, 10, 30, 60};
constexpr int kTimedFrames = 15;
constexpr int kRoutes = 30;

// The world, the pool and the allies, kept for the whole benchmark. Call Spawn once before Wake,
// which indexes the list that Spawn fills. The clock is declared before the engine, which is built
// on it.
class AllyTown {
 public:
  AllyTown() {
    engine::SettingsStore::SetCurrent(&store_);
    // Logging is switched off for the whole process, so log output does not weigh on the timed
    // frames; the destructor switches it on again.
    engine::Log::SetEnabled(false);
    engine_.System<engine::NavSystem>().settings().blockingLayers = engine::LayerMask(1 << bench_town::kBuildingLayer);
    engine_.scenes().Register(1, "Town", bench_town::Build);
    engine_.LoadSceneNow(1);
    engine::World& world = engine_.world();
    engine::World::Batch batch(world);
    world.CreateObject("TickManager")->AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
    world.CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
    auto* manager = world.CreateObject("GameManager")->AddComponent<GameManager>();
    manager->Pool = &pool_;
    manager->rawHouseData = &houses_;
    auto* game = world.CreateObject("GameController")->AddComponent<GameController>();
    game->player = world.CreateObject("Player")->AddComponent<Player>();
    map_ = world.CreateObject("MapController")->AddComponent<MapController>();
    const std::vector<engine::Vector3> points = bench_town::StreetPoints();
    for (int r = 0; r < kRoutes; ++r) {
      std::vector<std::string> names;
      // Four points a route, 5 street points apart, with each route starting 13 further on: route
      // 1 takes points 13, 18, 23 and 28, wrapped around at the end of the list. Names such as
      // R1P0 stay unique because the route is built from names.
      for (int k = 0; k < 4; ++k) {
        names.push_back("R" + std::to_string(r) + "P" + std::to_string(k));
        world.CreateObject(names.back())
            ->transform()
            ->SetPosition(points[(static_cast<std::size_t>(r) * 13 + k * 5) % points.size()]);
      }
      map_->routes.emplace_back(MapPrefab::AddRoute(world, "Route" + std::to_string(r), names, *map_->transform()));
    }
    // The parts are wired up on the template before the pool gets it as its only ally prefab.
    engine::GameObject* body = world.CreateTemplate("Ally_Moving");
    auto* prefab = body->AddComponent<Ally>();
    prefab->navAgent = body->AddComponent<engine::NavMeshAgent>();
    prefab->Allyhealth = body->AddComponent<AllyHealth>();
    pool_.allyPrefabs = {prefab};
  }
  ~AllyTown() {
    engine::SettingsStore::SetCurrent(nullptr);
    engine::Log::SetEnabled(true);
  }

  void Spawn() {
    map_->Init();
    const std::vector<engine::Vector3> points = bench_town::StreetPoints();
    for (int i = 0; i < kMostAllies; ++i) {
      // Starting points are 7 apart, so ally 3 stands at point 21, wrapped like the routes. The
      // fixed steps make the layout the same on each run.
      Ally* ally = pool_.InstantiateAlly(AIType::Moving, points[static_cast<std::size_t>(i) * 7 % points.size()]);
      map_->AssignRouteToBot(*ally, map_->FindNearestRoute(ally->transform()->position()));
      ally->SetInfo();
      allies_.push_back(ally);
    }
    // One simulated second passes before anything is timed.
    for (int i = 0; i < 60; ++i) Frame();
  }
  // The first count allies are awake and the others inactive: Wake(10) leaves 0 to 9 running. The
  // five frames that follow are untimed, which keeps the cost of switching out of the measurement.
  void Wake(int count) {
    for (int i = 0; i < kMostAllies; ++i) allies_[static_cast<std::size_t>(i)]->gameObject()->SetActive(i < count);
    for (int i = 0; i < 5; ++i) Frame();
  }
  void Frame() {
    // Game time moves by a fixed sixtieth of a second however long the step really takes, so slow
    // frames do not change what is simulated.
    clock_.Advance(1.0 / 60.0);
    engine_.Step();
  }

 private:
  engine::MemorySettingsStore store_;
  engine::ManualClock clock_;
  engine::Engine engine_{clock_};
  ObjectPool pool_;
  RawHouseData houses_;
  MapController* map_ = nullptr;
  std::vector<Ally*> allies_;
};

// Returns nanoseconds. The median keeps a single slow frame among the 15 from shifting the result.
double MedianFrame(AllyTown& town) {
  std::vector<double> times;
  for (int i = 0; i < kTimedFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    town.Frame();
    times.push_back(std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
  }
  return PairedRatio::Median(times);
}

void AllyFrame(benchmark::State& state) {
  AllyTown town;
  town.Spawn();
  PairedRatio pairs;
  std::array<std::vector<double>, kSizes.size()> medians;
  std::size_t round = 0;
  for (auto _ : state) {
    std::array<double, kSizes.size()> median{};
    for (std::size_t k = 0; k < kSizes.size(); ++k) {
      // The starting size moves on by one each round: 0, 10, 30, 60, then 10, 30, 60, 0. Slow
      // drift in the machine's speed thus does not always hit the same size. Results are stored by
      // size, not by turn.
      const std::size_t size = (k + round) % kSizes.size();
      town.Wake(kSizes[size]);
      median[size] = MedianFrame(town);
      medians[size].push_back(median[size]);
    }
    ++round;
    // Taking off the empty town's median leaves the cost of the allies alone. With medians of 100,
    // 130 and 280 for 0, 10 and 60 allies, both sides come to 3, a ratio of 1. The 30 size takes
    // no part here.
    pairs.Add((median[3] - median[0]) / kSizes[3], (median[1] - median[0]) / kSizes[1]);
    // Manual time is in seconds: the four medians times 15 frames each, turned from nanoseconds.
    // The waking frames are left out.
    state.SetIterationTime((median[0] + median[1] + median[2] + median[3]) * kTimedFrames * 1e-9);
  }
  pairs.Report(state);
  for (std::size_t size = 0; size < kSizes.size(); ++size)
    state.counters["p50_" + std::to_string(kSizes[size]) + "_ns"] = PairedRatio::Median(medians[size]);
}

}  // namespace

// Twenty rounds over four sizes let each size go first five times.
BENCHMARK(AllyFrame)->Name("AllyFrameAddedPerAlly/60/baseline_10")->UseManualTime()->Iterations(20);
