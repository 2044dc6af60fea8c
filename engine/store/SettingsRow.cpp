/*
 * Converts settings to and from database rows, where column 1 names the type and column 2 holds
 * the value. BindValue picks the storage by the value's type, and Read accepts only pairs of type
 * and storage that fit. NaN floats take a detour through text that keeps their exact bits.
 */
#include "engine/store/SettingsRow.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>

namespace engine {

namespace {

constexpr const char* kNanPrefix = "nan:";

std::string NanText(float value) {
  // Four characters of prefix, eight hex digits and the closing null make 13, so 16 is enough.
  char text[16];
  std::snprintf(text, sizeof text, "%s%08x", kNanPrefix, std::bit_cast<std::uint32_t>(value));
  return text;
}

std::optional<float> ParseNanText(const std::string& text) {
  // The length must be exactly 4 + 8, as NanText writes it.
  if (text.rfind(kNanPrefix, 0) != 0 || text.size() != 12) return std::nullopt;
  std::uint32_t bits = 0;
  for (char c : text.substr(4)) {
    // Only lowercase hex is accepted, matching the %08x above; anything else gives -1 and ends the
    // parse.
    const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return std::nullopt;
    bits = bits * 16 + static_cast<std::uint32_t>(digit);
  }
  const float value = std::bit_cast<float>(bits);
  // Bits of an ordinary number are refused: "nan:7fc00000" is a NaN, but "nan:3f800000" would be
  // 1.0.
  return std::isnan(value) ? std::optional<float>(value) : std::nullopt;
}

}  // namespace

// SQLite turns a bound NaN into NULL, which would lose the value, so NaN goes in as text. Other
// floats widen to double without loss.
void SettingsRow::BindValue(SqliteStatement& statement, int index, const SettingsValue& value) {
  if (const int* i = std::get_if<int>(&value)) statement.BindInt(index, *i);
  else if (const float* f = std::get_if<float>(&value))
    std::isnan(*f) ? statement.BindText(index, NanText(*f)) : statement.BindDouble(index, *f);
  else statement.BindHeldText(index, std::get<std::string>(value));
}

bool SettingsRow::Read(const SqliteStatement& row, SettingsValue& out) {
  const int storage = row.ColumnType(2);
  // A row without a type name gets one from its storage. A blob or NULL value falls to "string"
  // and is then refused below, as its storage is not text.
  const std::string type = row.ColumnType(1) != SQLITE_NULL ? row.ColumnText(1)
                           : storage == SQLITE_INTEGER      ? "int"
                           : storage == SQLITE_FLOAT        ? "float"
                                                            : "string";
  if (type == "int" && storage == SQLITE_INTEGER) {
    const std::int64_t v = row.ColumnInt(2);
    // SQLite integers have 64 bits, so 2147483648 is refused here instead of being cut down to a
    // wrong int.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out.emplace<int>(static_cast<int>(v));
    return true;
  }
  if (type == "float" && storage == SQLITE_FLOAT) {
    out.emplace<float>(static_cast<float>(row.ColumnDouble(2)));
    return true;
  }
  if (type == "float" && storage == SQLITE_TEXT) {
    const std::optional<float> nan = ParseNanText(row.ColumnText(2));
    if (nan) out.emplace<float>(*nan);
    return nan.has_value();
  }
  if (type == "string" && storage == SQLITE_TEXT) {
    out.emplace<std::string>(row.ColumnText(2));
    return true;
  }
  // Mismatched pairs, such as type "float" stored as an integer, end here; out keeps its old value
  // on every failure.
  return false;
}

}  // namespace engine
