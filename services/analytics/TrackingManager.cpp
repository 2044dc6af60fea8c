/*
 * Builds the analytics backends and passes each tracking call on to them. Init fills a static
 * list, the static Track calls walk it through ToEveryTracker, and OnDestroy empties it. The list
 * and the collection flag belong to the class rather than to one manager, so callers need no
 * instance. A call made before Init finds an empty list and is dropped, not queued.
 */
#include "services/analytics/TrackingManager.h"

#include "engine/log/Log.h"
#include "services/analytics/FirebaseTracker.h"

namespace ZorvGame::Tracking {

void TrackingManager::Init() {
  engine::Log::SetEnabled(false);
  // The list is static and may still hold backends from an earlier manager; without this, events
  // would be sent twice.
  trackers.clear();
  trackers.reserve(trackerTypes.size());
  // Ownership passes to the latest manager, so an older one destroyed afterwards fails the test in
  // OnDestroy and leaves the new backends alone.
  builder = this;
  for (TrackerType type : trackerTypes) {
    // Other types are skipped, so the list can be shorter than trackerTypes: ByteBrew followed by
    // Firebase gives one backend.
    if (type != TrackerType::Firebase) continue;
    auto tracker = std::make_unique<FirebaseTracker>();
    tracker->Init();
    trackers.push_back(std::move(tracker));
  }
}

void TrackingManager::OnDestroy() {
  if (builder != this) return;
  trackers.clear();
  builder = nullptr;
}

// The callable runs before this returns, which is why the callers' lambdas can capture their
// arguments by reference.
template <typename Send>
void TrackingManager::ToEveryTracker(Send&& send) {
  if (!CanCollectUserData) return;
  for (const auto& tracker : trackers) send(*tracker);
}

void TrackingManager::TrackScreen(String screen) {
  ToEveryTracker([&](ITracker& t) { t.TrackScreen(screen); });
}

void TrackingManager::TrackEvent(String name) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name); });
}

void TrackingManager::TrackEvent(String name, String param, String value) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param, value); });
}

void TrackingManager::TrackEvent(String name, String param, int value) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param, value); });
}

void TrackingManager::TrackEvent(String name, String param1, String value1, String param2, String value2) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param1, value1, param2, value2); });
}

void TrackingManager::TrackEvent(String name, String param1, String value1, String param2, int value2) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param1, value1, param2, value2); });
}

void TrackingManager::TrackEvent(String name, String param1, int value1, String param2, int value2) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param1, value1, param2, value2); });
}

void TrackingManager::TrackEvent(String name, String param1, String value1, String param2, float value2) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param1, value1, param2, value2); });
}

void TrackingManager::TrackEvent(String name, String param1, String value1, String param2, String value2,
                                 String param3, String value3) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param1, value1, param2, value2, param3, value3); });
}

void TrackingManager::TrackEvent(String name, String param1, String value1, String param2, String value2,
                                 String param3, int value3) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, param1, value1, param2, value2, param3, value3); });
}

void TrackingManager::TrackEvent(String name, const std::vector<Parameter>& parameters) {
  ToEveryTracker([&](ITracker& t) { t.TrackEvent(name, parameters); });
}

void TrackingManager::TrackUserProperty(String name, String value) {
  ToEveryTracker([&](ITracker& t) { t.TrackUserProperty(name, value); });
}

void TrackingManager::TrackLevelStart(int level) {
  ToEveryTracker([&](ITracker& t) { t.TrackLevelStart(level); });
}

void TrackingManager::TrackLevelCompleted(int level, int playTime) {
  ToEveryTracker([&](ITracker& t) { t.TrackLevelCompleted(level, playTime); });
}

void TrackingManager::TrackLevelFail(int level, int playTime) {
  ToEveryTracker([&](ITracker& t) { t.TrackLevelFail(level, playTime); });
}

// This walks the list itself because ToEveryTracker returns early once the flag is false, and the
// backends would then not hear that collection was turned off.
void TrackingManager::SetEnableUserDataCollected(bool isEnabled) {
  CanCollectUserData = isEnabled;
  for (const auto& tracker : trackers) tracker->SetCollectDataEnabled(isEnabled);
}

}  // namespace ZorvGame::Tracking
