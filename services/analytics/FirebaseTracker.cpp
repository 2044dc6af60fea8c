/*
 * Packs typed tracking calls into analytics parameters and passes them to the analytics service.
 * The event overloads and level methods all end in Send, while screens and user properties call
 * the service directly; each of these paths tests the same readiness flag, which the constructor's
 * dependency check sets.
 */
#include "services/analytics/FirebaseTracker.h"

#include <string>

#include "engine/services/Analytics.h"
#include "services/analytics/TrackingManager.h"

namespace ZorvGame::Tracking {

FirebaseTracker::FirebaseTracker() {
  // The callback holds a weak pointer and not this, so an answer that comes after the tracker is
  // destroyed finds nothing to lock and returns.
  std::weak_ptr<Readiness> readiness = readiness_;
  engine::Analytics::Current().CheckDependencies([readiness](bool available) {
    const auto ready = readiness.lock();
    // A negative answer leaves the flag false, and no second check is started here.
    if (!ready || !available) return;
    ready->isAvailable = true;
    // The manager may not exist when the answer comes; the tracker's own flag is set regardless.
    if (TrackingManager* manager = TrackingManager::Instance()) manager->firebase_init = true;
  });
}

void FirebaseTracker::Send(String name, std::vector<Parameter> parameters) const {
  if (readiness_->isAvailable) engine::Analytics::Current().LogEvent(name, std::move(parameters));
}

void FirebaseTracker::TrackScreen(String screen) {
  if (readiness_->isAvailable) engine::Analytics::Current().LogScreenView(screen);
}

void FirebaseTracker::TrackEvent(String name) { Send(name, {}); }

void FirebaseTracker::TrackEvent(String name, String param, String value) { Send(name, {Text(param, value)}); }

// Number widens the int to std::int64_t, the integer type that Parameter is given.
void FirebaseTracker::TrackEvent(String name, String param, int value) { Send(name, {Number(param, value)}); }

void FirebaseTracker::TrackEvent(String name, String param1, String value1, String param2, String value2) {
  Send(name, {Text(param1, value1), Text(param2, value2)});
}

void FirebaseTracker::TrackEvent(String name, String param1, String value1, String param2, int value2) {
  Send(name, {Text(param1, value1), Number(param2, value2)});
}

void FirebaseTracker::TrackEvent(String name, String param1, int value1, String param2, int value2) {
  Send(name, {Number(param1, value1), Number(param2, value2)});
}

// The float is widened to double, so 0.1f is sent as about 0.1000000015.
void FirebaseTracker::TrackEvent(String name, String param1, String value1, String param2, float value2) {
  Send(name, {Text(param1, value1), Real(param2, value2)});
}

void FirebaseTracker::TrackEvent(String name, String param1, String value1, String param2, String value2,
                                 String param3, String value3) {
  Send(name, {Text(param1, value1), Text(param2, value2), Text(param3, value3)});
}

void FirebaseTracker::TrackEvent(String name, String param1, String value1, String param2, String value2,
                                 String param3, int value3) {
  Send(name, {Text(param1, value1), Text(param2, value2), Number(param3, value3)});
}

// Send takes its list by value, so the caller's vector is copied and stays unchanged.
void FirebaseTracker::TrackEvent(String name, const std::vector<Parameter>& parameters) { Send(name, parameters); }

void FirebaseTracker::TrackUserProperty(String name, String value) {
  if (readiness_->isAvailable) engine::Analytics::Current().SetUserProperty(name, value);
}

// The level is sent as text and play time as a number: TrackLevelCompleted(12, 90) sends
// finish_level with level "12" and play_time 90. Keep the types alike across the three level
// events.
void FirebaseTracker::TrackLevelStart(int level) { Send("play_level", {Text("level", std::to_string(level))}); }

void FirebaseTracker::TrackLevelCompleted(int level, int playTime) {
  Send("finish_level", {Text("level", std::to_string(level)), Number("play_time", playTime)});
}

void FirebaseTracker::TrackLevelFail(int level, int playTime) {
  Send("fail_level", {Text("level", std::to_string(level)), Number("play_time", playTime)});
}

}  // namespace ZorvGame::Tracking
