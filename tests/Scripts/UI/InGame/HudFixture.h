#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Scripts/Event/SelectAnimationEvent.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/store/MemorySettingsStore.h"
#include "scenes/HudPrefab.h"
#include "support/EngineFixture.h"

namespace hudtest {

// The town's HUD as its builder makes it, on a fresh in-memory store, with no
// game manager: the counters start from 0.
class HudFixture : public enginetest::EngineTest {
 protected:
  static constexpr double kFrame = 1.0 / 100;

  HudFixture() {
    engine::SettingsStore::SetCurrent(&store);
    {
      engine::World::Batch batch(world());
      hub = HudPrefab::Add(world());
    }
    panel = hub->InGamePanel.Get();
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this, &HudFixture::OnAnimation);
    Frame(0.0);
  }
  ~HudFixture() override {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this, &HudFixture::OnAnimation);
    engine::SettingsStore::SetCurrent(nullptr);
  }

  // Steps until the clock has run this many seconds more.
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

  // The object of that name, shown or hidden.
  engine::GameObject& Object(const std::string& name) {
    for (engine::GameObject* root : world().Roots())
      if (engine::GameObject* found = FindIn(*root->transform(), name)) return *found;
    throw std::runtime_error("no object " + name);
  }
  bool Shown(const std::string& name) { return Object(name).activeSelf(); }
  std::string TextOf(const std::string& name) { return Object(name).GetComponent<engine::Text>()->text; }

  engine::MemorySettingsStore store;
  UIManager* hub = nullptr;
  InGamePanel* panel = nullptr;
  std::vector<std::string> animations;  // the animations raised, by name

 private:
  static engine::GameObject* FindIn(engine::Transform& parent, const std::string& name) {
    if (parent.gameObject()->Name() == name) return parent.gameObject();
    for (engine::Transform* child : parent.children())
      if (engine::GameObject* found = FindIn(*child, name)) return found;
    return nullptr;
  }
  void OnAnimation(const SelectAnimationEvent& e) { animations.push_back(EnumName(e.AnimationType)); }
};

}  // namespace hudtest
