/*
 * Collects log lines through a sink that lives exactly as long as the object: the constructor adds
 * it and the destructor removes it. The queries scan the collected lines in the order they
 * arrived.
 */
#include "engine/log/LogCapture.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

LogCapture::LogCapture()
    : sinkId_(Log::AddSink([this](LogLevel level, std::string_view text) {
        // The text arrives as a view that owns nothing, so it is copied to outlast the call.
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Log::RemoveSink(sinkId_); }

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> texts;
  for (const Line& line : lines_)
    if (line.level == level) texts.push_back(line.text);
  return texts;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  // Compares the whole text: "disk" does not match a line saying "disk full".
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& line) { return line.level == level && line.text == text; });
}

int LogCapture::Count(LogLevel level) const {
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(),
                                        [&](const Line& line) { return line.level == level; }));
}

}  // namespace engine
