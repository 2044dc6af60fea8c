// A frame of ten cars driving with their throttle held against the same frame
// with the ten cars parked on their brakes: the cost of the vehicle simulation
// per moving car (the wheels' kerb rays run in both).
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/Car/Car.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "bench/common/PairedRatio.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/PointerEventData.h"
#include "scenes/CarPrefabs.h"

namespace {

constexpr int kCars = 10;

struct CarYard {
  engine::ManualClock clock;
  engine::Engine engine{clock};

  explicit CarYard(bool driving) {
    engine::GameObject* ground = engine.world().CreateObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({4000, 1, 4000});
    TownLayout layout;
    Car* model = CarPrefabs::Add(engine.resources(), layout, Cars::Car1);
    engine::GameObject* pad = engine.world().CreateObject("Pad");
    auto* throttle = pad->AddComponent<engine::HoldButton>();
    auto* spare = pad->AddComponent<engine::HoldButton>();
    for (int i = 0; i < kCars; ++i) {
      engine::GameObject* copy = engine::Instantiate(*model->gameObject(), {static_cast<float>(i) * 5.0f, 0, 0},
                                                     engine::Quaternion::Identity());
      if (driving) copy->GetComponent<Car>()->carController->SetButtons(throttle, spare, spare, spare, spare);
    }
    engine::PointerEventData finger;
    throttle->OnPointerDown(finger);
    Frame();
  }
  void Frame() {
    clock.Advance(1.0 / 60.0);
    engine.Step();
  }
};

void Frame(benchmark::State& state) {
  CarYard driving(true);
  CarYard parked(false);
  PairedRatio::Alternate(
      state, 16, [&] { driving.Frame(); }, [&] { parked.Frame(); });
}

}  // namespace

BENCHMARK(Frame)->Name("CarsDriving/baseline_parked")->UseManualTime()->Iterations(40);
