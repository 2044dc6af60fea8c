/*
 * Defines the kinds of a remote setting from one macro list, expanded once into the enum and once
 * into its name table so that the two stay in step.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "Scripts/Data/EnumTraits.h"

// The kind of value a remote setting holds.
#define REMOTE_CONFIG_TYPE_VALUES(X) \
  X(BOOL, 0) \
  X(INT, 1) \
  X(STRING, 2)

namespace ZorvGame::RemoteConfig {
enum class RemoteConfigType : std::int32_t { REMOTE_CONFIG_TYPE_VALUES(GAME_ENUM_VALUE) };
}  // namespace ZorvGame::RemoteConfig

template <>
struct EnumNames<ZorvGame::RemoteConfig::RemoteConfigType> {
  using Enum = ZorvGame::RemoteConfig::RemoteConfigType;
  static constexpr std::string_view kTypeName = "RemoteConfigType";
  // The array's size is deduced from the list.
  static constexpr std::array kEntries{REMOTE_CONFIG_TYPE_VALUES(GAME_ENUM_ENTRY)};
};
#undef REMOTE_CONFIG_TYPE_VALUES
