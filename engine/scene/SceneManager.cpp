/*
 * Stores scene builders by index and remembers one requested load. LoadScene only notes the index;
 * the caller of TakePendingLoad gets it, finds the builder with BuilderOf and reports the result
 * through SetActive.
 */
#include "engine/scene/SceneManager.h"

#include "engine/log/Log.h"
#include "engine/loop/Engine.h"

namespace engine {

SceneManager& SceneManager::Current() { return Engine::Current().scenes(); }

void SceneManager::Register(int index, std::string name, Builder builder) {
  scenes_[index] = Scene{std::move(name), std::move(builder)};
}

void SceneManager::LoadScene(int index) {
  if (!Has(index)) {
    Log::Error("Scene " + std::to_string(index) + " couldn't be loaded because it has not been registered");
    return;
  }
  // A second request before the load is taken replaces the first.
  pending_ = index;
}

const std::string& SceneManager::ActiveSceneName() const {
  // Returned by reference, so the fallback must outlive the call.
  static const std::string none;
  const auto it = scenes_.find(active_);
  return it == scenes_.end() ? none : it->second.name;
}

std::optional<int> SceneManager::TakePendingLoad() {
  std::optional<int> pending = pending_;
  // Cleared so that one request is handed out once.
  pending_.reset();
  return pending;
}

const SceneManager::Builder* SceneManager::BuilderOf(int index) const {
  const auto it = scenes_.find(index);
  return it == scenes_.end() ? nullptr : &it->second.builder;
}

}  // namespace engine
