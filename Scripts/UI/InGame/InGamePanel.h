#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Car/UICarMove.h"
#include "Scripts/Data/Enums/AnimationType.h"
#include "Scripts/Data/Enums/AvatarType.h"
#include "Scripts/Data/Enums/JobType.h"
#include "Scripts/Data/Tables/RawDancerInfoData.h"
#include "Scripts/Data/Tables/RawDancerMissonData.h"
#include "Scripts/Interface/IMissionData.h"
#include "Scripts/UI/InGame/CountingLabel.h"
#include "Scripts/UI/InGame/CupPanel.h"
#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GemEvent;
class GoldEvent;
class SelectGunEvent;

// Scripts/UI/InGame: the town's HUD and its parts: the panel (InGamePanel), its
// counting labels, the rank label, the reward bursts, the item slots and the
// scrolling lines. They read the profile through the game manager and hear its
// events on the bus; screens and jobs call the panel's open/close protocol and
// mission box. Nothing here saves progress.

// The HUD over the town: the gold and gem counters, the gun and avatar icons,
// the player's name and flag, the shooting controls, the mission box the jobs
// fill, and the open/close protocol every other screen uses to hide the HUD's
// controls while it is open.
class InGamePanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(InGamePanel, "InGamePanel")

 public:
  engine::Handle<engine::GameObject> ShootBtn;      // shown in shooting mode
  engine::Handle<engine::GameObject> BtnStopDance;  // shown by a dance pose
  engine::Handle<engine::GameObject> CrossHair;     // shown in shooting mode
  engine::Handle<engine::GameObject> GunTut;        // shooting hint, until the first shot press
  // The three groups of HUD buttons that screens hide while they are open.
  engine::Handle<engine::GameObject> Left;
  engine::Handle<engine::GameObject> Right;
  engine::Handle<engine::GameObject> Bottom;
  engine::Handle<engine::GameObject> cup;         // the rank label's group
  engine::Handle<engine::GameObject> CarBtn;      // enter/leave-car button, shown while a car is in reach
  engine::Handle<engine::GameObject> TakeJobBtn;  // shown and hidden by the dance stage job
  engine::Handle<engine::Text> GoldText;
  engine::Handle<engine::Text> GemText;
  engine::Handle<engine::GameObject> MissionHolder;  // the mission box
  engine::Handle<engine::Text> TextMissionCount;
  engine::Handle<engine::Text> TextMissionTime;
  engine::Handle<engine::Text> TextMissionSalary;
  engine::Handle<engine::Image> ImgMissionJobIcon;
  engine::Handle<engine::Image> gunImage;
  engine::Handle<engine::Image> avatarImage;
  bool isShooting = false;  // the shoot button is held
  // Seconds between the shots fired while the shoot button is held.
  float shootInterval = 0.1f;
  engine::Handle<::CupPanel> cupPanel;
  engine::Handle<engine::Text> tName;  // shows a typed name, so rich text stays off
  engine::Handle<engine::Image> iconFlag;
  // The avatar's poses on a dance stage, one drawn as the show starts.
  std::vector<AnimationType> idleAnimations = {AnimationType::Dance1, AnimationType::Dance2,  AnimationType::Dance5,
                                               AnimationType::Dance4, AnimationType::Dance10, AnimationType::Dance11,
                                               AnimationType::Dance12};
  engine::Handle<::UICarMove> uiCarMove;  // the driving overlay

  // Time at or under which the mission time is written in red, seconds.
  static constexpr float kMissionTimeWarning = 10.0f;
  // "Time Limit: " and the time as minutes and seconds (whole hours dropped), red near the end.
  static std::string MissionTimeText(float currentTime);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The open/close protocol: what a screen calls as it opens and closes.
  void HideInteractPanel();
  void HideInteractPanelNoCam();
  void ShowInteractPanel();
  // The close of a screen opened while the player sits in a car: the car controls come back.
  void ShowInteractPanelCar();
  void ShowCarBtn() { SetShown(CarBtn, true); }
  void HideCarBtn() { SetShown(CarBtn, false); }

  // The mission box. A mission stays shown until the next one or HideMissionInfo.
  void ShowMissionInfo(std::shared_ptr<const IMissionData> missionData);
  // Kept for the screens that call it on closing; the box shows what it showed.
  void ShowMissionInfo() {}
  void UpdateMissionProgress(int currentProgress);
  void UpdateMissionTime(float currentTime);
  void HideMissionInfo();
  // Shows a dance mission: the row and its song, as the box's "Perform a dance show".
  void StartDancerMission(const RawDancerMissonData& missionData, const RawDancerInfoData& danceInfo, JobType jobType);
  const IMissionData* currentMissionData() const { return currentMissionData_.get(); }

  void SetInfo();
  void SetProfile();
  void UpdateGunImage();
  void UpdateAvatarImage(AvatarType avatarType);

  // Button handlers.
  void OnJump();
  void OnStopDance();
  void OnChangeToGun();
  void ExitGunState();
  void OnShot(bool isShot);
  // Fires while the shoot button is held, once each shootInterval, and reloads an empty gun.
  void Update() override;
  // The shop buttons: each hides the HUD's controls and opens its shop.
  void OpenShopAnimation();
  void OnSkinShopPanel();
  void OnInventoryPanel();
  // Opens the settings over the HUD, which stays as it is.
  void OnSettingPanel();
  void OpenLeaderBoard();
  // The take-job button on a dance stage: the HUD and the clock make way, the
  // avatar stands and dances, and the show starts. Nothing changes while no
  // show can start.
  void TakeJob();
  // In or out of the car in reach.
  void OnCarBtnClick();
  void EnterCar();

  const CountingLabel& goldCounter() const { return goldCounter_; }
  const CountingLabel& gemCounter() const { return gemCounter_; }

 private:
  static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
  // A HUD group's change is a `screen` trace line, as a screen's is.
  static void SetGroupShown(const engine::Handle<engine::GameObject>& group, bool shown);
  static bool IsShown(const engine::Handle<engine::GameObject>& object);
  void SetControlsShown(bool shown);
  void FollowPlayer();
  void OnGold(const GoldEvent& e);
  void OnGem(const GemEvent& e);
  void OnSelectGun(const SelectGunEvent& e);

  // Shows or hides the model of the equipped gun on the avatar.
  static void ShowGunModel(bool shown);
  // Turns the avatar the way the camera looks, kept level.
  static void FaceCameraForward();
  // While the job completion screen shows, nothing is fired.
  static bool IsCompletionShown();

  float shootTimer_ = 0.0f;
  bool wasReloading_ = false;
  CountingLabel goldCounter_;
  CountingLabel gemCounter_;
  std::shared_ptr<const IMissionData> currentMissionData_;
};
