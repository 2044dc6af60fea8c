#pragma once

#include <string_view>

namespace ZorvGame::Core::Runtime::Utils {

class IPValidator {
 public:
  // True when the text holds, anywhere between word boundaries, four dotted
  // numbers from 0 to 255.
  static bool IsValidIPAddress(std::string_view text);
};

}  // namespace ZorvGame::Core::Runtime::Utils
