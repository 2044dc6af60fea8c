#include "app/town/TownApp.h"

#include <atomic>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <thread>

#include "app/town/CheckContentCommand.h"
#include "app/town/MemoryWatch.h"
#include "app/town/Monkey.h"
#include "app/town/RunFiles.h"
#include "app/town/Script.h"
#include "app/town/ServiceRecordWriter.h"
#include "app/town/TraceWriter.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/loop/RealClock.h"
#include "engine/platform/HeadlessFrontEnd.h"
#include "engine/platform/OffscreenCameraPainter.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlFrontEnd.h"
#include "engine/random/Random.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Device.h"
#include "engine/store/SqliteSettingsStore.h"
#include "engine/ui/PointerSystem.h"
#include "scenes/ContentAsset.h"
#include "scenes/SceneCatalog.h"

namespace {
std::atomic<bool> stopRequested{false};
constexpr int kDefaultFrameRate = 60;

// The run's settings store, the game's current one for as long as the run lasts.
class RunStore {
 public:
  RunStore() = default;
  ~RunStore() {
    if (store_) engine::SettingsStore::SetCurrent(nullptr);
  }
  RunStore(const RunStore&) = delete;
  RunStore& operator=(const RunStore&) = delete;

  // Saves only when the game flushes: a run that is killed keeps what it flushed.
  void Open(const std::string& dataDir) {
    store_ = std::make_unique<engine::SqliteSettingsStore>(
        (std::filesystem::path(dataDir) / engine::SqliteSettingsStore::kFileName).string());
    engine::SettingsStore::SetCurrent(store_.get());
  }
  bool LastSaveFailed() const { return store_ && store_->LastFlushFailed(); }

 private:
  std::unique_ptr<engine::SqliteSettingsStore> store_;
};

// The window, unless asked for none or none can be made (said in one line).
std::unique_ptr<engine::FrontEnd> OpenFrontEnd(const RunOptions& options, engine::Engine& engine) {
  if (options.headless) return std::make_unique<engine::HeadlessFrontEnd>();
  const int width = options.screenGiven ? options.screenWidth : engine::SdlFrontEnd::kDefaultWidth;
  const int height = options.screenGiven ? options.screenHeight : engine::SdlFrontEnd::kDefaultHeight;
  std::string problem;
  if (auto window = engine::SdlFrontEnd::Open(engine, width, height, problem)) return window;
  std::cerr << "town: " << problem << "; running headless\n";
  return std::make_unique<engine::HeadlessFrontEnd>();
}

// What the phone reports, from --device; false (said on standard error) for a bad setting.
bool ApplyDeviceSettings(const RunOptions& options) {
  for (const std::string& setting : options.deviceSettings) {
    std::string problem;
    if (!engine::Device::Current().Set(setting, problem)) {
      std::cerr << "town: " << problem << '\n';
      return false;
    }
  }
  return true;
}

// Sleeps until the run time reaches next, in real time.
template <typename RunTime>
void WaitUntil(double next, const RunTime& runTime) {
  const double wait = next - runTime();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

// Sound comes with the window; without a sound card the game plays on silent.
std::unique_ptr<engine::SdlAudioDevice> OpenSound(const engine::FrontEnd& frontEnd) {
  if (!dynamic_cast<const engine::SdlFrontEnd*>(&frontEnd)) return nullptr;
  std::string problem;
  std::unique_ptr<engine::SdlAudioDevice> sound = engine::SdlAudioDevice::Open(problem);
  if (!sound) std::cerr << "town: no sound (" << problem << "); playing on without it\n";
  return sound;
}
}  // namespace

void TownApp::RequestStop() { stopRequested = true; }

int TownApp::Prepare(std::optional<Script>& script) const {
  // Input is checked before anything is opened: bad input never touches the save or a file.
  std::string badInput;
  if (RunFiles::Check(options_, badInput) && !options_.scriptFile.empty()) {
    script = Script::Load(options_.scriptFile, ScriptCommands::Defaults(), badInput);
  }
  if (!badInput.empty()) {
    std::cerr << "town: " << badInput << '\n';
    return kBadInput;
  }
  // Before anything is saved: a broken table must never overwrite progress.
  if (!CheckContentCommand::Report(options_.contentDir, std::cerr)) return kError;
  ContentAsset::SetDirectory(options_.contentDir);
  std::error_code ec;
  std::filesystem::create_directories(options_.dataDir, ec);
  if (ec) {
    std::cerr << "town: cannot use the data folder " << options_.dataDir << ": " << ec.message() << '\n';
    return kError;
  }
  return kOk;
}

int TownApp::Run() {
  std::optional<Script> script;
  if (const int prepared = Prepare(script); prepared != kOk) return prepared;
  // Declared before the engine: the game saves as the engine shuts down, and
  // its renderer draws in the window to the end.
  RunStore store;
  std::unique_ptr<engine::FrontEnd> frontEnd;
  // Outlives the engine, whose sources play into it.
  std::unique_ptr<engine::SdlAudioDevice> sound;
  engine::ManualClock manualClock;
  engine::RealClock realClock;
  const engine::Clock& clock = options_.fast ? static_cast<const engine::Clock&>(manualClock) : realClock;
  const std::optional<std::uint64_t> seed = options_.seed ? options_.seed : options_.monkeySeed;
  engine::Random::Seed(seed ? *seed : std::random_device{}());
  std::optional<Monkey> monkey;
  if (options_.monkeySeed) monkey.emplace(*options_.monkeySeed);
  MemoryWatch memory;

  engine::Engine engine(clock);
  engine.SetDataPath(options_.dataDir);
  engine.input().screen().SetSize(options_.screenWidth, options_.screenHeight);
  frontEnd = OpenFrontEnd(options_, engine);
  sound = OpenSound(*frontEnd);  // before the scenes are built, so their clips are made
  if (!ApplyDeviceSettings(options_)) return kBadInput;
  engine.System<engine::PointerSystem>();
  // A camera's view (a contact's portrait) is drawn through GL even with no window.
  if (!engine.FindSystem<engine::GlRenderer>()) engine.System<engine::OffscreenCameraPainter>();
  const double start = clock.Now();
  const auto runTime = [&] { return clock.Now() - start; };

  // A waiting line watches the trace, so it is taken even without a file.
  TraceWriter trace;
  const bool tracing = !options_.traceFile.empty() || (script && script->Uses("wait"));
  if (tracing && !trace.Open(options_.traceFile, [&] { return std::make_pair(engine.time().frameCount, runTime()); })) {
    std::cerr << "town: cannot write the trace " << options_.traceFile << '\n';
    return kError;
  }
  ScriptContext context{engine, {}, 0.0};
  trace.AddListener([&context](const nlohmann::ordered_json& record) { context.Offer(record); });

  store.Open(options_.dataDir);

  ServiceRecordWriter records;
  if (!records.Open(options_.dataDir, engine)) {
    std::cerr << "town: cannot write the records in " << options_.dataDir << '\n';
    return kError;
  }

  SceneCatalog::RegisterAll(engine);
  engine.LoadSceneNow(SceneCatalog::kLoadingScene);

  int exitCode = kOk;
  while (!stopRequested) {
    frontEnd->PollEvents(engine);
    const double now = runTime();
    if (options_.seconds && now >= *options_.seconds) break;
    std::string error;
    context.now = now;
    if (script && !script->RunDue(now, context, error)) {
      std::cerr << "town: " << error << '\n';
      exitCode = kBadInput;
      break;
    }
    context.pointers.Advance(engine, now);
    if (monkey) {
      monkey->Act(engine, now);
      memory.Sample(now);
    }
    if (engine.quitRequested()) break;
    if (!engine.paused()) {
      engine.Step();
      frontEnd->Present();
    } else {
      engine.System<engine::AdMediation>().AdvanceWhilePaused(runTime());
    }
    if (engine.quitRequested()) break;
    const double frame = 1.0 / (engine.targetFrameRate() > 0 ? engine.targetFrameRate() : kDefaultFrameRate);
    if (options_.fast) manualClock.Advance(frame);
    else WaitUntil(now + frame, runTime);
  }
  engine.Shutdown();
  // The store has said why on standard error.
  if (exitCode == kOk && store.LastSaveFailed()) exitCode = kError;
  if (trace.Failed() && exitCode == kOk) exitCode = kError;
  return exitCode;
}
