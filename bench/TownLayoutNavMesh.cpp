// The shipped town's navigation mesh: loading its baked file against building
// it from the layout (what the scene would do at every start without the
// bake), in turns. The line adds the 0.3 s a scene load may spend on the
// build before it is baked, to set the build against.
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/Data/Content/ContentLoader.h"
#include "Scripts/Data/Content/TownNavMeshBake.h"
#include "Scripts/Data/Content/TownNavigation.h"
#include "bench/common/PairedRatio.h"

namespace {

constexpr double kBakeLimitNanoseconds = 0.3e9;

const GameContent& Shipped() {
  static const std::unique_ptr<GameContent> content = [] {
    std::vector<ContentProblem> problems;
    return ContentLoader::Load(ContentLoader::DefaultDirectory(), problems);
  }();
  return *content;
}

void TownLayoutNavMesh(benchmark::State& state) {
  const std::string file = (ContentLoader::DefaultDirectory() / TownNavMeshBake::kMeshFile).string();
  if (!engine::NavMeshData::Load(file)) return state.SkipWithError("the town's baked navigation mesh does not load");
  const TownLayout& town = Shipped().town;
  PairedRatio::Alternate(
      state, 1, [&] { benchmark::DoNotOptimize(engine::NavMeshData::Load(file)); },
      [&] { benchmark::DoNotOptimize(TownNavigation::Build(town)); });
  state.counters["bake_limit_ns"] = kBakeLimitNanoseconds;
}

}  // namespace

BENCHMARK(TownLayoutNavMesh)->Name("TownLayoutNavMesh/baseline_build")->UseManualTime()->Iterations(6);
