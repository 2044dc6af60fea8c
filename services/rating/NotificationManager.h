#pragma once

#include <string>

#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/services/PushMessaging.h"

// Registers with the push-messaging service; the game does not act on its
// tokens or messages.
class NotificationManager : public ZorvGame::Core::Runtime::Singleton::Singleton<NotificationManager> {
  ENGINE_BEHAVIOUR(NotificationManager, "NotificationManager")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"NotificationManager",
                                                                                             true};

  void Init() override {}
  void Start() override;

  void OnTokenReceived(const std::string& /*token*/) {}
  void OnMessageReceived(const std::string& /*sender*/, const engine::PushMessaging::Data& /*message*/) {}
};
