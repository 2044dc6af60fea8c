/*
 * Drives the frame: Step reads the clock, applies input, runs posted callbacks, then takes
 * behaviours, routines and systems through fixed steps, updates and late updates, and last changes
 * scene and frees what was destroyed. Time is read once at the start, so the later steps of a
 * frame share the same readings. Posted callbacks, delayed destroys and a pending scene load wait
 * in queues until their own step. What a posted callback, a scene builder or a system throws is
 * logged, and the frame goes on.
 */
#include "engine/loop/Engine.h"

#include <algorithm>
#include <atomic>

#include "engine/log/Log.h"
#include "engine/log/Trace.h"

namespace engine {

namespace {
Engine*& CurrentEngine() {
  static Engine* engine = nullptr;
  return engine;
}

template <typename Fn>
void Guarded(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(what) + " failed");
  }
}
}  // namespace

Engine::Engine(const Clock& clock)
    : clock_(clock), scheduler_(readings_), resources_(world_), lastNow_(clock.Now()), startNow_(clock.Now()) {
  if (CurrentEngine()) Log::Error("A second engine was created; the newest one is current");
  CurrentEngine() = this;
  world_.SetRoutineStopper([this](Behaviour& behaviour) { scheduler_.StopAll(behaviour); });
}

Engine::~Engine() {
  // The slot cache points at the systems, so it is emptied before them. Both go in this body,
  // while the world, the scheduler and Current() still stand for system destructors to use.
  found_.clear();
  systems_.clear();
  // An older engine that dies must not unset a newer one that has taken its place.
  if (CurrentEngine() == this) CurrentEngine() = nullptr;
}

Engine& Engine::Current() { return *CurrentEngine(); }

std::size_t Engine::NextSlot() {
  // Atomic, so two types first asked for on different threads still get different slots.
  static std::atomic<std::size_t> next{0};
  return next++;
}

void Engine::Remember(std::size_t slot, void* system) const {
  if (slot >= found_.size()) found_.resize(slot + 1, nullptr);
  found_[slot] = system;
}
bool Engine::Exists() { return CurrentEngine() != nullptr; }

void Engine::AdvanceTime() {
  const double now = clock_.Now();
  // A clock that steps back counts as no time passed, which keeps the time sums from falling.
  const double elapsed = std::max(0.0, now - lastNow_);
  lastNow_ = now;
  time_.unscaledDeltaTime = static_cast<float>(elapsed);
  time_.unscaledTime += elapsed;
  time_.realtimeSinceStartup = now - startNow_;
  // The cap comes before the time scale and leaves the unscaled values alone: 0.5 s elapsed with a
  // cap of 1/3 and a scale of 2 gives a deltaTime of about 0.67, while unscaledDeltaTime stays
  // 0.5.
  const double capped = std::min(elapsed, static_cast<double>(time_.maximumDeltaTime));
  time_.deltaTime = static_cast<float>(capped * time_.timeScale);
  time_.time += time_.deltaTime;
  ++time_.frameCount;
  readings_.scaledTime = time_.time;
  readings_.realTime = time_.realtimeSinceStartup;
  readings_.frame = time_.frameCount;
}

void Engine::Step() {
  AdvanceTime();
  input_.ApplyFrame();
  RunPosted();
  ForEachSystem([](EngineSystem& s) { s.OnFrameStart(); });
  world_.RunStarts();
  RunFixedSteps();
  world_.RunUpdates();
  ForEachSystem([](EngineSystem& s) { s.OnAfterUpdate(); });
  scheduler_.RunFrame();
  ForEachSystem([](EngineSystem& s) { s.OnTweens(); });
  world_.RunLateUpdates();
  ForEachSystem([](EngineSystem& s) { s.OnAfterLateUpdate(); });
  scheduler_.RunEndOfFrame();
  LoadPendingScene();
  RunDelayedDestroys();
  world_.FreeDestroyed();
}

// Spends scaled time in whole fixed steps and carries the rest over: a deltaTime of 0.05 with a
// step of 0.02 runs two steps and leaves about 0.01 for the next frame. A short frame may run
// none.
void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  const double step = time_.fixedDeltaTime;
  // A sliver below one step still counts, so float sums do not drop a step.
  while (fixedAccumulator_ + 1e-7 >= step) {
    fixedAccumulator_ -= step;
    time_.fixedTime += step;
    time_.inFixedStep = true;
    world_.RunFixedUpdates();
    scheduler_.RunFixedStep();
    ForEachSystem([&](EngineSystem& s) { s.OnFixedStep(static_cast<float>(step)); });
    time_.inFixedStep = false;
  }
  // The tolerance in the loop can leave the remainder a hair below zero.
  fixedAccumulator_ = std::max(0.0, fixedAccumulator_);
}

void Engine::Post(std::function<void()> fn) { posted_.push_back({{}, false, std::move(fn)}); }

void Engine::Post(Object& owner, std::function<void()> fn) {
  posted_.push_back({Handle<Object>(&owner), true, std::move(fn)});
}

void Engine::RunPosted() {
  std::vector<Posted> due;
  // Swapping the queue out first means that a callback posted by a callback waits for the next
  // frame, and the loop never walks a vector that is growing.
  due.swap(posted_);
  for (Posted& posted : due) {
    if (posted.owned && (!posted.owner || posted.owner->IsBeingDestroyed())) continue;
    Guarded("A queued callback", posted.fn);
  }
}

void Engine::DestroyAfter(Object* object, float seconds) {
  if (!object) return;
  if (seconds <= 0.0f) {
    world_.Destroy(object);
    return;
  }
  // Due in scaled time, so the wait stands still while the time scale is 0.
  delayed_.push_back({Handle<Object>(object), time_.time + seconds});
}

void Engine::RunDelayedDestroys() {
  std::vector<DelayedDestroy> waiting;
  for (DelayedDestroy& entry : delayed_) {
    // The object was destroyed by other means in the meantime, so its entry is simply dropped.
    if (!entry.target) continue;
    if (entry.due <= time_.time) world_.Destroy(entry.target.Get());
    else waiting.push_back(std::move(entry));
  }
  delayed_.swap(waiting);
}

void Engine::LoadSceneNow(int index) {
  if (!scenes_.Has(index)) {
    // For an index without a scene, the present scene is not unloaded here.
    scenes_.LoadScene(index);
    return;
  }
  world_.UnloadScene();
  BuildScene(index);
  // No frame step follows to free the old scene's objects, as it does after LoadPendingScene.
  world_.FreeDestroyed();
}

void Engine::LoadPendingScene() {
  const std::optional<int> index = scenes_.TakePendingLoad();
  if (!index) return;
  world_.UnloadScene();
  BuildScene(*index);
}

void Engine::BuildScene(int index) {
  scenes_.SetActive(index);
  if (const SceneManager::Builder* builder = scenes_.BuilderOf(index)) {
    // The batch closes with this block, before the systems are told of the scene. They are told
    // even if the builder threw.
    World::Batch batch(world_);
    Guarded("Building a scene", [&] { (*builder)(world_); });
  }
  Trace::Emit("scene", {{"index", index}});
  ForEachSystem([index](EngineSystem& s) { s.OnSceneLoaded(index); });
}

void Engine::SetPaused(bool paused) {
  // Behaviours hear of changes only, not of repeated reports of the same state.
  if (paused_ == paused) return;
  paused_ = paused;
  world_.ForEachLive([paused](Behaviour& b) {
    World::Call(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); });
  });
}

void Engine::SetFocused(bool focused) {
  if (focused_ == focused) return;
  focused_ = focused;
  world_.ForEachLive([focused](Behaviour& b) {
    World::Call(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); });
  });
}

void Engine::Shutdown() {
  if (shutDown_) return;
  shutDown_ = true;
  quitRequested_ = true;
  world_.ForEachLive([](Behaviour& b) { World::Call(b, "OnApplicationQuit", [&] { b.OnApplicationQuit(); }); });
}

void Engine::ForEachSystem(const std::function<void(EngineSystem&)>& fn) {
  // Goes by index and reads the size anew each time, because a hook may create a system and so
  // grow the vector. The reference stays good, since the systems sit on the heap; a system added
  // this way gets the same hook in this pass.
  for (std::size_t i = 0; i < systems_.size(); ++i) {
    EngineSystem& system = *systems_[i];
    Guarded("An engine system", [&] { fn(system); });
  }
}

}  // namespace engine
