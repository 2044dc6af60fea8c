#pragma once

#include <string>

namespace engine {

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

}  // namespace engine
