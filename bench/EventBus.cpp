// A raise to 1, 16 and 256 listeners on the game's bus, against a plain
// vector of std::function and against Boost.Signals2. The bus is handed an
// object and one of its methods at run time, so both baselines are given the
// same pair. The lambda baseline names the method at compile time: the floor
// no registration at run time can reach, shown for scale.
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

// Boost.Signals2 trips g++ 12's uninitialised-use analysis in optimised
// sanitizer builds (a known false alarm inside its slot groups).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/signals2/signal.hpp>

#include "core/Runtime/EventManager/EventManager.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;
using ZorvGame::Core::Runtime::EventManager::GameEvent;

struct GoldChanged final : GameEvent {
  int gold = 0;
};

// Listeners live in other translation units in the game, so the call is kept
// out of line on every side.
struct Listener {
  long long heard = 0;
  __attribute__((noinline)) void OnGold(const GoldChanged& e) { benchmark::DoNotOptimize(heard += e.gold); }
};

std::vector<std::unique_ptr<Listener>> MakeListeners(benchmark::State& state) {
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < state.range(0); ++i) listeners.push_back(std::make_unique<Listener>());
  return listeners;
}

void Ours(benchmark::State& state) {
  auto listeners = MakeListeners(state);
  EventManager& bus = EventManager::Instance();
  bus.RemoveAllListener();
  for (auto& listener : listeners) bus.AddListener(listener.get(), &Listener::OnGold);
  GoldChanged e;
  e.gold = 1;
  for (auto _ : state) bus.Raise(e);
  bus.RemoveAllListener();
}

template <typename MakeCall>
void RaiseOnFunctionVector(benchmark::State& state, MakeCall makeCall) {
  auto listeners = MakeListeners(state);
  std::vector<std::function<void(const GoldChanged&)>> chain;
  for (auto& listener : listeners) chain.push_back(makeCall(listener.get()));
  GoldChanged e;
  e.gold = 1;
  for (auto _ : state)
    for (const auto& call : chain) call(e);
}

void BaselinePlain(benchmark::State& state) {
  RaiseOnFunctionVector(state, [](Listener* l) { return std::bind_front(&Listener::OnGold, l); });
}

void BaselineLambda(benchmark::State& state) {
  RaiseOnFunctionVector(state, [](Listener* l) { return [l](const GoldChanged& e) { l->OnGold(e); }; });
}

void BaselineSignals2(benchmark::State& state) {
  auto listeners = MakeListeners(state);
  boost::signals2::signal<void(const GoldChanged&)> signal;
  for (auto& listener : listeners) signal.connect(std::bind_front(&Listener::OnGold, listener.get()));
  GoldChanged e;
  e.gold = 1;
  for (auto _ : state) signal(e);
}

}  // namespace

// A raise takes nanoseconds, so one run is at the mercy of whatever else the
// machine does; the median of several is what is compared.
void Sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1)->Arg(16)->Arg(256)->Repetitions(5); }

BENCHMARK(Ours)->Name("EventRaise/ours")->Apply(Sizes);
BENCHMARK(BaselinePlain)->Name("EventRaise/baseline_plain")->Apply(Sizes);
BENCHMARK(BaselineLambda)->Name("EventRaise/baseline_lambda")->Apply(Sizes);
BENCHMARK(BaselineSignals2)->Name("EventRaise/baseline_signals2")->Apply(Sizes);
