#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonField.h"
#include "engine/json/JsonRepeatedKey.h"
#include "engine/json/JsonResult.h"

namespace engine {

template <typename T>
concept JsonRecord = requires { T::JsonFields(); };

// Plain records to and from JSON text, fields in their declared order. Bad text
// or a field of the wrong kind gives an error value, never an exception; fields
// missing from the text keep their defaults and unknown fields are ignored.
class Json {
 public:
  using Value = nlohmann::ordered_json;

  // Arrays and objects nested deeper than this are refused before parsing: the
  // game's own texts need a handful of levels, and a stored or authored text
  // nested thousands deep would overflow the stack of whatever walks it.
  static constexpr int kMaxDepth = 64;

  static JsonResult<Value> Parse(std::string_view text);
  // A whole file; the error is "cannot be read" or "is not JSON: " and why.
  // Given a list, it also gets every key an object of the file repeats.
  static JsonResult<Value> ReadFile(const std::filesystem::path& path,
                                    std::vector<JsonRepeatedKey>* repeated = nullptr);
  // Every key an object of the text names again, in the order met; none when
  // the text is not JSON or nested past the limit.
  static std::vector<JsonRepeatedKey> RepeatedKeys(std::string_view text);
  // Compact, no whitespace; text that is not UTF-8 is written with U+FFFD.
  static std::string Dump(const Value& value);
  // A value as a message may show it, for a stored or authored value may be any
  // size: whole when its text is short, else a text cut to its first
  // kExcerptLength bytes (whole UTF-8 characters) and "...", a list or object
  // only as [...] or {...}.
  static std::string Excerpt(const Value& value);
  // A key or other text cut the same way, unquoted, with "..." when it was cut.
  static std::string Prefix(std::string_view text);
  static constexpr std::size_t kExcerptLength = 80;

  template <typename T>
  static std::string ToJson(const T& record) {
    return Dump(ToValue(record));
  }

  template <typename T>
  static JsonResult<T> FromJson(std::string_view text) {
    JsonResult<Value> parsed = Parse(text);
    if (!parsed) return JsonResult<T>::Fail(parsed.error);
    T record{};
    std::string error;
    if (!FromValue(*parsed.value, record, error, "")) return JsonResult<T>::Fail(error);
    return JsonResult<T>::Ok(std::move(record));
  }

  template <typename T>
  static Value ToValue(const T& v) {
    if constexpr (JsonRecord<T>) {
      Value object = Value::object();
      std::apply([&](const auto&... field) { ((object[field.name] = ToValue(v.*(field.member))), ...); }, T::JsonFields());
      return object;
    } else if constexpr (IsVector<T>::value) {
      Value array = Value::array();
      for (const auto& item : v) array.push_back(ToValue(item));
      return array;
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<std::underlying_type_t<T>>(v);
    } else {
      return Value(v);
    }
  }

  // Fills out from json; on a mismatch says which field (path) and why.
  template <typename T>
  static bool FromValue(const Value& json, T& out, std::string& error, const std::string& path) {
    if constexpr (JsonRecord<T>) {
      if (!json.is_object()) return Mismatch(error, path, "an object");
      bool ok = true;
      std::apply(
          [&](const auto&... field) {
            ((ok = ok && ReadField(json, field.name, out.*(field.member), error, path)), ...);
          },
          T::JsonFields());
      return ok;
    } else if constexpr (IsVector<T>::value) {
      if (!json.is_array()) return Mismatch(error, path, "an array");
      T items;
      items.reserve(json.size());
      for (std::size_t i = 0; i < json.size(); ++i) {
        typename T::value_type item{};
        if (!FromValue(json[i], item, error, path + "[" + std::to_string(i) + "]")) return false;
        items.push_back(std::move(item));
      }
      out = std::move(items);
      return true;
    } else if constexpr (std::is_enum_v<T>) {
      std::underlying_type_t<T> raw{};
      if (!FromValue(json, raw, error, path)) return false;
      out = static_cast<T>(raw);
      return true;
    } else if constexpr (std::is_same_v<T, bool>) {
      if (!json.is_boolean()) return Mismatch(error, path, "true or false");
      out = json.get<bool>();
      return true;
    } else if constexpr (std::is_integral_v<T>) {
      return ReadInteger(json, out, error, path);
    } else if constexpr (std::is_floating_point_v<T>) {
      if (!json.is_number()) return Mismatch(error, path, "a number");
      out = json.get<T>();
      return true;
    } else {
      static_assert(std::is_same_v<T, std::string>, "Json reads records, vectors, numbers, bools and strings");
      if (!json.is_string()) return Mismatch(error, path, "a string");
      out = json.get<std::string>();
      return true;
    }
  }

 private:
  template <typename T>
  struct IsVector : std::false_type {};
  template <typename T, typename A>
  struct IsVector<std::vector<T, A>> : std::true_type {};

  static bool Mismatch(std::string& error, const std::string& path, const char* expected);

  template <typename M>
  static bool ReadField(const Value& object, const char* name, M& member, std::string& error, const std::string& path) {
    const auto it = object.find(name);
    if (it == object.end()) return true;
    return FromValue(*it, member, error, path.empty() ? name : path + "." + name);
  }

  template <typename T>
  static bool ReadInteger(const Value& json, T& out, std::string& error, const std::string& path) {
    if (json.is_number_unsigned()) {
      const auto v = json.get<std::uint64_t>();
      if (v > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return Mismatch(error, path, "a whole number in range");
      out = static_cast<T>(v);
      return true;
    }
    if (!json.is_number_integer()) return Mismatch(error, path, "a whole number");
    const auto v = json.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(std::numeric_limits<T>::max())))
      return Mismatch(error, path, "a whole number in range");
    out = static_cast<T>(v);
    return true;
  }
};

}  // namespace engine
