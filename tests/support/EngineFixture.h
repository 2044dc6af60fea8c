#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "support/ManualEngineTest.h"

namespace enginetest {

// Every hook a Probe hears, as "name.Hook".
inline std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// A behaviour that records its hooks, for watching the frame.
class Probe : public engine::Behaviour {
  ENGINE_BEHAVIOUR(Probe, "Tests.Probe")

 public:
  std::string label = "probe";
  // Fixed steps come and go with frame lengths; only tests about them listen.
  bool recordFixed = false;

  void Awake() override { Record("Awake"); }
  void OnEnable() override { Record("OnEnable"); }
  void Start() override { Record("Start"); }
  void Update() override { Record("Update"); }
  void FixedUpdate() override {
    if (recordFixed) Record("FixedUpdate");
  }
  void LateUpdate() override { Record("LateUpdate"); }
  void OnDisable() override { Record("OnDisable"); }
  void OnDestroy() override { Record("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool focused) override { Record(focused ? "Focus" : "Unfocus"); }
  void OnApplicationQuit() override { Record("Quit"); }
  void OnMessage(std::string_view name) override { Record(std::string(name)); }

 protected:
  void Record(const std::string& hook) { Calls().push_back(label + "." + hook); }
};

// A fresh engine on a manual clock; frames are stepped by hand.
class EngineTest : public ManualEngineTest {
 protected:
  EngineTest() { Calls().clear(); }

  void Frame(double seconds = 1.0 / 60.0) { StepFor(seconds); }
  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  // Built inside a batch, so the label is set before Awake.
  template <typename T = Probe>
  T* Spawn(const std::string& label, engine::Transform* parent = nullptr) {
    engine::World::Batch batch(world());
    engine::GameObject* object = world().CreateObject(label, parent);
    T* probe = object->AddComponent<T>();
    probe->label = label;
    return probe;
  }

  // Calls since the last Take.
  std::vector<std::string> Take() {
    std::vector<std::string> calls = Calls();
    Calls().clear();
    return calls;
  }

  engine::LogCapture log;
};

}  // namespace enginetest
