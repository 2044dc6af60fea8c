#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/loop/Clock.h"
#include "engine/loop/EngineSystem.h"
#include "engine/loop/TimeState.h"
#include "engine/object/CastCache.h"
#include "engine/object/Handle.h"
#include "engine/object/World.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The engine: the world of objects, scenes, resources, routines, input, the
// engine's systems and the frame that drives them. One lives at a time.
class Engine {
 public:
  explicit Engine(const Clock& clock);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static bool Exists();

  World& world() { return world_; }
  SceneManager& scenes() { return scenes_; }
  Resources& resources() { return resources_; }
  RoutineScheduler& routines() { return scheduler_; }
  Input& input() { return input_; }
  TimeState& time() { return time_; }

  // One frame, in the engine's fixed order of steps.
  void Step();
  // Loads a scene at once, outside any frame (the first scene of a run).
  void LoadSceneNow(int index);

  // Systems live as long as the engine; the first call creates one. Systems
  // are asked for many times a frame, so each asked type's answer is kept in
  // that type's slot once found (a system, once made, stays to the end).
  template <typename T>
  T& System() {
    if (T* found = FindSystem<T>()) return *found;
    systems_.push_back(std::make_unique<T>());
    T& made = static_cast<T&>(*systems_.back());
    Remember(SlotOf<T>(), &made);
    return made;
  }
  template <typename T>
  T* FindSystem() const {
    const std::size_t slot = SlotOf<T>();
    if (slot < found_.size() && found_[slot]) return static_cast<T*>(found_[slot]);
    for (const auto& system : systems_)
      if (auto* found = CastCache::Cast<T>(system.get())) {
        Remember(slot, found);
        return found;
      }
    return nullptr;
  }

  // Runs fn at the start of the next frame, on the main thread. With an owner,
  // it is dropped if the owner is gone by then.
  void Post(std::function<void()> fn);
  void Post(Object& owner, std::function<void()> fn);
  void DestroyAfter(Object* object, float seconds);

  // Application state.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  // Asks for the run to end after this frame; Shutdown tells every behaviour.
  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  void Shutdown();
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  const std::string& dataPath() const { return dataPath_; }
  void SetDataPath(std::string path) { dataPath_ = std::move(path); }

 private:
  struct Posted {
    Handle<Object> owner;
    bool owned = false;
    std::function<void()> fn;
  };
  struct DelayedDestroy {
    Handle<Object> target;
    double due;
  };

  void AdvanceTime();
  void RunPosted();
  void RunFixedSteps();
  void LoadPendingScene();
  void BuildScene(int index);
  void RunDelayedDestroys();
  void ForEachSystem(const std::function<void(EngineSystem&)>& fn);

  const Clock& clock_;
  TimeState time_;
  RoutineScheduler::Clock readings_;
  World world_;
  RoutineScheduler scheduler_;
  Resources resources_;
  SceneManager scenes_;
  Input input_;
  std::vector<Posted> posted_;
  std::vector<DelayedDestroy> delayed_;
  double lastNow_ = 0.0;
  double startNow_ = 0.0;
  double fixedAccumulator_ = 0.0;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool shutDown_ = false;
  int targetFrameRate_ = -1;
  std::string dataPath_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  mutable std::vector<void*> found_;  // by slot: the system an asked type found, as that type

  // Each type asked for gets its own slot, the same in every engine.
  template <typename T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot();
  void Remember(std::size_t slot, void* system) const;
};

// Destroys object after seconds of scaled time (at once for 0 or less).
inline void Destroy(Object* object, float seconds) { Engine::Current().DestroyAfter(object, seconds); }
inline void DontDestroyOnLoad(GameObject& object) { World::Current().DontDestroyOnLoad(object); }

}  // namespace engine
