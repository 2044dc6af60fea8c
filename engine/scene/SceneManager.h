#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class World;

// Scenes by index, each built by a registered builder. A load asked for
// during a frame happens at the end of that frame.
class SceneManager {
 public:
  using Builder = std::function<void(World&)>;

  static SceneManager& Current();

  void Register(int index, std::string name, Builder builder);
  bool Has(int index) const { return scenes_.count(index) != 0; }
  // Refused with an error when no scene has this index.
  void LoadScene(int index);
  int activeSceneIndex() const { return active_; }
  const std::string& ActiveSceneName() const;

  // The end-of-frame step: the pending load, if any. Returns the index loaded.
  std::optional<int> TakePendingLoad();
  const Builder* BuilderOf(int index) const;
  void SetActive(int index) { active_ = index; }

 private:
  struct Scene {
    std::string name;
    Builder builder;
  };

  std::map<int, Scene> scenes_;
  std::optional<int> pending_;
  int active_ = -1;
};

}  // namespace engine
