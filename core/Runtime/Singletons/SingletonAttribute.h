#pragma once

#include <concepts>
#include <string_view>

namespace ZorvGame::Core::Runtime::Singleton {

// What a manager class declares about itself: the template it would be made
// from and whether its object is kept across scene loads. A manager class
// declares it as `static constexpr SingletonAttribute singletonAttribute{...};`.
struct SingletonAttribute {
  std::string_view Name;
  bool IsDontDestroy = false;

  constexpr explicit SingletonAttribute(std::string_view name, bool isDontDestroy = false)
      : Name(name), IsDontDestroy(isDontDestroy) {}
};

template <typename T>
concept DeclaresSingletonAttribute = requires {
  { T::singletonAttribute } -> std::convertible_to<const SingletonAttribute&>;
};

}  // namespace ZorvGame::Core::Runtime::Singleton
