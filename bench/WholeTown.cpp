// The whole game, headless as a --fast run starts it, three ways:
//
// WholeTownFrame: a full town (60 townsfolk kept by the game's own spawner, 5
// cars driving with their throttle held, and a dance show whose notes fall on
// the dance screen) against the empty town (the avatar alone), each frame
// split into its parts by a probe on the engine's frame hooks. The ratio is the
// full median frame over the empty one; beside it each part's median in both.
//
// WholeTownGameSpeed: the real time one game second of that full town takes
// against the goal's budget, 1/200 s (at least 200 game seconds a real second:
// a ratio of 1 or less); the line adds game seconds per real second.
//
// WholeTownStartUp: a start up to the town scene's first frame with a full
// profile (everything owned, built and levelled) against one with a new
// profile, in turns.
#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/AIBot/Ally.h"
#include "Scripts/Car/Car.h"
#include "Scripts/Car/CarController.h"
#include "Scripts/Map/AllySpawnController.h"
#include "Scripts/Map/MapController.h"
#include "app/town/Script.h"
#include "app/town/TraceWriter.h"
#include "bench/common/PairedRatio.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/EngineSystem.h"
#include "engine/loop/ManualClock.h"
#include "engine/random/Random.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/HoldButton.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSystem.h"
#include "scenes/SceneCatalog.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFramesPerGameSecond = 60;
constexpr int kTownfolk = 60;
constexpr int kCars = 5;
constexpr int kTimedFrames = 600;
constexpr double kGoalSpeed = 200.0;

// The parts of a frame, in the frame's order, each ending at an engine hook.
constexpr std::array<const char*, 6> kParts = {"input", "fixed", "update", "tweens", "late", "end"};

// Marks the time at each hook of the frame. Made after the scene's systems,
// so each mark comes after theirs at that hook.
class FrameParts : public engine::EngineSystem {
 public:
  void Begin() { marks_[0] = Clock::now(); }
  void OnFrameStart() override { marks_[1] = marks_[2] = Clock::now(); }
  void OnFixedStep(float) override { marks_[2] = Clock::now(); }
  void OnAfterUpdate() override { marks_[3] = Clock::now(); }
  void OnTweens() override { marks_[4] = Clock::now(); }
  void OnAfterLateUpdate() override { marks_[5] = Clock::now(); }
  void End() {
    marks_[6] = Clock::now();
    for (std::size_t part = 0; part < kParts.size(); ++part)
      spent[part].push_back(std::chrono::duration<double, std::nano>(marks_[part + 1] - marks_[part]).count());
    total.push_back(std::chrono::duration<double, std::nano>(marks_[6] - marks_[0]).count());
  }

  std::array<std::vector<double>, kParts.size()> spent;
  std::vector<double> total;

 private:
  std::array<Clock::time_point, kParts.size() + 1> marks_;
};

// The player picks the dance job on the board; then walks to the stage its mission shows and takes it there.
constexpr const char* kTakeTheJob =
    "1 tap BtnJobs\n+0 wait screen name=JobPanel shown=true within 5\n+0.5 tap JobItem_Dancer\n"
    "+0 wait event name=JobEvent type=Dancer within 5\n+0.3 tap BtnCloseJobPanel\n+1 probe Player\n";
constexpr std::array<const char*, 5> kStagePads = {"DanceStageArcade", "DanceStageClub", "DanceStageSchool",
                                                   "DanceStageSunbathingArea", "DanceStageCampingArea"};

// The game as a headless --fast run has it, on a store of the caller's.
class Game {
 public:
  explicit Game(const std::string& scriptText) {
    engine::Log::SetEnabled(false);
    Play(scriptText);
    engine::Random::Seed(1);
    engine_.input().screen().SetSize(1920, 1080);
    engine_.System<engine::PointerSystem>();
    // The script's waiting lines watch the trace, kept in memory only.
    trace_.Open("", [this] { return std::make_pair(engine_.time().frameCount, clock_.Now()); });
    trace_.AddListener([this](const nlohmann::ordered_json& record) { context_.Offer(record); });
    SceneCatalog::RegisterAll(engine_);
    engine_.LoadSceneNow(SceneCatalog::kLoadingScene);
  }
  ~Game() { engine::Log::SetEnabled(true); }

  // From now on the frames play this script, its times counted from the run's start.
  void Play(const std::string& scriptText) {
    std::istringstream in(scriptText);
    script_ = Script::Parse(in, ScriptCommands::Defaults(), problem_);
  }

  // One frame as the run steps it; false when the script fails.
  bool Frame() {
    context_.now = clock_.Now();
    if (script_ && !script_->RunDue(context_.now, context_, problem_)) return false;
    context_.pointers.Advance(engine_, context_.now);
    if (parts_) parts_->Begin();
    engine_.Step();
    if (parts_) parts_->End();
    clock_.Advance(1.0 / kFramesPerGameSecond);
    return true;
  }
  // Frames until the town has had its first frame; false past a minute of game time.
  bool UntilTown() {
    for (int i = 0; i < 60 * kFramesPerGameSecond; ++i) {
      if (!Frame()) return false;
      if (engine_.scenes().activeSceneIndex() == SceneCatalog::kTownScene) return Frame();
    }
    return false;
  }
  bool FramesFor(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * kFramesPerGameSecond); ++i)
      if (!Frame()) return false;
    return true;
  }
  void MeasureParts() { parts_ = &engine_.System<FrameParts>(); }
  FrameParts* parts() { return parts_; }
  engine::Engine& engine() { return engine_; }
  bool Finished() const { return script_ && script_->Finished(); }

 private:
  engine::ManualClock clock_;
  engine::Engine engine_{clock_};
  ScriptContext context_{engine_, {}, 0.0};
  TraceWriter trace_;
  std::optional<Script> script_;
  std::string problem_;
  FrameParts* parts_ = nullptr;
};

// The spawner keeps count townsfolk round the player, all of the town's spawn points in reach.
void KeepTownsfolk(engine::Engine& engine, int count) {
  for (AllySpawnController* spawner : engine.world().FindAll<AllySpawnController>()) {
    spawner->maxBots = count;
    spawner->spawnRadius = 1000.0f;
    spawner->despawnRadius = 2000.0f;
  }
}

// Copies of the first parked car, side by side ahead of the avatar, their throttles held by one finger.
void DriveCars(engine::Engine& engine) {
  const std::vector<Car*> parked = engine.world().FindAll<Car>();
  if (parked.empty()) return;
  auto* pedal = engine.world().CreateObject("BenchPedal")->AddComponent<engine::HoldButton>();
  const engine::Vector3 at = parked.front()->transform()->position();
  for (int i = 0; i < kCars; ++i) {
    engine::GameObject* copy = engine::Instantiate(*parked.front()->gameObject(), at + engine::Vector3{4.0f * i, 0, 8},
                                                   engine::Quaternion::Identity());
    if (CarController* controller = copy->GetComponent<Car>()->carController.Get())
      controller->SetButtons(pedal, nullptr, nullptr, nullptr, nullptr);
  }
  engine::PointerEventData finger;
  pedal->OnPointerDown(finger);
}

struct Town {
  bool UntilScriptEnds() {
    for (int i = 0; i < 90 * kFramesPerGameSecond && !game->Finished(); ++i)
      if (!game->Frame()) return false;
    return game->Finished();
  }
  // The stage pad the mission shows (the only one active), walked to; the show starts at the take-job button.
  bool ToTheShow() {
    for (const char* pad : kStagePads) {
      if (!game->engine().world().Find(pad)) continue;
      game->Play(std::string("0 walk-to ") + pad +
                 " within 60\n+0.5 tap TakeJobBtn\n+0 wait event name=DanceJobStartedEvent within 5\n");
      return true;
    }
    return false;
  }

  engine::MemorySettingsStore store;
  std::optional<Game> game;
  bool full;

  explicit Town(bool fullTown) : full(fullTown) {
    store.SetInt("HasSelectedAvatar", 1);
    engine::SettingsStore::SetCurrent(&store);
    game.emplace(full ? kTakeTheJob : "");
  }
  ~Town() {
    game.reset();
    engine::SettingsStore::SetCurrent(nullptr);
  }
  // Up to the show's notes falling, the townsfolk out and the cars under way (or the empty town settled).
  bool Ready() {
    if (!game->UntilTown()) return false;
    KeepTownsfolk(game->engine(), full ? kTownfolk : 0);
    if (full && !(UntilScriptEnds() && ToTheShow() && UntilScriptEnds())) return false;
    if (full) DriveCars(game->engine());
    if (!game->FramesFor(3.0)) return false;
    game->MeasureParts();
    return true;
  }
};

void WholeTownFrame(benchmark::State& state) {
  std::array<std::optional<std::array<std::vector<double>, kParts.size()>>, 2> parts;
  std::array<std::vector<double>, 2> totals;
  std::size_t allies = 0;
  for (auto _ : state) {
    for (const bool full : {false, true}) {
      Town town(full);
      if (!town.Ready()) return state.SkipWithError("the town did not get ready");
      if (!town.game->FramesFor(static_cast<double>(kTimedFrames) / kFramesPerGameSecond))
        return state.SkipWithError("the script failed");
      if (full) allies = town.game->engine().world().FindAll<Ally>().size();
      parts[full] = town.game->parts()->spent;
      totals[full] = town.game->parts()->total;
    }
    state.SetIterationTime((PairedRatio::Median(totals[0]) + PairedRatio::Median(totals[1])) * kTimedFrames * 1e-9);
  }
  PairedRatio pairs;
  for (std::size_t i = 0; i < totals[0].size(); ++i) pairs.Add(totals[1][i], totals[0][i]);
  pairs.Report(state);
  for (std::size_t part = 0; part < kParts.size(); ++part) {
    state.counters[std::string(kParts[part]) + "_full_ns"] = PairedRatio::Median((*parts[1])[part]);
    state.counters[std::string(kParts[part]) + "_empty_ns"] = PairedRatio::Median((*parts[0])[part]);
  }
  state.counters["townsfolk"] = static_cast<double>(allies);
}

void WholeTownGameSpeed(benchmark::State& state) {
  Town town(true);
  if (!town.Ready()) return state.SkipWithError("the town did not get ready");
  PairedRatio pairs;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (!town.game->FramesFor(1.0)) return state.SkipWithError("the script failed");
    const double spent = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    pairs.Add(spent, 1e9 / kGoalSpeed);
    state.SetIterationTime(spent * 1e-9);
  }
  pairs.Report(state);
  state.counters["game_seconds_per_real_second"] = 1e9 / state.counters["ours_ns"];
}

// A stored list of owned flags: "0" or "1", comma separated.
bool IsOwnedList(const std::string& text) {
  if (text.empty()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i % 2 == 0 ? (text[i] != '0' && text[i] != '1') : text[i] != ',') return false;
  return text.size() % 2 == 1;
}

// A long-played profile: the keys a first start saves, every owned-list made all owned, plenty of money.
engine::SettingsValues FullProfile() {
  engine::MemorySettingsStore first;
  first.SetInt("HasSelectedAvatar", 1);
  engine::SettingsStore::SetCurrent(&first);
  {
    Game game("");
    game.UntilTown();
    game.FramesFor(2.0);
    game.engine().Shutdown();
  }
  engine::SettingsStore::SetCurrent(nullptr);
  engine::SettingsValues values = first.Values();
  for (auto& [key, value] : values)
    if (auto* text = std::get_if<std::string>(&value); text && IsOwnedList(*text))
      std::replace(text->begin(), text->end(), '0', '1');
  values["Gold"] = 9999999;
  values["Gem"] = 99999;
  return values;
}

// Real nanoseconds from nothing to the town's first frame on a store holding values.
double StartUp(const engine::SettingsValues& values) {
  engine::MemorySettingsStore store;
  for (const auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    else store.SetString(key, std::get<std::string>(value));
  }
  engine::SettingsStore::SetCurrent(&store);
  const auto start = Clock::now();
  double spent = -1;
  {
    Game game("");
    if (game.UntilTown()) spent = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
  }
  engine::SettingsStore::SetCurrent(nullptr);
  return spent;
}

void WholeTownStartUp(benchmark::State& state) {
  const engine::SettingsValues full = FullProfile();
  const engine::SettingsValues fresh;
  PairedRatio pairs;
  for (auto _ : state) {
    const double withFull = StartUp(full);
    const double withNew = StartUp(fresh);
    if (withFull < 0 || withNew < 0) return state.SkipWithError("the town did not load");
    pairs.Add(withFull, withNew);
    state.SetIterationTime((withFull + withNew) * 1e-9);
  }
  pairs.Report(state);
  state.counters["full_profile_keys"] = static_cast<double>(full.size());
}

}  // namespace

BENCHMARK(WholeTownFrame)->Name("WholeTownFrame/full/baseline_empty")->UseManualTime()->Iterations(2);
BENCHMARK(WholeTownGameSpeed)->Name("WholeTownGameSpeed/full/baseline_goal")->UseManualTime()->Iterations(60);
BENCHMARK(WholeTownStartUp)->Name("WholeTownStartUp/full_profile/baseline_new_profile")->UseManualTime()->Iterations(5);
