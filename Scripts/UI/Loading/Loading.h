#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// The loading screen of scene 0: fills its bar and cycles its text while it
// waits, at most a fixed time each, for the remote settings and the first
// app-open advert, then shows that advert and loads the town. A missing
// manager counts as not ready, so its wait runs to the limit.
class Loading : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Loading, "Loading")

 public:
  engine::Handle<engine::Image> slider;  // the bar, filled from 0 to 1
  // Seconds the bar takes to fill; the town may load before it is full.
  float timeProgress = 15.0f;
  engine::Handle<engine::Text> loadingTxt;
  std::vector<std::string> loadings;  // the texts cycled through
  int nextSceneIndex = 1;

  // Seconds each wait lasts at most.
  static constexpr float kWaitLimit = 15.0f;
  // Seconds each loading text stays.
  static constexpr float kTextSeconds = 0.5f;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine StartUp();
  // Restarts the count of a wait and tells whether it has run past its limit.
  std::function<bool()> Within(std::function<bool()> ready);

  float time_count_ = 0.0f;
  float timer_ = 0.0f;
  std::size_t c_ = 0;
};
