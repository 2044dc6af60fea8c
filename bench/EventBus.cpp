// A raise to 1, 16 and 256 listeners on the game's bus, against a plain
// vector of std::function and against Boost.Signals2 calling the same methods.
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

struct GoldChanged : GameEvent {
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

void BaselinePlain(benchmark::State& state) {
  auto listeners = MakeListeners(state);
  std::vector<std::function<void(const GoldChanged&)>> chain;
  for (auto& listener : listeners) chain.push_back([l = listener.get()](const GoldChanged& e) { l->OnGold(e); });
  GoldChanged e;
  e.gold = 1;
  for (auto _ : state)
    for (const auto& call : chain) call(e);
}

void BaselineSignals2(benchmark::State& state) {
  auto listeners = MakeListeners(state);
  boost::signals2::signal<void(const GoldChanged&)> signal;
  for (auto& listener : listeners) signal.connect([l = listener.get()](const GoldChanged& e) { l->OnGold(e); });
  GoldChanged e;
  e.gold = 1;
  for (auto _ : state) signal(e);
}

}  // namespace

BENCHMARK(Ours)->Name("EventRaise/ours")->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(BaselinePlain)->Name("EventRaise/baseline_plain")->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(BaselineSignals2)->Name("EventRaise/baseline_signals2")->Arg(1)->Arg(16)->Arg(256);
