// Taking an object from its pool and giving it back, against instantiating
// the same template and destroying the copy (freed as the frame's end does),
// the two timed in turn on the same town.
#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"

#include "core/Runtime/FastPool/FastPool.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"

namespace {

using ZorvGame::Core::Runtime::Pool::FastPool;
using ZorvGame::Core::Runtime::Pool::FastPoolManager;

class Walker : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Walker, "Bench.Walker")

 public:
  float speed = 1.0f;
  void OnEnable() override { benchmark::DoNotOptimize(speed); }
};

class Outfit : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Outfit, "Bench.Outfit")
};

// A townsperson: a root with two behaviours and a body, a head and a hand.
struct Town {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  engine::GameObject* ally = nullptr;

  Town() {
    engine.world().CreateObject("Pools")->AddComponent<FastPoolManager>();
    ally = engine.resources().CreateTemplate("Ally");
    ally->AddComponent<Walker>();
    ally->AddComponent<Outfit>();
    engine::GameObject* body = engine.world().CreateObject("Body", ally->transform());
    body->AddComponent<Outfit>();
    engine.world().CreateObject("Head", body->transform());
    engine.world().CreateObject("Hand", body->transform());
  }
};

void TakeAndReturn(benchmark::State& state) {
  Town town;
  FastPool* pool = FastPoolManager::GetPool(town.ally, true);
  engine::World& world = town.engine.world();
  PairedRatio::Alternate(
      state, 100,
      [pool] {
        engine::GameObject* object =
            pool->FastInstantiate(engine::Vector3{1, 0, 1}, engine::Quaternion::Identity(), nullptr);
        pool->FastDestroy(object);
      },
      [&] {
        engine::GameObject* object =
            world.Instantiate(*town.ally, engine::Vector3{1, 0, 1}, engine::Quaternion::Identity());
        world.Destroy(object);
        world.FreeDestroyed();
      });
}

}  // namespace

BENCHMARK(TakeAndReturn)->Name("PoolTakeReturn/baseline")->Arg(1)->UseManualTime();
