#pragma once

#include <string_view>

namespace ZorvGame::Core::Runtime::Singleton {

// A template name and persistence flag a class may carry; kept for the
// classes that declare it, read by nothing.
struct PrefabAttribute {
  std::string_view Name;
  bool Persistent = false;

  constexpr explicit PrefabAttribute(std::string_view name, bool persistent = false)
      : Name(name), Persistent(persistent) {}
};

}  // namespace ZorvGame::Core::Runtime::Singleton
