/*
 * Finds the push-messaging system of the running engine.
 */
#include "engine/services/PushMessaging.h"

namespace engine {

PushMessaging& PushMessaging::Current() { return Engine::Current().System<PushMessaging>(); }

}  // namespace engine
