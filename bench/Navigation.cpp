// Agents walking the fixture town: what one more agent adds to a frame from
// 1,000 to 3,000 agents against what it adds from 100 to 1,000 (a ratio near
// 1 is linear growth; per-agent averages would hide growth behind the frame's
// fixed cost), and how long the town's mesh takes to build against one second.
// One town walks all three sizes in turn, by waking only as many walkers.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"
#include "bench/common/StreetRoute.h"
#include "bench/common/TownFixture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"

namespace {

// Walks from street point to street point for as long as the run lasts.
class Wanderer : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Wanderer, "Bench.Wanderer")

 public:
  bench_town::StreetRoute route;

  void Update() override {
    if (route.Arrived()) route.SetOff();
  }
};

struct WalkingTown {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::vector<engine::Vector3> points = bench_town::StreetPoints();
  std::vector<engine::GameObject*> walkers;

  explicit WalkingTown(int agents) {
    engine.System<engine::NavSystem>().settings().blockingLayers = engine::LayerMask(1 << bench_town::kBuildingLayer);
    engine.scenes().Register(1, "Town", [](engine::World& world) { bench_town::Build(world); });
    engine.LoadSceneNow(1);
    for (int i = 0; i < agents; ++i) {
      engine::GameObject* object = walkers.emplace_back(engine.world().CreateObject("Walker"));
      object->transform()->SetPosition(points[(static_cast<std::size_t>(i) * 31) % points.size()]);
      auto* agent = object->AddComponent<engine::NavMeshAgent>();
      agent->SetSpeed(1.5f);
      auto* wanderer = object->AddComponent<Wanderer>();
      wanderer->route = {agent, &points, static_cast<std::size_t>(i)};
    }
    for (int i = 0; i < 60; ++i) Frame();
  }
  void Frame() {
    clock.Advance(0.02);
    engine.Step();
  }
  // How many of the agents are on their way, as a check that the run walks.
  double MovingShare() const {
    const auto agents = engine::FindAll<engine::NavMeshAgent>();
    double moving = 0;
    for (const engine::NavMeshAgent* agent : agents) moving += agent->velocity().SqrMagnitude() > 0.01f ? 1 : 0;
    return agents.empty() ? 0.0 : moving / static_cast<double>(agents.size());
  }
  // Wakes the first count walkers and puts the rest to sleep; the frames
  // after let the woken plan their ways before any frame is timed.
  void Wake(std::size_t count) {
    for (std::size_t i = 0; i < walkers.size(); ++i) walkers[i]->SetActive(i < count);
    for (int i = 0; i < 3; ++i) Frame();
  }
  // Nanoseconds of one frame, the mean of a few.
  double FrameTime() {
    constexpr int kFrames = 4;
    return PairedRatio::TimeOf(kFrames, *this) / kFrames;
  }
  void operator()() { Frame(); }
};

constexpr std::array<std::size_t, 3> kSizes = {100, 1000, 3000};

// Each pair: the three sizes timed in turn (the order rotating), then the
// added cost per agent over each step up.
void MarginalCost(benchmark::State& state) {
  WalkingTown town(static_cast<int>(kSizes.back()));
  PairedRatio pairs;
  std::size_t round = 0;
  double share = 0;
  for (auto _ : state) {
    std::array<double, 3> frame{};
    for (std::size_t k = 0; k < kSizes.size(); ++k) {
      const std::size_t size = (k + round) % kSizes.size();
      town.Wake(kSizes[size]);
      frame[size] = town.FrameTime();
      if (size == kSizes.size() - 1) share = town.MovingShare();
    }
    ++round;
    const double upper = (frame[2] - frame[1]) / static_cast<double>(kSizes[2] - kSizes[1]);
    const double lower = (frame[1] - frame[0]) / static_cast<double>(kSizes[1] - kSizes[0]);
    pairs.Add(upper, lower);
    state.SetIterationTime((frame[0] + frame[1] + frame[2]) * 1e-9);
  }
  pairs.Report(state);
  state.counters["moving_share"] = share;
}

void TownBuild(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  auto& nav = engine.System<engine::NavSystem>();
  nav.settings().blockingLayers = engine::LayerMask(1 << bench_town::kBuildingLayer);
  bench_town::Build(engine.world());
  PairedRatio pairs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(nav.Build());
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    pairs.Add(spent.count(), 1e9);
    state.SetIterationTime(spent.count() * 1e-9);
  }
  pairs.Report(state);
}

}  // namespace

BENCHMARK(MarginalCost)
    ->Name("NavAgentMarginalCost/1000_to_3000/baseline_100_to_1000")
    ->UseManualTime()
    ->Iterations(15);
BENCHMARK(TownBuild)->Name("TownNavMeshBuild/baseline_one_second")->UseManualTime()->Iterations(3);
