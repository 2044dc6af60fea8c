#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// One parameter of an analytics event: a name with a text, integer or
// floating-point value.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t, double> value;
};

}  // namespace engine
