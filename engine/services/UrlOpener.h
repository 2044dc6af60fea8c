#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/EngineSystem.h"

namespace engine {

// Opens web addresses: here it only records them and tells its listeners
// (the app prints them).
class UrlOpener : public EngineSystem {
 public:
  static UrlOpener& Current();
  void OpenURL(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }
  void AddListener(std::function<void(const std::string&)> listener) { listeners_.push_back(std::move(listener)); }

 private:
  std::vector<std::string> opened_;
  std::vector<std::function<void(const std::string&)>> listeners_;
};

}  // namespace engine
