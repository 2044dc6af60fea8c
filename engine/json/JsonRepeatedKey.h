#pragma once

#include <string>
#include <vector>

namespace engine {

// A key that one object of a JSON text names more than once; a parse keeps
// only its last value, so the earlier ones would vanish without a word.
struct JsonRepeatedKey {
  // From the top down to the object: its keys, and places in lists as numbers.
  std::vector<std::string> path;
  std::string key;
};

}  // namespace engine
