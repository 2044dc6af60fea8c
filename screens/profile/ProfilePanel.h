#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Enums/TabProfile.h"
#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "screens/profile/FlagItem.h"
#include "screens/profile/ZodiacItem.h"

class JobCompletionEvent;
class TabSelectProfile;

// screens/profile: the profile screen (ProfilePanel) with its tab buttons,
// flag and zodiac cells, the name rules, the play-time and distance counters
// and the flag sprites. It reads and writes the statistics in the player's
// profile through the game manager, hears job completions and its own tab and
// cell events on the bus, and opens from the HUD. The statistics reach the store
// with the profile's saves; only the name is written here.

// The profile screen: the player's statistics, name, flag and zodiac sign on three tabs.
// It stays active when hidden and hears completed jobs from its first enable to the end
// of the scene, so jobs count while it is closed.
class ProfilePanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(ProfilePanel, "ProfilePanel")

 public:
  static constexpr const char* kNameKey = "NamePlayer";
  static constexpr const char* kDefaultName = "Player #1000";

  engine::Handle<engine::Text> tTimeSpent;
  engine::Handle<engine::Text> tRanking;
  engine::Handle<engine::Text> tDistance;
  engine::Handle<engine::Text> tChestOpened;
  engine::Handle<engine::Text> tGarbageRemoved;
  engine::Handle<engine::Text> tJobDone;
  // The page of each tab, in TabProfile order.
  std::vector<engine::Handle<engine::GameObject>> bar;
  TabProfile tabProfile = TabProfile::Profile;
  std::vector<engine::Handle<FlagItem>> flagItems;
  std::vector<engine::Handle<ZodiacItem>> zodiacs;
  engine::Handle<engine::InputField> inputField;

  // "hh:mm:ss", hours not wrapped.
  static std::string TimeText(double seconds);
  // The stored name, or the default one.
  static std::string StoredName();

  void Open();
  void Close();
  void SetInfor();
  void SetName();
  // The name field takes the keyboard, its name selected so that the first keys replace it;
  // ending it blank keeps the old one.
  void OpenKeyboard();
  void OnInputFinished(const std::string& value);

 protected:
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void JobCompleteCallBack(const JobCompletionEvent& e);
  void TabSelectCallBack(const TabSelectProfile& e);
  void ShowTime() const;

  bool listening_ = false;
};
