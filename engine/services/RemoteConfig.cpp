/*
 * Answers fetches after a delay and parses the text settings that script those answers. Fetch puts
 * its callback in timers_; OnFrameStart feeds in the real time, and once the delay has passed the
 * callback is posted to the engine's queue. Set and Check share Assign, so they accept the same
 * values.
 */
#include "engine/services/RemoteConfig.h"

#include <charconv>
#include <cmath>

#include "engine/loop/Engine.h"

namespace engine {

RemoteConfig& RemoteConfig::Current() { return Engine::Current().System<RemoteConfig>(); }

void RemoteConfig::Fetch(std::function<void(bool)> done) {
  ++fetches_;
  // The fetch is still counted, but its callback is dropped and will not run.
  if (answer == Answer::Never) return;
  // The outcome is settled at the request; changing answer during the delay affects later fetches
  // only.
  const bool success = answer == Answer::Success;
  // The delay counts from the time last given to timers_, at a frame start: with 10.0 there and a
  // delay of 0.3, the answer is posted at the first frame start at or after 10.3.
  timers_.After(0, delaySeconds,
                [done = std::move(done), success] { Engine::Current().Post([done, success] { done(success); }); });
}

// The pointer leads into served itself, so it holds only until that entry is erased.
const std::string* RemoteConfig::Value(const std::string& key) const {
  const auto found = served.find(key);
  return found == served.end() ? nullptr : &found->second;
}

bool RemoteConfig::Set(const std::string& name, const std::string& value, std::string& problem) {
  return Assign(name, value, problem, true);
}

bool RemoteConfig::Check(const std::string& name, const std::string& value, std::string& problem) {
  RemoteConfig scratch;
  return scratch.Assign(name, value, problem, false);
}

bool RemoteConfig::Assign(const std::string& name, const std::string& value, std::string& problem, bool apply) {
  if (name == "answer") {
    Answer parsed;
    if (value == "success") parsed = Answer::Success;
    else if (value == "failure") parsed = Answer::Failure;
    else if (value == "never") parsed = Answer::Never;
    else return problem = "the remote configuration's answer is success, failure or never, not '" + value + "'", false;
    if (apply) answer = parsed;
    return true;
  }
  if (name == "delay") {
    double seconds = 0.0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seconds);
    // Trailing text, infinity, NaN and negative numbers are refused; 0 is allowed and answers at
    // the next frame start.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(seconds) || seconds < 0.0)
      return problem = "the remote configuration's delay is seconds, 0 or more, not '" + value + "'", false;
    if (apply) delaySeconds = seconds;
    return true;
  }
  problem = "unknown remote configuration setting '" + name + "' (answer, delay)";
  return false;
}

void RemoteConfig::OnFrameStart() { timers_.Advance(Engine::Current().time().realtimeSinceStartup, true); }

}  // namespace engine
