// The frame's Update walk over many behaviours against a plain loop of direct
// virtual calls over the same objects.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"

namespace {

class Counter : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Counter, "Bench.Counter")

 public:
  long long ticks = 0;
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};

struct Town {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::vector<Counter*> counters;

  explicit Town(int count) {
    for (int i = 0; i < count; ++i)
      counters.push_back(engine.world().CreateObject("c")->AddComponent<Counter>());
    Frame();
  }
  void Frame() {
    clock.Advance(0.016);
    engine.Step();
  }
};

void Ours(benchmark::State& state) {
  Town town(static_cast<int>(state.range(0)));
  for (auto _ : state) town.Frame();
}

void Baseline(benchmark::State& state) {
  Town town(static_cast<int>(state.range(0)));
  std::vector<engine::Behaviour*> plain(town.counters.begin(), town.counters.end());
  for (auto _ : state)
    for (engine::Behaviour* behaviour : plain) behaviour->Update();
}

}  // namespace

BENCHMARK(Ours)->Name("FrameUpdate/ours")->Arg(100)->Arg(10000)->Arg(100000);
BENCHMARK(Baseline)->Name("FrameUpdate/baseline")->Arg(100)->Arg(10000)->Arg(100000);
