// The shipped town's navigation mesh: loading its baked file against building
// it from the layout (what the scene would do at every start without the bake),
// and the build against the 0.3 s a scene load may spend on it before it is baked.
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/Data/Content/ContentLoader.h"
#include "Scripts/Data/Content/TownNavMeshBake.h"
#include "Scripts/Data/Content/TownNavigation.h"

namespace {

const GameContent& Shipped() {
  static const std::unique_ptr<GameContent> content = [] {
    std::vector<ContentProblem> problems;
    return ContentLoader::Load(ContentLoader::DefaultDirectory(), problems);
  }();
  return *content;
}

template <typename Make>
void Timed(benchmark::State& state, const Make& make) {
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(make());
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(spent.count());
  }
}

void LoadBaked(benchmark::State& state) {
  const std::string file = (ContentLoader::DefaultDirectory() / TownNavMeshBake::kMeshFile).string();
  Timed(state, [&] { return engine::NavMeshData::Load(file); });
}

void BuildFromLayout(benchmark::State& state) {
  const TownLayout& town = Shipped().town;
  Timed(state, [&] { return TownNavigation::Build(town); });
}

void BakeLimit(benchmark::State& state) {
  for (auto _ : state) state.SetIterationTime(0.3);
}

}  // namespace

BENCHMARK(LoadBaked)->Name("TownLayoutNavMeshLoad/ours")->UseManualTime()->Iterations(3);
BENCHMARK(BuildFromLayout)->Name("TownLayoutNavMeshLoad/baseline_build")->UseManualTime()->Iterations(3);
BENCHMARK(BuildFromLayout)->Name("TownLayoutNavMeshBuild/ours")->UseManualTime()->Iterations(3);
BENCHMARK(BakeLimit)->Name("TownLayoutNavMeshBuild/baseline_bake_limit")->UseManualTime()->Iterations(3);
