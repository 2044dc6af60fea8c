// The headless game's speed with --fast: the game started as the run starts
// it (the loading scene, then the town), its frames stepped one after another
// on a simulated clock at 60 a game second, with a scripted finger on the
// movement stick turning it slowly round, so the avatar walks in circles.
//
// Ours is the real time one game second takes; the baseline is the goal's
// budget for it, 1/500 s (the game runs at least 500 times faster than real
// time), so a ratio below 1 meets the goal. The line adds game seconds per
// real second.
#include <chrono>
#include <cmath>
#include <string>

#include <benchmark/benchmark.h>

#include "app/town/ScriptPointers.h"
#include "bench/common/PairedRatio.h"
#include "bench/common/ScratchMemoryStore.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/random/Random.h"
#include "engine/ui/PointerSystem.h"
#include "scenes/SceneCatalog.h"

namespace {

constexpr int kFramesPerGameSecond = 60;
constexpr double kGoalSpeed = 500.0;
constexpr float kStickTurn = 0.8f;  // radians a game second: circles some metres across

// The game as a headless --fast run has it, the town loaded.
struct HeadlessTown : ScratchMemoryStore {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  ScriptPointers finger;

  HeadlessTown() {
    engine::Random::Seed(1);
    engine.input().screen().SetSize(1920, 1080);
    engine.System<engine::PointerSystem>();
    SceneCatalog::RegisterAll(engine);
    engine.LoadSceneNow(SceneCatalog::kLoadingScene);
    while (engine.scenes().activeSceneIndex() != SceneCatalog::kTownScene && engine.time().frameCount < 600) Frame();
  }

  // Holds the stick a little further round than the frame before; false when
  // the town shows no stick.
  bool TurnStick(std::string& problem) {
    const float turned = static_cast<float>(engine.time().frameCount) * kStickTurn / kFramesPerGameSecond;
    return finger.HoldJoystick(engine, {std::sin(turned), std::cos(turned)}, problem);
  }
  void Frame() {
    clock.Advance(1.0 / kFramesPerGameSecond);
    engine.Step();
  }
};

void TownGameSpeed(benchmark::State& state) {
  HeadlessTown town;
  if (town.engine.scenes().activeSceneIndex() != SceneCatalog::kTownScene)
    return state.SkipWithError("the town scene did not load");
  PairedRatio pairs;
  std::string problem;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerGameSecond; ++i) {
      if (!town.TurnStick(problem)) return state.SkipWithError(problem.c_str());
      town.Frame();
    }
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    pairs.Add(spent.count(), 1e9 / kGoalSpeed);
    state.SetIterationTime(spent.count() * 1e-9);
  }
  pairs.Report(state);
  state.counters["game_seconds_per_real_second"] = 1e9 / state.counters["ours_ns"];
}

}  // namespace

BENCHMARK(TownGameSpeed)->Name("TownGameSpeed/baseline_goal")->UseManualTime()->Iterations(60);
