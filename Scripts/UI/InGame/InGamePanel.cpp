/*
 * Drives the town's HUD from three sides: bus events count the gold and gem labels and swap the
 * gun icon, buttons move the player between walking, shooting, dancing and driving, and other
 * screens call the hide and show methods around their own time on screen. A shoot press just sets
 * isShooting; Update turns it into shots and reloads, while ExitGunState and the job completion
 * screen clear it. The visibility of two objects doubles as state: ShootBtn marks shooting mode,
 * and MissionHolder decides whether mission updates are taken.
 */
#include "Scripts/UI/InGame/InGamePanel.h"

#include <cmath>

#include <fmt/format.h>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Car/UICarMove.h"
#include "Scripts/Data/EnumTraits.h"
#include "Scripts/Data/SpriteCollection.h"
#include "Scripts/Event/GemEvent.h"
#include "Scripts/Event/GoldEvent.h"
#include "Scripts/Event/SelectAnimationEvent.h"
#include "Scripts/Event/SelectGunEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/GunForPlayer.h"
#include "Scripts/Jobs/Dancer/DancerMissionData.h"
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"
#include "Scripts/Player/Player.h"
#include "Scripts/Player/PlayerGun.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "core/Runtime/Utils/NumberConverter.h"
#include "core/Runtime/Utils/TextFormat.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/loop/Time.h"
#include "engine/random/Random.h"
#include "engine/render/Camera.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Joystick.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;
using ZorvGame::Core::Runtime::Utils::NumberConverter;
using ZorvGame::Core::Runtime::Utils::NumberLengthType;
using ZorvGame::Core::Runtime::Utils::TextFormat;

constexpr engine::Color kGainColour{0.0f, 1.0f, 0.0f, 1.0f};

std::string WholeNumber(int value) { return NumberConverter::ToStringN0(value, NumberLengthType::VeryLong); }

PlayerProfile* Profile() {
  GameManager* game = GameManager::Instance();
  return game ? game->PlayerProfile.get() : nullptr;
}

SpriteCollection* Sprites() {
  GameManager* game = GameManager::Instance();
  return game ? game->spriteCollection.Get() : nullptr;
}

Player* ThePlayer() {
  GameController* controller = GameController::Instance();
  return controller ? controller->player.Get() : nullptr;
}

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
}

void RaiseAnimation(AnimationType animation) {
  SelectAnimationEvent event;
  event.AnimationType = animation;
  EventManager::Instance().Raise(event);
}

// A shop opens over the hidden HUD, filled as it opens.
template <typename Shop>
void OpenShop(InGamePanel& hud, engine::Handle<Shop> UIManager::*shop, const char* name) {
  Click();
  hud.HideInteractPanel();
  const UIManager* hub = UIManager::Instance();
  if (Shop* screen = hub ? (hub->*shop).Get() : nullptr) screen->SetInfo();
  else engine::Log::WarningF("InGamePanel: no {0}; it does not open", name);
}

}  // namespace

std::string InGamePanel::MissionTimeText(float currentTime) {
  // Compared before the rounding below, so 10.4 reads 00:10 in green and 10.0 reads 00:10 in red.
  // A negative time gives 00:00 in red; NaN fails the comparison and gives 00:00 in green.
  const char* colour = currentTime <= kMissionTimeWarning ? "red" : "green";
  // Whole milliseconds first, as a duration is, so 59.9996 s reads as a minute.
  const double seconds = std::isfinite(currentTime) && currentTime > 0.0f
                             ? std::floor(std::round(static_cast<double>(currentTime) * 1000.0) / 1000.0)
                             : 0.0;
  // For 3725 s the whole minutes are 62, and 62 mod 60 leaves 2; the seconds are 3725 mod 60 = 5,
  // so the text reads 02:05. Taking the remainder before the cast keeps the value below 60, so a
  // huge time cannot overflow the int.
  const int minutePart = static_cast<int>(std::fmod(std::floor(seconds / 60.0), 60.0));
  const int secondPart = static_cast<int>(std::fmod(seconds, 60.0));
  return fmt::format("Time Limit: <color={0}>{1:02}:{2:02}</color>", colour, minutePart, secondPart);
}

void InGamePanel::Awake() {
  BaseUI::Awake();
  // The counters need their labels before Start, where SetInfo calls Show: without a label Show
  // stores the number but writes no text.
  goldCounter_.Bind(GoldText.Get(), kGainColour, WholeNumber);
  gemCounter_.Bind(GemText.Get(), kGainColour, WholeNumber);
}

void InGamePanel::Start() { SetInfo(); }

void InGamePanel::OnEnable() {
  EventManager& events = EventManager::Instance();
  // Each listener added here has its removal in OnDisable; a new one needs both.
  events.AddListener(this, &InGamePanel::OnGold);
  events.AddListener(this, &InGamePanel::OnGem);
  events.AddListener(this, &InGamePanel::OnSelectGun);
}

void InGamePanel::OnDisable() {
  EventManager& events = EventManager::Instance();
  events.RemoveListener(this, &InGamePanel::OnGold);
  events.RemoveListener(this, &InGamePanel::OnGem);
  events.RemoveListener(this, &InGamePanel::OnSelectGun);
}

// CountTo takes the number to end on, so the event has to carry the new total, not the gain.
void InGamePanel::OnGold(const GoldEvent& e) { goldCounter_.CountTo(e.Gold); }
void InGamePanel::OnGem(const GemEvent& e) { gemCounter_.CountTo(e.Gem); }
// The event's content is ignored: the icon follows the gun number in the profile, which must
// therefore be updated before the event is raised.
void InGamePanel::OnSelectGun(const SelectGunEvent& /*e*/) { UpdateGunImage(); }

void InGamePanel::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

void InGamePanel::SetGroupShown(const engine::Handle<engine::GameObject>& group, bool shown) {
  engine::GameObject* target = group.Get();
  // Leaving early when nothing changes keeps the trace to real changes: hiding a group twice emits
  // one line.
  if (!target || target->activeSelf() == shown) return;
  target->SetActive(shown);
  if (engine::Trace::IsOn()) engine::Trace::Emit("screen", {{"name", target->Name()}, {"shown", shown}});
}

bool InGamePanel::IsShown(const engine::Handle<engine::GameObject>& object) {
  const engine::GameObject* target = object.Get();
  // Reads the object's own flag, not that of its parents, so a mission box inside a hidden HUD
  // still counts as shown. A missing object counts as hidden.
  return target && target->activeSelf();
}

// The groups are the hub's HUD's, which is this panel in the town.
void InGamePanel::SetControlsShown(bool shown) {
  UIManager* hub = UIManager::Instance();
  if (!hub) return;
  if (::InGamePanel* hud = hub->InGamePanel.Get()) {
    SetGroupShown(hud->Bottom, shown);
    SetGroupShown(hud->Left, shown);
    SetGroupShown(hud->Right, shown);
  }
  // The joystick belongs to the hub, not the HUD, so it is switched even when the hub has no HUD
  // panel.
  if (engine::Joystick* stick = hub->JoyStick.Get()) stick->gameObject()->SetActive(shown);
}

// ShowInteractPanel is the counterpart and answers each step here: controls, movement, camera and
// rank group. A screen that calls one on opening has to call the other on closing, or the player
// stays frozen.
void InGamePanel::HideInteractPanel() {
  SetControlsShown(false);
  if (Player* player = ThePlayer()) player->PlayerCantMove();
  if (CameraController* camera = CameraController::Instance()) {
    camera->SetOriginalCameraPos();
    camera->ZoomCamera(0.18f, -0.1f, 0.4f);
  }
  SetGroupShown(cup, false);
}

// Leaves the camera alone for a caller that places it itself, as EnterCar does with the car view.
void InGamePanel::HideInteractPanelNoCam() {
  SetControlsShown(false);
  if (Player* player = ThePlayer()) player->PlayerCantMove();
  SetGroupShown(cup, false);
}

void InGamePanel::ShowInteractPanel() {
  SetControlsShown(true);
  if (Player* player = ThePlayer()) player->PlayerCanMove();
  if (CameraController* camera = CameraController::Instance()) camera->ResetCamera();
  SetGroupShown(cup, true);
}

void InGamePanel::ShowInteractPanelCar() {
  SetControlsShown(true);
  if (Player* player = ThePlayer()) player->PlayerCanMove();
  // EnterCar hides the controls and stops the player again through HideInteractPanelNoCam, so with
  // a car in reach the two steps above do not last. They matter when EnterCar finds no controller
  // and returns early: the player is then left with the walking controls.
  EnterCar();
  if (CameraController* camera = CameraController::Instance()) camera->ResetMainCameraRotationToZero(true);
  // Has to follow EnterCar, which hides this group.
  SetGroupShown(cup, true);
}

void InGamePanel::OnCarBtnClick() {
  Player* player = ThePlayer();
  const Car* car = player ? player->currentCar.Get() : nullptr;
  if (!car) return;
  // The car's isJoin flag decides what the one button does: leave through the driving overlay when
  // set, enter when not.
  if (car->isJoin) {
    if (UICarMove* overlay = uiCarMove.Get()) overlay->OutCar();
  } else {
    EnterCar();
  }
}

void InGamePanel::EnterCar() {
  Player* player = ThePlayer();
  ::PlayerCar* reach = player ? player->playerCar.Get() : nullptr;
  CarController* controller = reach ? reach->currentCar.Get() : nullptr;
  if (!controller) {  // seated without a controller, the avatar could never get out
    engine::Log::Warning("InGamePanel: no car controller in reach; the avatar stays out");
    return;
  }
  // Past the check above player cannot be null, since the controller was reached through it.
  // Nothing has been changed before this point, so the early return leaves the avatar and HUD as
  // they were.
  HideInteractPanelNoCam();
  UICarMove* overlay = uiCarMove.Get();
  if (overlay) overlay->gameObject()->SetActive(true);
  player->gameObject()->SetActive(false);
  player->EnterCar();
  SetShown(CrossHair, false);
  if (overlay)
    controller->SetButtons(overlay->btn_Throttle.Get(), overlay->btn_Reverse.Get(), overlay->btn_TurnLeft.Get(),
                           overlay->btn_TurnRight.Get(), overlay->btn_Handbrake.Get());
  if (CameraController* camera = CameraController::Instance())
    camera->SetCamera(CamType::Car, controller->transform(), -1.4f, 0.4f);
  // Comes after SetButtons, so the controller already has the overlay's buttons when its touch
  // controls are set up.
  controller->SetUpTouchControls();
}

void InGamePanel::ShowMissionInfo(std::shared_ptr<const IMissionData> missionData) {
  // Null changes nothing: a mission already in the box stays there.
  if (!missionData) return;
  currentMissionData_ = std::move(missionData);
  // The box must be shown before UpdateMissionProgress(0) at the end, which does nothing while it
  // is hidden.
  SetShown(MissionHolder, true);
  if (engine::Text* salary = TextMissionSalary.Get())
    salary->text = TextFormat::Format("Salary:       {0}", WholeNumber(currentMissionData_->Salary()));
  if (engine::Image* icon = ImgMissionJobIcon.Get()) icon->sprite = currentMissionData_->JobIcon();
  UpdateMissionProgress(0);
}

void InGamePanel::UpdateMissionProgress(int currentProgress) {
  if (!IsShown(MissionHolder) || !currentMissionData_) return;
  if (engine::Text* count = TextMissionCount.Get())
    count->text = currentMissionData_->GetFormattedProgress(currentProgress);
}

void InGamePanel::UpdateMissionTime(float currentTime) {
  if (!IsShown(MissionHolder) || !currentMissionData_) return;
  if (engine::Text* time = TextMissionTime.Get()) time->text = MissionTimeText(currentTime);
}

void InGamePanel::HideMissionInfo() {
  SetShown(MissionHolder, false);
  currentMissionData_.reset();
}

void InGamePanel::StartDancerMission(const RawDancerMissonData& missionData, const RawDancerInfoData& danceInfo,
                                     JobType jobType) {
  // Wraps the two table rows as one IMissionData, so the box needs no code of its own for dance
  // jobs.
  ShowMissionInfo(std::make_shared<DancerMissionData>(missionData, danceInfo, jobType));
}

void InGamePanel::TakeJob() {
  GameController* controller = GameController::Instance();
  DancerMissionManager* dance = controller ? controller->dancerMissionManager.Get() : nullptr;
  if (!dance) {
    engine::Log::Warning("InGamePanel: no dance manager; the job is not taken");
    return;
  }
  // Both refusals come before the first change, so a press that cannot start a show leaves the
  // HUD, camera and player alone.
  if (!dance->CanTakeJob()) return;
  UIManager* hub = UIManager::Instance();
  // ExitGunState raises the Run animation, so it has to come before the dance pose picked at the
  // end, which it would otherwise replace.
  if (::InGamePanel* hud = hub ? hub->InGamePanel.Get() : nullptr) hud->ExitGunState();
  Hide();
  if (TimerPanel* clock = hub ? hub->TimerPanel.Get() : nullptr) clock->Hide();
  if (engine::Joystick* stick = hub ? hub->JoyStick.Get() : nullptr) stick->gameObject()->SetActive(false);
  Player* player = ThePlayer();
  if (player) player->PlayerCantMove();
  if (CameraController* camera = CameraController::Instance()) {
    camera->SetOriginalCameraPos();
    camera->ZoomCamera(0.0f, -0.1f, 0.5f);
  }
  dance->TakeJob();
  // The show has started by now; without a player just the pose and the scrolling line are
  // skipped.
  if (!player) return;
  // An empty list keeps the current pose and avoids indexing into nothing. The seven default poses
  // make the draw Range(0, 7).
  if (PlayerAnimator* animator = player->playerAnimator.Get(); animator && !idleAnimations.empty())
    animator->SwitchAnimation(
        idleAnimations[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(idleAnimations.size())))]);
  if (ScrollingArrow* line = player->scrollArrow.Get()) line->gameObject()->SetActive(false);
}

void InGamePanel::SetInfo() {
  if (const PlayerProfile* profile = Profile()) {
    // Show, not CountTo, so the totals appear at once without the delay and the green pulse of a
    // gain.
    goldCounter_.Show(profile->Gold);
    gemCounter_.Show(profile->Gem);
    UpdateAvatarImage(profile->AvatarType);
  }
  UpdateGunImage();
  SetShown(GunTut, true);
  // Hides the box but keeps currentMissionData_. Progress and time updates stop all the same,
  // because they also check that the box is shown.
  SetShown(MissionHolder, false);
  SetProfile();
}

void InGamePanel::SetProfile() {
  // The name comes from the settings store, so it is written even when a missing profile or flag
  // collection ends the method below.
  if (engine::Text* name = tName.Get())
    name->text = engine::SettingsStore::Current().GetString("NamePlayer", "Player #1000");
  GameManager* game = GameManager::Instance();
  engine::Image* flag = iconFlag.Get();
  const PlayerProfile* profile = Profile();
  if (!flag || !game || !game->FlagDataCollection || !profile || !profile->ProfileMe) return;
  flag->sprite =
      game->FlagDataCollection->GetCountryFlag(EnumTraits<FlagType>::Name(profile->ProfileMe->flagTypeUsing));
}

void InGamePanel::UpdateGunImage() {
  engine::Image* image = gunImage.Get();
  const SpriteCollection* sprites = Sprites();
  const PlayerProfile* profile = Profile();
  if (!image || !sprites || !profile) return;
  // The profile holds a plain number. One that matches no GunType, or a gun without a sprite,
  // leaves the previous icon in place.
  const auto gun = EnumTraits<GunType>::FromNumber(profile->IDGun());
  if (!gun) return;
  if (const auto found = sprites->guns.find(*gun); found != sprites->guns.end()) image->sprite = found->second;
}

void InGamePanel::UpdateAvatarImage(AvatarType avatarType) {
  engine::Image* image = avatarImage.Get();
  const SpriteCollection* sprites = Sprites();
  if (!image || !sprites) return;
  image->sprite = avatarType == AvatarType::Male ? sprites->maleAvatar : sprites->femaleAvatar;
}

void InGamePanel::OnJump() {
  Player* player = ThePlayer();
  if (PlayerMove* move = player ? player->playerMove.Get() : nullptr) move->Jump(true, 1.0f, 0.0f);
  Click();
}

void InGamePanel::OnStopDance() {
  // OnChangeToGun shows ShootBtn and ExitGunState hides it, so its visibility tells which pose to
  // return to: holding the gun in shooting mode, running otherwise.
  RaiseAnimation(IsShown(ShootBtn) ? AnimationType::HoldGun : AnimationType::Run);
  SetShown(BtnStopDance, false);
  Click();
}

void InGamePanel::OnChangeToGun() {
  SetShown(CrossHair, true);
  SetShown(ShootBtn, true);
  RaiseAnimation(AnimationType::HoldGun);
  ShowGunModel(true);
  SetShown(BtnStopDance, false);
  UpdateGunImage();
}

void InGamePanel::ExitGunState() {
  SetShown(CrossHair, false);
  SetShown(ShootBtn, false);
  // Cleared here rather than on the button's release, so Update fires nothing more once shooting
  // mode is left.
  isShooting = false;
  FollowPlayer();
  RaiseAnimation(AnimationType::Run);
  ShowGunModel(false);
  FollowPlayer();
  const Player* player = ThePlayer();
  if (PlayerGun* gun = player ? player->PlayerGun.Get() : nullptr) gun->ChangeStateGun(PlayerState::None);
  const CameraController* camera = CameraController::Instance();
  if (engine::Joystick* stick = camera ? camera->shootJoystick.Get() : nullptr) stick->Release();
}

void InGamePanel::ShowGunModel(bool shown) {
  const Player* player = ThePlayer();
  const PlayerGun* holder = player ? player->PlayerGun.Get() : nullptr;
  const GunForPlayer* gun = holder ? holder->gun.Get() : nullptr;
  const PlayerProfile* profile = Profile();
  if (!gun || !profile) return;
  const int id = profile->IDGun();
  // The gun number doubles as the index into Guns. With five models 0 to 4 are valid, and -1 or 5
  // changes nothing.
  if (id < 0 || id >= static_cast<int>(gun->Guns.size())) return;
  if (engine::GameObject* model = gun->Guns[static_cast<std::size_t>(id)].Get()) model->SetActive(shown);
}

void InGamePanel::FaceCameraForward() {
  Player* player = ThePlayer();
  const engine::Camera* view = engine::Camera::main();
  if (!player || !view) return;
  engine::Vector3 forward = view->transform()->forward();
  forward.y = 0.0f;
  // A camera looking straight up or down has no level direction left once y is zero. The limit of
  // 1e-10 on the squared length, 1e-5 on the length, keeps the avatar's present facing in that
  // case.
  if (forward.SqrMagnitude() >= 1e-10f) player->transform()->SetRotation(engine::Quaternion::LookRotation(forward));
}

bool InGamePanel::IsCompletionShown() {
  const UIManager* hub = UIManager::Instance();
  const ::JobCompletePanel* screen = hub ? hub->JobCompletePanel.Get() : nullptr;
  return screen && screen->IsVisible();
}

void InGamePanel::Update() {
  if (IsCompletionShown()) isShooting = false;
  if (!isShooting) {
    // Forgets a reload once the button is up, so the timer reset below applies just to a reload
    // that ends during a hold.
    wasReloading_ = false;
    return;
  }
  const Player* player = ThePlayer();
  PlayerGun* holder = player ? player->PlayerGun.Get() : nullptr;
  GunForPlayer* gun = holder ? holder->gun.Get() : nullptr;
  if (!gun) return;
  const bool reloading = gun->IsReloading();
  if (!reloading && wasReloading_) shootTimer_ = 0.0f;  // the first shot after a reload goes at once
  wasReloading_ = reloading;
  // An empty gun starts its reload here and then waits; the inner check keeps a running reload
  // from being started again each frame.
  if (reloading || gun->CurrentAmmo() <= 0) {
    if (!reloading) gun->StartReload();
    return;
  }
  FaceCameraForward();
  // The timer runs just while shots can be fired and is set, not added to, after each one. With
  // shootInterval 0.1 and frames of 0.03 s it reads 0.07, 0.04, 0.01, -0.02, so shots come every
  // fourth frame, 0.12 s apart, and a slow frame fires one shot at most. After a release it keeps
  // its value, and the next press waits out the rest.
  shootTimer_ -= engine::Time::deltaTime();
  if (shootTimer_ > 0.0f) return;
  holder->OnShot(true);
  gun->Shot();
  shootTimer_ = shootInterval;
}

// The camera goes back to following the player, facing the way it looks now.
void InGamePanel::FollowPlayer() {
  CameraController* camera = CameraController::Instance();
  Player* player = ThePlayer();
  const engine::Camera* view = engine::Camera::main();
  if (!camera || !player || !view) return;
  camera->SetTarget(player->pointLookAt.Get(), view->transform()->forward());
}

// A dead or frozen player does not start shooting.
void InGamePanel::OnShot(bool isShot) {
  const Player* player = ThePlayer();
  if (IsCompletionShown() || (player && (player->isDie || player->isCannotMove))) {
    isShooting = false;
    return;
  }
  isShooting = isShot;
  SetShown(GunTut, false);
  PlayerGun* holder = player ? player->PlayerGun.Get() : nullptr;
  GunForPlayer* gun = holder ? holder->gun.Get() : nullptr;
  if (!gun) return;
  if (!isShot) {
    holder->OnShot(false);
  } else if (gun->CurrentAmmo() > 0) {
    // The press itself fires nothing: it turns the avatar and moves the camera, and the shots come
    // from Update.
    FaceCameraForward();
    if (CameraController* camera = CameraController::Instance()) camera->SetShootFocusPosition();
  } else if (!gun->IsReloading()) {
    // Reached with no ammo and no reload running. A press during a reload just leaves isShooting
    // set, and Update fires when the reload ends if the button is still held.
    gun->StartReload();
  }
}

// OpenShop takes a pointer to a hub member, so it serves any screen with a SetInfo. It hides the
// controls, and the screen has to bring them back on closing, as AnimationShopPanel::OnClose does
// with ShowInteractPanel.
void InGamePanel::OpenShopAnimation() { OpenShop(*this, &UIManager::AnimationShopPanel, "AnimationShopPanel"); }
void InGamePanel::OnSkinShopPanel() { OpenShop(*this, &UIManager::SkinShopPanel, "SkinShopPanel"); }
void InGamePanel::OnInventoryPanel() { OpenShop(*this, &UIManager::InventoryShopPanel, "InventoryShopPanel"); }

void InGamePanel::OnSettingPanel() {
  Click();
  UIManager* hub = UIManager::Instance();
  if (::SettingPanel* settings = hub ? hub->SettingPanel.Get() : nullptr) settings->SetInfor();
}

void InGamePanel::OpenLeaderBoard() {
  Click();
  LeaderBoardPanel* leaderboard = UIManager::Leaderboard();
  // Checked before HideInteractPanel, so without a leaderboard the controls stay and the player
  // can still move.
  if (!leaderboard) {
    engine::Log::Warning("InGamePanel: no leaderboard in the town; nothing opens");
    return;
  }
  leaderboard->ShowLeaderBoard();
  HideInteractPanel();
}
