/*
 * Sells and equips one dance, filling in the steps that the shared ShopTile leaves open: its
 * texts, its table row, its ownership record and what equipping does. Equipping switches the
 * avatar's animation and raises a SelectAnimtionEvent; the tiles listening to it each compare the
 * type with their own, so the new one lights up and the old one goes dark without knowing each
 * other. Ownership is a flag in the settings store, keyed by animation type.
 */
#include "Scripts/UI/AnimationShopItem.h"

#include <cstddef>

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Event/SelectAnimtionEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace {
// Filled by position, so the entries must keep the field order of ShopTile::Texts, above all the
// four flags, which would still compile if swapped.
const ShopTile::Texts kTexts{"animation",
                             "watch_Animation_shop_",
                             "RawAnimationData for AnimationType {0} not found.",
                             "Not enough gold to purchase this animation.",
                             "Not enough gems to purchase this animation.",
                             true,
                             false,
                             false,
                             true};
}  // namespace

void AnimationShopItem::OnEnable() {
  // Paired with OnDisable: a tile hears selections only while enabled.
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(
      this, &AnimationShopItem::SelectAnimtionEventCallBack);
}

void AnimationShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(
      this, &AnimationShopItem::SelectAnimtionEventCallBack);
}

void AnimationShopItem::SetInfo() {
  SetTextType(animationType);
  ShopTile::SetInfo();
}

void AnimationShopItem::SetTextType(::AnimationType type) {
  if (nameAnimationText) nameAnimationText->text = EnumName(type);
}

void AnimationShopItem::SwitchAvatarTo(::AnimationType type) {
  const GameController* controller = GameController::Instance();
  const Player* player = controller ? controller->player.Get() : nullptr;
  // With no controller, player or animator the switch is skipped without a message.
  if (PlayerAnimator* animator = player ? player->playerAnimator.Get() : nullptr) animator->SwitchAnimation(type);
}

void AnimationShopItem::ShowStopDance(bool shown) {
  const InGamePanel* hud = UIManager::Hud();
  if (engine::GameObject* button = hud ? hud->BtnStopDance.Get() : nullptr) button->SetActive(shown);
}

void AnimationShopItem::OnEquip() {
  engine::Log::Info("OnEquip");
  SwitchAvatarTo(animationType);
  // The glow is not set here; it follows from the event in SelectAnimtionEventCallBack.
  Raise(&SelectAnimtionEvent::AnimationType, animationType);
  // Gives the player a way out of the dance from the HUD; OnDeselect hides the button again.
  ShowStopDance(true);
  Report("equip_animation");
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayDanceMusic();
}

void AnimationShopItem::OnDeselect() {
  // Undoes OnEquip step by step: Run replaces the dance, the stop button goes and the background
  // music resumes.
  SwitchAvatarTo(::AnimationType::Run);
  ShowStopDance(false);
  if (SoundManager* sound = SoundManager::Instance()) sound->StopDanceMusicAndResumeBG();
}

void AnimationShopItem::SelectAnimtionEventCallBack(const SelectAnimtionEvent& e) {
  // Assigned for either result, so a tile that was worn is cleared by another's selection.
  worn_ = e.AnimationType == animationType;
  if (glow) glow->SetActive(worn_);
}

const ShopTile::Texts& AnimationShopItem::texts() const { return kTexts; }

// The dance table is read by position: row i is the dance of value i.
std::optional<ShopTile::Row> AnimationShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  const RawAnimationDataData* table = game ? game->RawAnimationData.Get() : nullptr;
  // A negative value would wrap to a huge index and fail the same test. With 5 rows, value 4 finds
  // the last row and value 5 finds none.
  const auto index = static_cast<std::size_t>(animationType);
  if (!table || index >= table->rawAnimationDatas.size()) return std::nullopt;
  return Row::Of(table->rawAnimationDatas[index]);
}

std::string AnimationShopItem::ValueName() const { return EnumName(animationType); }

std::string AnimationShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(animationType); }

bool AnimationShopItem::ReadOwned() {
  // A key never written reads as 0, so a dance starts out not owned; only the 1 written by
  // StoreOwned counts.
  return engine::SettingsStore::Current().GetInt(PlayerPrefParamater::UnlockAnimation(animationType), 0) == 1;
}

void AnimationShopItem::StoreOwned() {
  engine::SettingsStore::Current().SetInt(PlayerPrefParamater::UnlockAnimation(animationType), 1);
}

void AnimationShopItem::OnAdvertCounted(int count, const Row& row) {
  // Only logs the progress, for instance 2/3 after the second of three adverts.
  engine::Log::InfoF("Video watch count for {0}: {1}/{2}", ValueName(), count, row.CountVid);
}
