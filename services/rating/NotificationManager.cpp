#include "services/rating/NotificationManager.h"

#include "engine/object/Handle.h"

// The service outlives the manager: a delivery after the manager is gone reaches no one.
void NotificationManager::Start() {
  engine::PushMessaging& push = engine::PushMessaging::Current();
  const engine::Handle<NotificationManager> self(this);
  push.tokenReceived.Add([self](const std::string& token) {
    if (NotificationManager* manager = self.Get()) manager->OnTokenReceived(token);
  });
  push.messageReceived.Add([self](const std::string& sender, const engine::PushMessaging::Data& message) {
    if (NotificationManager* manager = self.Get()) manager->OnMessageReceived(sender, message);
  });
}
