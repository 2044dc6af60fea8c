#include "core/Runtime/Utils/IPValidator.h"

#include <regex>

namespace ZorvGame::Core::Runtime::Utils {

bool IPValidator::IsValidIPAddress(std::string_view text) {
  static const std::regex address(
      R"(\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.)"
      R"((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)");
  return std::regex_search(text.begin(), text.end(), address);
}

}  // namespace ZorvGame::Core::Runtime::Utils
