#pragma once

#include <string>

namespace engine {

// What a rewarded advert says it paid.
struct AdReward {
  std::string label = "coins";
  int amount = 1;
};

}  // namespace engine
