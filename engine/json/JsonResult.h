#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value read from JSON, or why there is none.
template <typename T>
struct JsonResult {
  std::optional<T> value;
  std::string error;

  static JsonResult Ok(T v) { return {std::move(v), {}}; }
  static JsonResult Fail(std::string why) { return {std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

}  // namespace engine
