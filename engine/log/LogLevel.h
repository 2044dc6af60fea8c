/*
 * Names the three severities a log line can have, mildest first.
 */
#pragma once

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

}  // namespace engine
