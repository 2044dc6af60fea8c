#pragma once

#include <map>
#include <string>

#include "engine/loop/EngineSystem.h"
#include "engine/services/ServiceSignal.h"

namespace engine {

// The push-messaging service, standing in: tests (or the app) deliver a token
// or a message, and the registered handlers hear it on the main thread.
class PushMessaging : public EngineSystem {
 public:
  using Data = std::map<std::string, std::string>;

  static PushMessaging& Current();

  ServiceSignal<std::string> tokenReceived;
  ServiceSignal<std::string, Data> messageReceived;

  void DeliverToken(const std::string& token) { tokenReceived.Emit(token); }
  void DeliverMessage(const std::string& from, const Data& data) { messageReceived.Emit(from, data); }
};

}  // namespace engine
