#pragma once

#include <string>

// One name for a simulated player.
struct NameAiCollection {
  std::string Name;
};
