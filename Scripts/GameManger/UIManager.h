#pragma once

#include <vector>

#include "Scripts/CamController/TouchField.h"
#include "Scripts/Jobs/Dancer/JobDancePanel.h"
#include "Scripts/UI/AnimationShopPanel.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "Scripts/UI/Inventory/InventoryShopPanel.h"
#include "Scripts/UI/SelectAva/SelectAvaPanel.h"
#include "Scripts/UI/Setting/SettingPanel.h"
#include "Scripts/UI/SkinShop/SkinShopPanel.h"
#include "core/ui/BaseUI.h"
#include "core/ui/UIManagerSingleton.h"
#include "engine/object/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Joystick.h"
#include "jobs/completion/JobCompletePanel.h"
#include "screens/contacts/AIInteractPanel.h"
#include "screens/contacts/ConTactPanel.h"
#include "screens/leaderboard/LeaderBoardPanel.h"
#include "screens/network/NetworkErrorPanel.h"
#include "screens/profile/ProfilePanel.h"
#include "services/idle/IdleInterPanel.h"
#include "services/idle/RemoveRewardPanel.h"
#include "services/rating/RatingPanel.h"
#include "town/clock/TimerPanel.h"
#include "town/house/HousePanel.h"
#include "town/minievents/TreasureChestPanel.h"

class JobCompletionEvent;

// The town's screen hub: the one object that holds the HUD and every screen
// over the town, and answers whether a popup or another screen is open. Not
// kept across scenes.
class UIManager : public ZorvGame::UI::UIManagerSingleton<UIManager> {
  ENGINE_BEHAVIOUR(UIManager, "UIManager")

 public:
  using Screens = std::vector<engine::Handle<ZorvGame::UI::BaseUI>>;

  engine::Handle<engine::Joystick> JoyStick;
  engine::Handle<::InGamePanel> InGamePanel;
  // The three reward bursts.
  engine::Handle<engine::ParticleSystem> cashEffect;
  engine::Handle<engine::ParticleSystem> gemEffect;
  engine::Handle<engine::ParticleSystem> cupEffect;
  engine::Handle<::TouchField> TouchField;
  engine::Handle<::TimerPanel> TimerPanel;
  engine::Handle<::JobDancePanel> JobDancePanel;
  engine::Handle<::AnimationShopPanel> AnimationShopPanel;
  engine::Handle<::InventoryShopPanel> InventoryShopPanel;
  engine::Handle<::SkinShopPanel> SkinShopPanel;
  engine::Handle<::JobCompletePanel> JobCompletePanel;
  engine::Handle<::NetworkErrorPanel> NetworkErrorPanel;
  engine::Handle<::HousePanel> housePanel;
  engine::Handle<::SelectAvaPanel> SelectAvaPanel;
  engine::Handle<::SettingPanel> SettingPanel;
  engine::Handle<LeaderBoardPanel> leaderBoardPanel;
  engine::Handle<ProfilePanel> profilePanel;
  engine::Handle<::AIInteractPanel> AIInteractPanel;
  engine::Handle<::ConTactPanel> ConTactPanel;
  engine::Handle<IdleInterPanel> idleInterPanel;
  engine::Handle<RemoveRewardPanel> removeRewardPanel;
  engine::Handle<RatingPanel> ratingPanel;
  engine::Handle<::TreasureChestPanel> treasureChestPanel;

  // Each screen's builder adds it to the lists it belongs in: the popups are
  // the shops, contacts, job list, advert offers, leaderboard and rating
  // prompt; the other screens are every screen but the HUD, the avatar choice
  // and the idle offer.
  Screens popupScreens;
  Screens otherScreens;

  // The HUD of the town's hub, or none outside the town.
  static ::InGamePanel* Hud() {
    const UIManager* hub = Instance();
    return hub ? hub->InGamePanel.Get() : nullptr;
  }
  // The town's leaderboard screen, or none outside the town.
  static LeaderBoardPanel* Leaderboard() {
    const UIManager* hub = Instance();
    return hub ? hub->leaderBoardPanel.Get() : nullptr;
  }

  // Keeps the no-internet screen in step with the device's network, from the first frame on.
  void Update() override;
  // The avatar choice shows until an avatar has been chosen once.
  void Start() override {
    if (::SelectAvaPanel* choice = SelectAvaPanel.Get()) choice->SetInfo();
  }

  void OnEnable() override;
  void OnDisable() override;

  // Asked every frame by the camera and the allies: reads flags only.
  bool IsAnyPopupOpen() const { return AnyVisible(popupScreens); }
  bool IsAnyOtherUIPanelActive() const { return AnyVisible(otherScreens); }

 private:
  // Every job counts toward the rating prompt, which may open once the job's completion screen has closed.
  void OnJobCompleted(const JobCompletionEvent& e);
  engine::Routine ShowRatingAfterJobComplete();

  static bool AnyVisible(const Screens& screens) {
    for (const auto& screen : screens)
      if (const ZorvGame::UI::BaseUI* shown = screen.Get(); shown && shown->IsVisible()) return true;
    return false;
  }
};
