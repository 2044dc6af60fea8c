#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/random/Random.h"

namespace ZorvGame::Core::Runtime::Utils {

class GameHelper {
 public:
  // The JSON shape of a list: an object whose "Items" member holds the array.
  template <typename T>
  struct Wrapper {
    std::vector<T> Items;
  };

  // Shuffles in place with the engine's generator and returns the list: each
  // index in turn swaps with a drawn one, and one more index is drawn after.
  static std::vector<std::string>& MixStringList(std::vector<std::string>& list) { return MixElementList(list); }
  template <typename T>
  static std::vector<T>& MixElementList(std::vector<T>& list) {
    if (list.empty()) return list;
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) std::swap(list[i], list[engine::Random::Range(0, count)]);
    engine::Random::Range(0, count);
    return list;
  }

  // Shuffles both lists, then pairs them up as "prefix suffix", as far as the
  // shorter one goes.
  static std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix,
                                                   std::vector<std::string>& suffixes);
  // Maps value from [from1, to1] onto [from2, to2], unclamped; an empty source
  // range maps everything to from2.
  static float Remap(float value, float from1, float to1, float from2, float to2);
  // source without its last copy of value, when it ends with value.
  static std::string TrimEnd(const std::string& source, const std::string& value);

  template <typename T>
  static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
    nlohmann::json wrapper;
    wrapper["Items"] = list;
    return wrapper.dump(prettyPrint ? 4 : -1);
  }

  // An empty text gives an empty list; so does a text that is not a list of
  // T under "Items", with a warning.
  template <typename T>
  static std::vector<T> FromJson(const std::string& json) {
    if (json.empty()) return {};
    const engine::JsonResult<engine::Json::Value> parsed = engine::Json::Parse(json);
    std::string why = parsed.error;
    if (parsed) {
      try {
        return parsed.value->at("Items").get<std::vector<T>>();
      } catch (const nlohmann::json::exception& e) {
        why = e.what();
      }
    }
    engine::Log::Warning("Cannot read a list from this JSON text: " + why);
    return {};
  }
};

}  // namespace ZorvGame::Core::Runtime::Utils
