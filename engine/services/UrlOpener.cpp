/*
 * Records each address, traces it, then calls the listeners in the order added, before OpenURL
 * returns.
 */
#include "engine/services/UrlOpener.h"

#include "engine/log/Trace.h"
#include "engine/loop/Engine.h"

namespace engine {

UrlOpener& UrlOpener::Current() { return Engine::Current().System<UrlOpener>(); }

void UrlOpener::OpenURL(const std::string& url) {
  opened_.push_back(url);
  Trace::Emit("url", {{"url", url}});
  for (const auto& listener : listeners_) listener(url);
}

}  // namespace engine
