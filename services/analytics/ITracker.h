/*
 * Sets out the calls a backend has to answer: setup, screens, events, user properties, level
 * progress and the collection switch. TrackingManager holds its backends through this type and
 * reaches the event overloads by argument type, so a concrete backend has to implement each of
 * them.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/services/AnalyticsParameter.h"

namespace ZorvGame::Tracking {

// One analytics backend.
class ITracker {
 public:
  using Parameter = engine::AnalyticsParameter;
  using String = const std::string&;

  // The manager owns its backends through unique pointers to ITracker, so deleting one needs a
  // virtual destructor.
  virtual ~ITracker() = default;

  virtual void Init() = 0;
  virtual void TrackScreen(String screen) = 0;
  virtual void TrackEvent(String name) = 0;
  virtual void TrackEvent(String name, String param, String value) = 0;
  virtual void TrackEvent(String name, String param, int value) = 0;
  virtual void TrackEvent(String name, String param1, String value1, String param2, String value2) = 0;
  virtual void TrackEvent(String name, String param1, String value1, String param2, int value2) = 0;
  virtual void TrackEvent(String name, String param1, int value1, String param2, int value2) = 0;
  // A double for value2 is ambiguous between int and float, so callers write 1.5f rather than 1.5.
  virtual void TrackEvent(String name, String param1, String value1, String param2, float value2) = 0;
  virtual void TrackEvent(String name, String param1, String value1, String param2, String value2, String param3,
                          String value3) = 0;
  virtual void TrackEvent(String name, String param1, String value1, String param2, String value2, String param3,
                          int value3) = 0;
  virtual void TrackEvent(String name, const std::vector<Parameter>& parameters) = 0;
  virtual void TrackUserProperty(String name, String value) = 0;
  virtual void SetCollectDataEnabled(bool enabled) = 0;
  virtual void TrackLevelStart(int level) = 0;
  virtual void TrackLevelCompleted(int level, int playTime) = 0;
  virtual void TrackLevelFail(int level, int playTime) = 0;
};

}  // namespace ZorvGame::Tracking
