// The frame's Update walk over many behaviours against a plain loop of direct
// virtual calls over the same objects, the two timed in turn.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"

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

void Walk(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Town town(count);
  const std::vector<engine::Behaviour*> plain(town.counters.begin(), town.counters.end());
  PairedRatio::Alternate(
      state, std::max(1, 100000 / count), [&town] { town.Frame(); },
      [&plain] {
        for (engine::Behaviour* behaviour : plain) behaviour->Update();
      });
}

}  // namespace

BENCHMARK(Walk)->Name("FrameUpdate/baseline")->Arg(100)->Arg(10000)->Arg(100000)->UseManualTime();
