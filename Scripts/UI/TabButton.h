#pragma once

#include <optional>

#include "Scripts/GameManger/SoundManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"

// A tab of a tabbed shop screen: a tap raises the tab event naming its page
// (one event object kept for the tab's life), and its background is lit
// exactly while the last tab event named its page. Tab is the screen's page
// enum, whose first value is the first page; Event carries it as TapSelectType.
template <typename Tab, typename Event>
class TabButton : public engine::Behaviour {
 public:
  Tab barType{};                         // the page this tab opens
  engine::Handle<engine::Image> bgItem;  // lit while its page is shown

  // Until the next tab event, a tab shows its background only when it is the first tab.
  void OnEnable() override {
    Kept();
    Events().AddListener(this, &TabButton::OnTabEvent);
    UpdateBackgroundState(Tab{});
  }
  void OnDisable() override { Events().RemoveListener(this, &TabButton::OnTabEvent); }

  void OnSelect() {
    Event& event = Kept();
    event.TapSelectType = barType;
    Events().Raise(event);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
  }
  void SetInfo(Tab type) {
    barType = type;
    UpdateBackgroundState(Tab{});
  }
  void UpdateBackgroundState(Tab selectedType) {
    if (engine::Image* background = bgItem.Get()) background->gameObject()->SetActive(selectedType == barType);
  }

 protected:
  TabButton() = default;
  TabButton(const TabButton&) = default;

 private:
  static ZorvGame::Core::Runtime::EventManager::EventManager& Events() {
    return ZorvGame::Core::Runtime::EventManager::EventManager::Instance();
  }
  Event& Kept() {
    if (!selectTapevent_) selectTapevent_.emplace();
    return *selectTapevent_;
  }
  void OnTabEvent(const Event& e) { UpdateBackgroundState(e.TapSelectType); }

  std::optional<Event> selectTapevent_;
};
