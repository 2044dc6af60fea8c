// Ray casts through our physics layer against Bullet's own ray test on the
// same world: the overhead of our filtering and hit building. The two cast the
// same 1,024 rays in turn.
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "bench/common/PairedRatio.h"

#include "bench/common/TownFixture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

struct Probe {
  engine::Vector3 origin;
  engine::Vector3 direction;
};

struct RayTown {
  engine::ManualClock clock;
  engine::Engine engine{clock};
  std::vector<Probe> probes;

  RayTown() {
    bench_town::Build(engine.world());
    clock.Advance(0.02);
    engine.Step();
    for (int i = 0; i < 1024; ++i) {
      const float angle = static_cast<float>(i) * 2.399963f;
      // Origins stay within 90 units of zero on x and z, at heights from 1.5 to 7.5, and
      // directions run level or slightly down. For i = 9 the height is 1.5 + 2 = 3.5 and the y
      // part is -0.05 * 4 = -0.2, before normalising.
      const engine::Vector3 origin{std::sin(angle * 3.1f) * 90.0f, 1.5f + static_cast<float>(i % 7), std::cos(angle * 1.7f) * 90.0f};
      const engine::Vector3 direction{std::cos(angle), -0.05f * static_cast<float>(i % 5), std::sin(angle)};
      // Unit length makes kLength a true distance when the Bullet side computes its end point.
      probes.push_back({origin, direction.Normalized()});
    }
  }
};

constexpr float kLength = 60.0f;

void Cast(benchmark::State& state) {
  RayTown town;
  btDiscreteDynamicsWorld& bullet = town.engine.System<engine::PhysicsWorld>().bullet();
  // Separate counters give each side the same sequence of rays. The mask 1023 wraps index 1024
  // back to 0, which works only while the probe count is exactly 1,024.
  std::size_t ours = 0;
  std::size_t theirs = 0;
  PairedRatio::Alternate(
      state, static_cast<std::int64_t>(town.probes.size()),
      [&] {
        const Probe& probe = town.probes[ours++ & 1023];
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(probe.origin, probe.direction, hit, kLength));
      },
      [&] {
        const Probe& probe = town.probes[theirs++ & 1023];
        const btVector3 from(probe.origin.x, probe.origin.y, probe.origin.z);
        const engine::Vector3 end = probe.origin + probe.direction * kLength;
        const btVector3 to(end.x, end.y, end.z);
        // Built anew for each ray: it keeps the closest hit fraction found so far, so a reused one
        // would cut the next ray short.
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        bullet.rayTest(from, to, callback);
        benchmark::DoNotOptimize(callback.hasHit());
      });
}

}  // namespace

BENCHMARK(Cast)->Name("Raycast/baseline_bullet_rayTest")->UseManualTime();
