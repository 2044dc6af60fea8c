#pragma once

#include <string>

// One line an ally can say.
class RawChatData {
 public:
  int id = 0;
  std::string ChatContent;
};
