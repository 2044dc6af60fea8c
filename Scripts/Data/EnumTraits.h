#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// One named value of a game enum.
template <typename E>
struct EnumEntry {
  E value;
  std::string_view name;
};

// Filled once per game enum by GAME_ENUM: its type name and its values in order.
template <typename E>
struct EnumNames;

template <typename E>
concept GameEnum = std::is_enum_v<E> && requires { EnumNames<E>::kEntries; };

// Names, numbers and parsing, shared by every game enum. Stored progress keeps
// numbers and keys keep names, so both directions must be exact and total.
template <GameEnum E>
class EnumTraits {
 public:
  static constexpr std::string_view TypeName() { return EnumNames<E>::kTypeName; }
  // The number of named values (a gap in the numbering is not a value).
  static constexpr std::size_t Count() { return EnumNames<E>::kEntries.size(); }
  static constexpr const auto& Entries() { return EnumNames<E>::kEntries; }
  static constexpr int ToNumber(E value) { return static_cast<int>(value); }

  // The value's name; a number without a name prints as its decimal text.
  static std::string Name(E value) {
    for (const auto& entry : Entries()) {
      if (entry.value == value) return std::string(entry.name);
    }
    return std::to_string(ToNumber(value));
  }

  // Exact, case-sensitive match of a value name.
  static std::optional<E> Parse(std::string_view name) {
    for (const auto& entry : Entries()) {
      if (entry.name == name) return entry.value;
    }
    return std::nullopt;
  }

  // The value with this number, or nothing when no value has it.
  static std::optional<E> FromNumber(long long number) {
    for (const auto& entry : Entries()) {
      if (ToNumber(entry.value) == number) return entry.value;
    }
    return std::nullopt;
  }

  static bool IsDefined(long long number) { return FromNumber(number).has_value(); }
};

template <GameEnum E>
std::string EnumName(E value) {
  return EnumTraits<E>::Name(value);
}

#define GAME_ENUM_VALUE(name, number) name = number,
#define GAME_ENUM_ENTRY(name, number) EnumEntry<Enum>{Enum::name, #name},

// Declares `enum class Type : Width` from a value list VALUES(X) of X(name, number)
// and registers its names, so names and numbers are written only once.
#define GAME_ENUM(Type, Width, VALUES)                             \
  enum class Type : Width { VALUES(GAME_ENUM_VALUE) };             \
  template <>                                                      \
  struct EnumNames<Type> {                                         \
    using Enum = Type;                                             \
    static constexpr std::string_view kTypeName = #Type;           \
    static constexpr std::array kEntries{VALUES(GAME_ENUM_ENTRY)}; \
  };
