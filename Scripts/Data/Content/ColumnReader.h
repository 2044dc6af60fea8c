/*
 * Binds a column name to a function that checks a JSON cell and stores it in one field of a row.
 * Field builds that function from a pointer to member, and the member's type picks the check at
 * compile time. Calling the reader gives nothing on success or a message on failure, and a cell
 * that Field's check refuses leaves the row's field as it was.
 */
#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/Data/EnumTraits.h"
#include "engine/json/Json.h"

// One column of a row class as it is authored in JSON: enums by value name,
// numbers as numbers, texts as texts.
template <typename Row>
class ColumnReader {
 public:
  using Json = nlohmann::ordered_json;
  // Fills the row's field from the cell, or says what is wrong with it.
  using Read = std::function<std::optional<std::string>(const Json& cell, Row& row)>;

  ColumnReader(std::string name, Read read) : name_(std::move(name)), read_(std::move(read)) {}

  template <typename T>
  static ColumnReader Field(std::string name, T Row::*member) {
    // The lambda keeps its own copies of name and member, because the stored function outlives
    // this call.
    return ColumnReader(name, [name, member](const Json& cell, Row& row) { return ReadCell(name, cell, row.*member); });
  }

  const std::string& Name() const { return name_; }
  std::optional<std::string> operator()(const Json& cell, Row& row) const { return read_(cell, row); }

 private:
  template <typename T>
  static std::optional<std::string> ReadCell(const std::string& name, const Json& cell, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!cell.is_boolean()) return name + " must be true or false";
      out = cell.get<bool>();
    } else if constexpr (std::is_same_v<T, int>) {
      // 2.0 is refused as well, since it is parsed as a floating-point number.
      if (!cell.is_number_integer()) return name + " must be a whole number";
      // Unsigned cells are compared unsigned: 18446744073709551615 read as signed would become -1
      // and pass. 3000000000 fails here, and -5 takes the signed branch.
      const bool fits = cell.is_number_unsigned() ? cell.get<unsigned long long>() <=
                                                        static_cast<unsigned long long>(std::numeric_limits<int>::max())
                                                  : cell.get<long long>() >= std::numeric_limits<int>::min() &&
                                                        cell.get<long long>() <= std::numeric_limits<int>::max();
      if (!fits) return name + " " + engine::Json::Excerpt(cell) + " does not fit in 32 bits";
      out = static_cast<int>(cell.get<long long>());
    } else if constexpr (std::is_same_v<T, float>) {
      if (!cell.is_number()) return name + " must be a number";
      const double value = cell.get<double>();
      // The test comes before the cast, which is undefined for a value such as 1e39; the negated
      // form refuses NaN too.
      if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        return name + " " + engine::Json::Excerpt(cell) + " is out of range";
      out = static_cast<float>(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!cell.is_string()) return name + " must be a text";
      out = cell.get<std::string>();
    } else {
      static_assert(GameEnum<T>, "a column is a number, a text, a flag or a game enum");
      // A cell that is no text is treated like an unknown name, so both give the same message.
      const auto value = cell.is_string() ? EnumTraits<T>::Parse(cell.get<std::string>()) : std::nullopt;
      if (!value) return "unknown " + std::string(EnumTraits<T>::TypeName()) + " name " + engine::Json::Excerpt(cell);
      out = *value;
    }
    return std::nullopt;
  }

  std::string name_;
  Read read_;
};
