/*
 * Runs a pool of backgrounds as a queue: Init fills it, GetBackgroundPanel takes from the front,
 * and HideBackgroundPanel hides what comes back and puts it at the end. The scene's own background
 * is both the template for clones and a member of the pool. A lent background is not in the queue,
 * so it can be reused only once its borrower hands it back.
 */
#pragma once

#include <deque>

#include "core/Runtime/Singletons/Singleton.h"
#include "core/ui/IUiManager.h"
#include "core/ui/UIBackground.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/World.h"

namespace ZorvGame::UI {

// The screen manager's base: lends the panels below it dim backgrounds, first
// in first out, cloning the scene's background object when none is free.
// Backgrounds live under the manager's object and are never destroyed.
template <typename T>
class UIManagerSingleton : public Core::Runtime::Singleton::Singleton<T>, public IUiManager {
 public:
  bool isUseBackground = true;
  engine::Handle<UIBackground> background;

  void Init() override { InitBackgroundQueue(1); }

  void InitBackgroundQueue(int initCount) override {
    if (!isUseBackground) return;
    if (!background) {
      engine::Log::Error("No background attached");
      return;
    }
    backgroundQueue.clear();
    // With initCount 1 the queue holds one clone and then the original, so two panels can be
    // served before another clone is made.
    for (int i = 0; i < initCount; ++i)
      if (UIBackground* clone = CloneBackground()) backgroundQueue.emplace_back(clone);
    // CloneBackground hides each clone itself; the original needs its own call before it joins
    // them.
    HideAtOnce(*background);
    backgroundQueue.emplace_back(background.Get());
  }

  UIBackground* GetBackgroundPanel() override {
    while (!backgroundQueue.empty() && !backgroundQueue.front()) backgroundQueue.pop_front();
    // Null comes back only when the queue is empty and no clone can be made, so borrowers must
    // check for it.
    if (backgroundQueue.empty()) {
      UIBackground* clone = CloneBackground();
      if (!clone) return nullptr;
      backgroundQueue.emplace_back(clone);
    }
    UIBackground* lent = backgroundQueue.front().Get();
    backgroundQueue.pop_front();
    return lent;
  }

  void HideBackgroundPanel(UIBackground* bg, bool instantAction) override {
    if (!bg) return;
    if (engine::ScreenAnimation* animation = bg->uiElement.Get())
      animation->Hide(instantAction, animation->disableWhenHidden);
    // Queued without waiting for the hide animation to end. The caller gives a background back
    // once per loan, since a second entry would let two panels share it.
    backgroundQueue.emplace_back(bg);
  }

 protected:
  UIManagerSingleton() = default;
  // A copy lends only what it clones itself.
  UIManagerSingleton(const UIManagerSingleton& other)
      : Core::Runtime::Singleton::Singleton<T>(other),
        isUseBackground(other.isUseBackground),
        background(other.background) {}

 private:
  UIBackground* CloneBackground() {
    if (!background) {
      engine::Log::Error("No background attached");
      return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(*background->gameObject(), this->transform());
    UIBackground* clone = copy->GetComponent<UIBackground>();
    if (clone) HideAtOnce(*clone);
    return clone;
  }

  static void HideAtOnce(UIBackground& bg) {
    if (engine::ScreenAnimation* animation = bg.uiElement.Get()) animation->Hide(true, animation->disableWhenHidden);
  }

  std::deque<engine::Handle<UIBackground>> backgroundQueue;
};

}  // namespace ZorvGame::UI
