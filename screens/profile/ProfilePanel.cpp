/*
 * Shows the player's statistics, name and choice grids, and counts finished jobs. Two event
 * callbacks, registered at the first enable, drive the job count and the switching of pages. Open
 * fills the labels from the profile, and Update then refreshes only the time while the screen is
 * visible. The name lives in the settings store, and the input field is written back from there
 * after each edit.
 */
#include "screens/profile/ProfilePanel.h"

#include <cmath>

#include <fmt/format.h>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Data/ProfileMe.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/TabSelectProfile.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "screens/profile/PlayerName.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

PlayerProfile* Profile() {
  GameManager* game = GameManager::Instance();
  return game ? game->PlayerProfile.get() : nullptr;
}

ProfileMe* Statistics() {
  PlayerProfile* profile = Profile();
  return profile ? profile->ProfileMe.get() : nullptr;
}

void Write(const engine::Handle<engine::Text>& label, const std::string& text) {
  if (engine::Text* shown = label.Get()) shown->text = text;
}

}  // namespace

// Cuts to whole seconds before splitting: 3725.9 becomes 3725, shown as 01:02:05. Negative,
// infinite or NaN input shows 00:00:00. Hours have no upper limit, so 360000 seconds show as
// 100:00:00.
std::string ProfilePanel::TimeText(double seconds) {
  const double whole = std::isfinite(seconds) && seconds > 0.0 ? std::floor(seconds) : 0.0;
  const auto hours = static_cast<long long>(std::floor(whole / 3600.0));
  const auto minutes = static_cast<int>(std::floor(std::fmod(whole, 3600.0) / 60.0));
  const auto secondsPart = static_cast<int>(std::fmod(whole, 60.0));
  return fmt::format("{0:02}:{1:02}:{2:02}", hours, minutes, secondsPart);
}

std::string ProfilePanel::StoredName() { return engine::SettingsStore::Current().GetString(kNameKey, kDefaultName); }

void ProfilePanel::OnEnable() {
  BaseUI::OnEnable();
  // The callbacks stay registered until OnDestroy, so a second enable must not add them again, or
  // each finished job would count twice.
  if (listening_) return;
  listening_ = true;
  EventManager& events = EventManager::Instance();
  events.AddListener(this, &ProfilePanel::JobCompleteCallBack);
  events.AddListener(this, &ProfilePanel::TabSelectCallBack);
}

void ProfilePanel::OnDestroy() {
  if (listening_) {
    EventManager& events = EventManager::Instance();
    events.RemoveListener(this, &ProfilePanel::JobCompleteCallBack);
    events.RemoveListener(this, &ProfilePanel::TabSelectCallBack);
  }
  BaseUI::OnDestroy();
}

void ProfilePanel::Start() {
  // Raised as an event, not set directly, so this panel's TabSelectCallBack and other listeners
  // start on the same tab.
  EventManager::Instance().Raise(TabSelectProfile{TabProfile::Profile});
  SetName();
  if (engine::InputField* field = inputField.Get()) field->onEndEdit.AddListener(this, &ProfilePanel::OnInputFinished);
}

void ProfilePanel::Update() {
  if (IsVisible()) ShowTime();
}

void ProfilePanel::SetName() {
  if (engine::InputField* field = inputField.Get()) field->SetText(StoredName());
}

void ProfilePanel::OpenKeyboard() {
  if (engine::InputField* field = inputField.Get()) field->ActivateInputField();
}

void ProfilePanel::OnInputFinished(const std::string& value) {
  const std::optional<std::string> name = PlayerName::Clean(value);
  if (name) {
    engine::Log::Info("Người chơi nhập: " + *name);
    engine::SettingsStore::Current().SetString(kNameKey, *name);
  } else {
    engine::Log::Warning("ProfilePanel: the typed name has nothing to keep; the old name stays");
  }
  // Runs whether or not the name was kept: typing "  Star " leaves "Star" in the field, and a
  // refused name is replaced by the stored one.
  SetName();
}

void ProfilePanel::JobCompleteCallBack(const JobCompletionEvent& /*e*/) {
  if (ProfileMe* statistics = Statistics()) statistics->IncreaseJobDone();
}

// Shows the page whose index equals the tab's value and hides the rest. A value with no page, such
// as 5 with five pages, hides them all and logs a warning.
void ProfilePanel::TabSelectCallBack(const TabSelectProfile& e) {
  tabProfile = e.tab;
  const auto shown = static_cast<std::size_t>(e.tab);
  for (std::size_t page = 0; page < bar.size(); ++page)
    if (engine::GameObject* object = bar[page].Get()) object->SetActive(page == shown);
  if (shown >= bar.size()) engine::Log::WarningF("ProfilePanel: no page for the tab {0}; none shown", EnumName(e.tab));
  // The cells are filled each time their page is selected, so their frames match the choice stored
  // in the statistics.
  if (e.tab == TabProfile::Flag)
    for (const auto& cell : flagItems)
      if (FlagItem* item = cell.Get()) item->SetInfor();
  if (e.tab == TabProfile::Zodiac)
    for (const auto& cell : zodiacs)
      if (ZodiacItem* item = cell.Get()) item->SetInfor();
}

void ProfilePanel::Open() {
  if (CameraController* camera = CameraController::Instance()) camera->SetOriginalCameraPos();
  if (InGamePanel* hud = UIManager::Hud()) hud->HideInteractPanel();
  // Filled before Show, so the screen does not appear with the numbers of its last opening.
  SetInfor();
  Show();
}

// Gives back the HUD's interact panel and the camera that Open took over; each Open needs a Close
// to undo it.
void ProfilePanel::Close() {
  InGamePanel* hud = UIManager::Hud();
  if (hud) hud->ShowInteractPanel();
  if (CameraController* camera = CameraController::Instance()) camera->ResetCamera();
  if (hud) hud->SetProfile();
  Hide();
}

void ProfilePanel::SetInfor() {
  const PlayerProfile* profile = Profile();
  const ProfileMe* statistics = Statistics();
  // Without a profile or statistics the labels keep their last texts.
  if (!profile || !statistics) return;
  Write(tRanking, fmt::format("#{0}", profile->GetRank()));
  Write(tChestOpened, fmt::format("{0}", statistics->ChestOpened));
  Write(tGarbageRemoved, fmt::format("{0}", statistics->GarbageRemove));
  Write(tJobDone, fmt::format("{0}", statistics->JobDone));
  Write(tDistance, fmt::format("{0:.0f} m", statistics->DistanceMove));
  ShowTime();
}

void ProfilePanel::ShowTime() const {
  if (const ProfileMe* statistics = Statistics()) Write(tTimeSpent, TimeText(statistics->time));
}
