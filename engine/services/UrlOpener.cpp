#include "engine/services/UrlOpener.h"

#include "engine/loop/Engine.h"

namespace engine {

UrlOpener& UrlOpener::Current() { return Engine::Current().System<UrlOpener>(); }

void UrlOpener::OpenURL(const std::string& url) {
  opened_.push_back(url);
  for (const auto& listener : listeners_) listener(url);
}

}  // namespace engine
