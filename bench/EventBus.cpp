// A raise to 1, 16 and 256 listeners on the game's bus, against a plain
// vector of std::function and against Boost.Signals2. The bus is handed an
// object and one of its methods at run time, so both baselines are given the
// same pair. The lambda baseline names the method at compile time: the floor
// no registration at run time can reach, shown for scale. Each baseline is
// timed in turn with the bus, on the same listeners.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

// Boost.Signals2 trips g++ 12's uninitialised-use analysis in optimised
// sanitizer builds (a known false alarm inside its slot groups).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <boost/signals2/signal.hpp>

#include "bench/common/PairedRatio.h"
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

constexpr std::int64_t kBatch = 1000;

// The bus against one baseline raising to the same listeners; makeBaseline
// is handed the listeners and gives back the baseline's raise.
template <typename MakeBaseline>
void Against(benchmark::State& state, MakeBaseline makeBaseline) {
  std::vector<std::unique_ptr<Listener>> listeners;
  for (int i = 0; i < state.range(0); ++i) listeners.push_back(std::make_unique<Listener>());
  EventManager& bus = EventManager::Instance();
  bus.RemoveAllListener();
  for (auto& listener : listeners) bus.AddListener(listener.get(), &Listener::OnGold);
  auto baseline = makeBaseline(listeners);
  GoldChanged e;
  e.gold = 1;
  PairedRatio::Alternate(
      state, kBatch, [&bus, &e] { bus.Raise(e); }, [&baseline, &e] { baseline(e); });
  bus.RemoveAllListener();
}

template <typename MakeCall>
auto FunctionVector(MakeCall makeCall) {
  return [makeCall](const std::vector<std::unique_ptr<Listener>>& listeners) {
    std::vector<std::function<void(const GoldChanged&)>> chain;
    for (const auto& listener : listeners) chain.push_back(makeCall(listener.get()));
    return [chain = std::move(chain)](const GoldChanged& e) {
      for (const auto& call : chain) call(e);
    };
  };
}

void BaselinePlain(benchmark::State& state) {
  Against(state, FunctionVector([](Listener* l) { return std::bind_front(&Listener::OnGold, l); }));
}

void BaselineLambda(benchmark::State& state) {
  Against(state, FunctionVector([](Listener* l) { return [l](const GoldChanged& e) { l->OnGold(e); }; }));
}

void BaselineSignals2(benchmark::State& state) {
  Against(state, [](const std::vector<std::unique_ptr<Listener>>& listeners) {
    auto signal = std::make_shared<boost::signals2::signal<void(const GoldChanged&)>>();
    for (const auto& listener : listeners) signal->connect(std::bind_front(&Listener::OnGold, listener.get()));
    return [signal](const GoldChanged& e) { (*signal)(e); };
  });
}

}  // namespace

void Sizes(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1)->Arg(16)->Arg(256)->UseManualTime(); }

BENCHMARK(BaselinePlain)->Name("EventRaise/baseline_plain")->Apply(Sizes);
BENCHMARK(BaselineLambda)->Name("EventRaise/baseline_lambda")->Apply(Sizes);
BENCHMARK(BaselineSignals2)->Name("EventRaise/baseline_signals2")->Apply(Sizes);
