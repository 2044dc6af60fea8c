#pragma once

#include <cstdint>

namespace ZorvGame::Core::Runtime::Pool {

// How a pool tells an object that it was taken or returned.
enum class PoolItemNotificationType : std::int32_t {
  None = 0,
  Interface = 1,
  SendMessage = 2,
  BroadcastMessage = 3,
};

}  // namespace ZorvGame::Core::Runtime::Pool
