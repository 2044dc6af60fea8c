#pragma once

#include <cstdint>

namespace ZorvGame::RemoteConfig {

// Where the remote configuration's fetch stands.
enum class RemoteFetchStatus : std::int32_t { NotFetch = 0, Fetching = 1, FetchFinish = 2 };

}  // namespace ZorvGame::RemoteConfig
