/*
 * Stages of a process; the manager drops those found TERMINATED or CANCELLED after its walk.
 */
#pragma once

#include <cstdint>

namespace ZorvGame::Core::Runtime::Process {

enum class ProcessState : std::int32_t { CREATED = 0, STARTED = 1, TERMINATED = 2, CANCELLED = 3 };

}  // namespace ZorvGame::Core::Runtime::Process
