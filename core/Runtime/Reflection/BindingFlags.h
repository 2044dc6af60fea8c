#pragma once

namespace ZorvGame::Core::Runtime::Reflection {

// Which members a lookup considers: it needs one of Instance / Static and one
// of Public / NonPublic to find anything.
enum class BindingFlags : int { Default = 0, Instance = 4, Static = 8, Public = 16, NonPublic = 32 };

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
  return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(BindingFlags flags, BindingFlags flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace ZorvGame::Core::Runtime::Reflection
