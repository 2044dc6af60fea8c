#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// What happened during a run, for the app's --trace file. Engine services emit
// records of their own kind; the app decides where they go.
class Trace {
 public:
  using Fields = nlohmann::ordered_json;
  using Writer = std::function<void(std::string_view kind, const Fields& fields)>;

  static void SetWriter(Writer writer);
  static bool IsOn();
  static void Emit(std::string_view kind, const Fields& fields);
};

}  // namespace engine
