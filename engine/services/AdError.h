#pragma once

#include <string>

namespace engine {

// Why an advert did not load or show.
struct AdError {
  int code = 0;
  std::string message;
};

}  // namespace engine
