// The tick manager's walk over many tickables, against direct virtual calls
// on the same objects, the two timed in turn.
#include <algorithm>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"

#include "core/Runtime/TickableManager/TickManager.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/loop/Time.h"

namespace {

using ZorvGame::Core::Runtime::TickManager::ITickable;
using ZorvGame::Core::Runtime::TickManager::TickableBehaviour;
using ZorvGame::Core::Runtime::TickManager::TickManager;

class Ally : public TickableBehaviour {
  ENGINE_BEHAVIOUR(Ally, "Bench.Ally")

 public:
  float walked = 0.0f;
  // The running sum goes through DoNotOptimize so the addition can't be dropped as unused work.
  void OnTickableUpdated(float dt) override { benchmark::DoNotOptimize(walked += dt); }
};

struct Town {
  // Must stay declared before engine, which is constructed from it: members are built in
  // declaration order.
  engine::ManualClock clock;
  engine::Engine engine{clock};
  TickManager* manager = nullptr;
  std::vector<ITickable*> allies;

  explicit Town(int count) {
    manager = engine.world().CreateObject("UpdateManager")->AddComponent<TickManager>();
    for (int i = 0; i < count; ++i) allies.push_back(engine.world().CreateObject("Ally")->AddComponent<Ally>());
    clock.Advance(0.016);
    engine.Step();
  }
};

// Walks against direct calls, each batch about a million steps' worth.
void Walk(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Town town(count);
  // The batch shrinks as the count grows, to keep about 100,000 ally calls in each: 1,000 walks of
  // 100 allies, 10 of 10,000, 1 of 100,000. The max keeps one walk where a larger count would
  // divide to 0. Calling Update directly leaves the rest of the engine's step out of the timing.
  PairedRatio::Alternate(
      state, std::max(1, 100000 / count), [&town] { town.manager->Update(); },
      [&town] {
        // Read once per walk, so the loop itself holds nothing but the virtual calls.
        const float dt = engine::Time::deltaTime();
        for (ITickable* ally : town.allies) ally->OnTickableUpdated(dt);
      });
}

}  // namespace

BENCHMARK(Walk)->Name("TickLoop/baseline")->Arg(100)->Arg(10000)->Arg(100000)->UseManualTime();
