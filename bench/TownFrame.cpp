// A whole frame of the town: townsfolk (a tickable with a state machine and a
// navigation agent) walking between street points, wheeled cars driving, and
// the player's ray casts, at 60 townsfolk and 10 cars and at 120 and 20. One
// town holds the larger cast and wakes as many as a size needs; the empty
// frame is the same town with only the player awake. The sizes take turns,
// a few frames each, and every frame is timed alone.
//
// The line compares what one character (townsperson or car) adds to the
// median frame at the larger size with what it adds at the smaller, each
// against the empty frame of the same round (a ratio near 1 is linear
// growth). Beside it: each size's p50 and p99 frame over all rounds, and the
// heap allocations a frame makes, counted as the engine tests count them.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/common/PairedRatio.h"
#include "bench/common/StreetRoute.h"
#include "bench/common/TownFixture.h"
#include "core/Runtime/FSM/FSM.h"
#include "core/Runtime/FSM/FSMAction.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "core/Runtime/TickableManager/TickableBehaviour.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/AllocationCount.h"

namespace {

using ZorvGame::Core::Runtime::FSM::FSM;
using ZorvGame::Core::Runtime::FSM::FSMAction;
using ZorvGame::Core::Runtime::FSM::FSMState;
using ZorvGame::Core::Runtime::TickManager::TickableBehaviour;
using ZorvGame::Core::Runtime::TickManager::TickManager;

enum class FolkState : int { Rest = 0, Walk = 1 };

class Townsperson;

// Stands a moment, then sets off.
class RestAction : public FSMAction {
 public:
  RestAction(FSMState* owner, Townsperson* folk) : FSMAction(owner), folk_(folk) {}
  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  Townsperson* folk_;
  float left_ = 0;
};

// Walks to the next street point, then rests.
class WalkAction : public FSMAction {
 public:
  WalkAction(FSMState* owner, Townsperson* folk) : FSMAction(owner), folk_(folk) {}
  void OnEnter() override;
  void OnUpdate(float dt) override;

 private:
  Townsperson* folk_;
};

class Townsperson : public TickableBehaviour {
  ENGINE_BEHAVIOUR(Townsperson, "Bench.Townsperson")

 public:
  bench_town::StreetRoute route;

  void Start() override {
    machine_ = std::make_shared<FSM>("Townsperson");
    rest_ = machine_->AddState(static_cast<int>(FolkState::Rest));
    walk_ = machine_->AddState(static_cast<int>(FolkState::Walk));
    FSMAction::Create<RestAction>(rest_, this);
    FSMAction::Create<WalkAction>(walk_, this);
    machine_->ChangeToState(rest_);
  }
  void OnTickableUpdated(float dt) override { machine_->Update(dt); }
  void Switch(FolkState state) { machine_->ChangeToState(state == FolkState::Rest ? rest_ : walk_); }

 private:
  std::shared_ptr<FSM> machine_;
  FSMState* rest_ = nullptr;
  FSMState* walk_ = nullptr;
};

// Rests differ from one townsperson to the next, so that those woken
// together do not all plan their ways in the same frame.
void RestAction::OnEnter() { left_ = 0.3f + static_cast<float>(folk_->route.next % 9) * 0.1f; }

void RestAction::OnUpdate(float dt) {
  left_ -= dt;
  if (left_ <= 0) folk_->Switch(FolkState::Walk);
}

void WalkAction::OnEnter() { folk_->route.SetOff(); }

void WalkAction::OnUpdate(float /*dt*/) {
  if (folk_->route.Arrived()) folk_->Switch(FolkState::Rest);
}

// Drives its car round in slow curves.
class Driver : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Driver, "Bench.Driver")

 public:
  std::vector<engine::WheelCollider*> wheels;
  int frame = 0;

  void FixedUpdate() override {
    const float steer = 20.0f * std::sin(static_cast<float>(++frame) * 0.01f);
    for (std::size_t i = 0; i < wheels.size(); ++i) {
      wheels[i]->SetMotorTorque(300);
      if (i < 2) wheels[i]->SetSteerAngle(steer);
    }
  }
};

// The player looking about: the ground under it and a fan ahead, each frame.
class Player : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Player, "Bench.Player")

 public:
  int frame = 0;
  int hits = 0;

  void Update() override {
    const float angle = static_cast<float>(++frame) * 0.05f;
    const engine::Vector3 at{std::sin(angle) * 40.0f, 1.5f, std::cos(angle) * 40.0f};
    engine::RaycastHit hit;
    hits += engine::Physics::Raycast(at, {0, -1, 0}, hit, 5.0f) ? 1 : 0;
    for (int i = 0; i < 7; ++i) {
      const float look = angle + static_cast<float>(i - 3) * 0.2f;
      hits += engine::Physics::Raycast(at, {std::cos(look), 0, std::sin(look)}, hit, 30.0f) ? 1 : 0;
    }
  }
};

struct Cast {
  std::size_t townsfolk;
  std::size_t cars;
  std::size_t Characters() const { return townsfolk + cars; }
};

constexpr Cast kEmpty{0, 0};
constexpr Cast kSmall{60, 10};
constexpr Cast kLarge{120, 20};

class Town {
 public:
  Town() {
    engine_.System<engine::NavSystem>().settings().blockingLayers = engine::LayerMask(1 << bench_town::kBuildingLayer);
    engine_.scenes().Register(1, "Town", [](engine::World& world) { bench_town::Build(world); });
    engine_.LoadSceneNow(1);
    engine_.world().CreateObject("UpdateManager")->AddComponent<TickManager>();
    engine_.world().CreateObject("Player")->AddComponent<Player>();
    for (std::size_t i = 0; i < kLarge.townsfolk; ++i) AddTownsperson(i);
    for (std::size_t i = 0; i < kLarge.cars; ++i) AddCar(i);
    for (int i = 0; i < 60; ++i) Frame();
  }

  // Wakes the first of each kind the cast asks for and puts the rest to
  // sleep; the frames after let the woken settle before any is timed.
  void Wake(Cast cast) {
    for (std::size_t i = 0; i < folk_.size(); ++i) folk_[i]->SetActive(i < cast.townsfolk);
    for (std::size_t i = 0; i < cars_.size(); ++i) cars_[i]->SetActive(i < cast.cars);
    for (int i = 0; i < 30; ++i) Frame();
  }

  void Frame() {
    clock_.Advance(0.02);
    engine_.Step();
  }

 private:
  void AddTownsperson(std::size_t i) {
    engine::GameObject* object = folk_.emplace_back(engine_.world().CreateObject("Townsperson"));
    object->transform()->SetPosition(points_[(i * 31) % points_.size()]);
    auto* agent = object->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(1.5f);
    auto* folk = object->AddComponent<Townsperson>();
    folk->route = {agent, &points_, i};
  }

  // A box on four wheels, on a street of its own.
  void AddCar(std::size_t i) {
    engine::GameObject* car = cars_.emplace_back(engine_.world().CreateObject("Car"));
    const engine::Vector3 street = points_[(i * 17 + 5) % points_.size()];
    car->transform()->SetPosition({street.x, 1.0f, street.z});
    car->AddComponent<engine::BoxCollider>()->SetSize({1.6f, 0.5f, 3.6f});
    car->AddComponent<engine::Rigidbody>()->SetMass(800);
    auto* driver = car->AddComponent<Driver>();
    const engine::Vector3 corners[] = {
        {-0.8f, -0.3f, 1.3f}, {0.8f, -0.3f, 1.3f}, {-0.8f, -0.3f, -1.3f}, {0.8f, -0.3f, -1.3f}};
    for (const engine::Vector3& corner : corners) {
      engine::GameObject* object = engine_.world().CreateObject("Wheel", car->transform());
      object->transform()->SetLocalPosition(corner);
      auto* wheel = object->AddComponent<engine::WheelCollider>();
      wheel->SetRadius(0.35f);
      driver->wheels.push_back(wheel);
    }
  }

  engine::ManualClock clock_;
  engine::Engine engine_{clock_};
  std::vector<engine::Vector3> points_ = bench_town::StreetPoints();
  std::vector<engine::GameObject*> folk_;
  std::vector<engine::GameObject*> cars_;
};

// Every frame timed at one size, and what those frames allocated.
struct Frames {
  std::vector<double> nanoseconds;
  std::uint64_t allocations = 0;

  double Percentile(double share) const {
    std::vector<double> sorted = nanoseconds;
    std::sort(sorted.begin(), sorted.end());
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * static_cast<double>(sorted.size())))];
  }
  double AllocationsPerFrame() const {
    return static_cast<double>(allocations) / static_cast<double>(nanoseconds.size());
  }
};

constexpr int kTimedFrames = 15;

// Times some frames at one size; gives back their median.
double TimeFrames(Town& town, Frames& frames) {
  std::vector<double> times;
  for (int i = 0; i < kTimedFrames; ++i) {
    const auto start = std::chrono::steady_clock::now();
    frames.allocations += enginetest::AllocationCount::Of([&town] { town.Frame(); });
    const double spent = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
    frames.nanoseconds.push_back(spent);
    times.push_back(spent);
  }
  return PairedRatio::Median(times);
}

void TownFrame(benchmark::State& state) {
  Town town;
  const std::array<Cast, 3> casts = {kEmpty, kSmall, kLarge};
  std::array<Frames, 3> frames;
  PairedRatio pairs;
  std::size_t round = 0;
  for (auto _ : state) {
    std::array<double, 3> median{};
    for (std::size_t k = 0; k < casts.size(); ++k) {
      const std::size_t size = (k + round) % casts.size();
      town.Wake(casts[size]);
      median[size] = TimeFrames(town, frames[size]);
    }
    ++round;
    const double large = (median[2] - median[0]) / static_cast<double>(kLarge.Characters());
    const double small = (median[1] - median[0]) / static_cast<double>(kSmall.Characters());
    pairs.Add(large, small);
    state.SetIterationTime((median[0] + median[1] + median[2]) * kTimedFrames * 1e-9);
  }
  pairs.Report(state);
  const char* const names[] = {"empty", "60x10", "120x20"};
  for (std::size_t size = 0; size < casts.size(); ++size) {
    const std::string name = names[size];
    state.counters["p50_" + name + "_ns"] = frames[size].Percentile(0.5);
    state.counters["p99_" + name + "_ns"] = frames[size].Percentile(0.99);
    state.counters["allocs_per_frame_" + name] = frames[size].AllocationsPerFrame();
  }
}

}  // namespace

BENCHMARK(TownFrame)->Name("TownFrameAddedPerCharacter/120x20/baseline_60x10")->UseManualTime()->Iterations(20);
