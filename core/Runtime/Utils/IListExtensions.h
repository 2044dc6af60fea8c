#pragma once

namespace ZorvGame::Core::Runtime::Extensions {

class IListExtensions {
 public:
  // True for no list or a list with no elements.
  template <typename List>
  static bool IsNullOrEmpty(const List* list) {
    return !list || list->empty();
  }
};

}  // namespace ZorvGame::Core::Runtime::Extensions
