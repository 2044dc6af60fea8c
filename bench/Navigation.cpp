// Agents walking the fixture town: the cost of one agent for one frame with
// 1,000 agents against the same with 100 (a ratio near 1 is linear growth),
// and how long the town's mesh takes to build against one second.
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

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
  engine::NavMeshAgent* agent = nullptr;
  const std::vector<engine::Vector3>* points = nullptr;
  std::size_t next = 0;

  void Update() override {
    if (agent->hasPath() && agent->remainingDistance() > 0.5f) return;
    next = (next * 7 + 13) % points->size();
    agent->SetDestination((*points)[next]);
  }
};

struct WalkingTown {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::vector<engine::Vector3> points = bench_town::StreetPoints();

  explicit WalkingTown(int agents) {
    engine.System<engine::NavSystem>().settings().blockingLayers = engine::LayerMask(1 << bench_town::kBuildingLayer);
    engine.scenes().Register(1, "Town", [](engine::World& world) { bench_town::Build(world); });
    engine.LoadSceneNow(1);
    for (int i = 0; i < agents; ++i) {
      engine::GameObject* object = engine.world().CreateObject("Walker");
      object->transform()->SetPosition(points[(static_cast<std::size_t>(i) * 31) % points.size()]);
      auto* agent = object->AddComponent<engine::NavMeshAgent>();
      agent->SetSpeed(1.5f);
      auto* wanderer = object->AddComponent<Wanderer>();
      wanderer->agent = agent;
      wanderer->points = &points;
      wanderer->next = static_cast<std::size_t>(i);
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
};

void WalkPerAgent(benchmark::State& state, int agents) {
  WalkingTown town(agents);
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    town.Frame();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count() / agents);
  }
  state.counters["moving_share"] = town.MovingShare();
}

void ThousandAgents(benchmark::State& state) { WalkPerAgent(state, 1000); }
void HundredAgents(benchmark::State& state) { WalkPerAgent(state, 100); }

void TownBuild(benchmark::State& state) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  auto& nav = engine.System<engine::NavSystem>();
  nav.settings().blockingLayers = engine::LayerMask(1 << bench_town::kBuildingLayer);
  bench_town::Build(engine.world());
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(nav.Build());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
  }
}

void OneSecond(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(1.0);
}

}  // namespace

// Manual time is per agent, so the runs are counted in frames, not in time.
// Paired runs need the same options, as the options are part of the name.
BENCHMARK(ThousandAgents)->Name("NavAgentPerAgentFrame/ours")->UseManualTime()->Iterations(500);
BENCHMARK(HundredAgents)->Name("NavAgentPerAgentFrame/baseline_100_agents")->UseManualTime()->Iterations(500);
BENCHMARK(TownBuild)->Name("TownNavMeshBuild/ours")->UseManualTime()->Iterations(3);
BENCHMARK(OneSecond)->Name("TownNavMeshBuild/baseline_one_second")->UseManualTime()->Iterations(3);
