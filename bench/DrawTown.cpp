// The frame draw of the town as its scene builds it (its layout's meshes and
// colours, the managers and their canvases, from the main camera) through
// the engine's renderer, against a hand-written instanced draw of the same
// meshes and colours whose instance data is built once. The two take turns on
// the same window (1280 x 720 on SDL's offscreen driver), each waiting for
// its frame to finish, and the line gives the median of the pairs' ratios.

#include <benchmark/benchmark.h>

#include "bench/common/HandInstancedDraw.h"
#include "bench/common/ScratchMemoryStore.h"
#include "bench/common/WindowedEngine.h"
#include "engine/render/Camera.h"
#include "engine/render/gl/GlRenderer.h"
#include "scenes/SceneCatalog.h"

namespace {

// The game started in a window: the loading scene has loaded the town.
struct Town : ScratchMemoryStore, WindowedEngine {
  Town() {
    if (!open()) return;
    SceneCatalog::RegisterAll(engine);
    engine.LoadSceneNow(SceneCatalog::kLoadingScene);
    const auto frame = [this] {
      clock.Advance(1.0 / 60.0);
      engine.Step();
    };
    // The loading screen waits for the remote settings and the first advert.
    for (int i = 0; i < 60 * 40 && engine.scenes().activeSceneIndex() != SceneCatalog::kTownScene; ++i) frame();
    frame();
  }
};

void DrawTown(benchmark::State& state) {
  Town town;
  if (!town.open()) return state.SkipWithError(town.problem.c_str());
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return state.SkipWithError("the town has no main camera");
  const int groups =
      HandInstancedDraw::CompareWithEngine(state, town.engine, *camera, WindowedEngine::kWidth, WindowedEngine::kHeight);
  state.counters["mesh_groups"] = groups;
  state.counters["our_draws"] = town.engine.System<engine::GlRenderer>().meshDraws();
}

}  // namespace

BENCHMARK(DrawTown)->Name("DrawTown/baseline")->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);
