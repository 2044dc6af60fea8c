// The headless game's speed with --fast: the game started as the run starts
// it (the loading scene, then the town), its frames stepped one after another
// on a simulated clock at 60 a game second, and a script walking the avatar
// with the on-screen stick (walk-to) from its spawn round the shop's counter
// to the cashier's stand and back, again and again, as a scripted run does.
//
// Ours is the real time one game second takes; the baseline is the goal's
// budget for it, 1/500 s (the game runs at least 500 times faster than real
// time), so a ratio below 1 meets the goal. The line adds game seconds per
// real second.
#include <chrono>
#include <optional>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "app/town/Script.h"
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
constexpr int kLegs = 60;  // some 4 s each: more than the run needs

// There and back, from two seconds into the run (the loading screen has given way
// to the town and the avatar is set up by then).
std::string WalkScript() {
  std::string text = "2 walk-to PointPlayerStandingCashier within 60\n";
  for (int leg = 1; leg < kLegs; ++leg)
    text += std::string("+0 walk-to ") + (leg % 2 ? "PlayerSpawn" : "PointPlayerStandingCashier") + " within 60\n";
  return text;
}

// The game as a headless --fast run with a script has it.
struct HeadlessTown : ScratchMemoryStore {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  ScriptContext context{engine, {}, 0.0};
  std::optional<Script> script;
  std::string problem;

  HeadlessTown() {
    std::istringstream in(WalkScript());
    script = Script::Parse(in, ScriptCommands::Defaults(), problem);
    engine::Random::Seed(1);
    engine.input().screen().SetSize(1920, 1080);
    engine.System<engine::PointerSystem>();
    SceneCatalog::RegisterAll(engine);
    engine.LoadSceneNow(SceneCatalog::kLoadingScene);
  }

  // One frame as the run steps it; false (with the problem) when the script fails.
  bool Frame() {
    context.now = clock.Now();
    if (!script || !script->RunDue(context.now, context, problem)) return false;
    context.pointers.Advance(engine, context.now);
    engine.Step();
    clock.Advance(1.0 / kFramesPerGameSecond);
    return true;
  }
};

void TownGameSpeed(benchmark::State& state) {
  HeadlessTown town;
  PairedRatio pairs;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerGameSecond; ++i)
      if (!town.Frame()) return state.SkipWithError(town.problem.c_str());
    const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
    pairs.Add(spent.count(), 1e9 / kGoalSpeed);
    state.SetIterationTime(spent.count() * 1e-9);
  }
  pairs.Report(state);
  state.counters["game_seconds_per_real_second"] = 1e9 / state.counters["ours_ns"];
}

}  // namespace

BENCHMARK(TownGameSpeed)->Name("TownGameSpeed/baseline_goal")->UseManualTime()->Iterations(120);
