#pragma once

#include <deque>
#include <string>

namespace engine {

// How one load of an ad unit goes: after a delay it fills, or fails with a code.
struct AdLoadPlan {
  double delaySeconds = 0.5;
  int errorCode = 0;  // 0: filled
};

// How one show of an ad unit goes.
struct AdShowPlan {
  enum class Reward { None, BeforeClose, AfterClose };

  int displayErrorCode = 0;  // not 0: the display fails
  double secondsOnScreen = 1.0;
  bool click = false;
  // Rewarded adverts only: none means the player closed it early.
  Reward reward = Reward::BeforeClose;
  // Every callback of this show is delivered this many times.
  int repeats = 1;
  double revenue = 0.01;
  std::string network = "AppLovin";
  std::string creative = "creative-1";
};

// The plans an ad unit follows, one per load and one per show, in order; when
// a list runs out the stand-in draws from its seeded generator.
struct AdUnitScript {
  std::deque<AdLoadPlan> loads;
  std::deque<AdShowPlan> shows;
};

}  // namespace engine
