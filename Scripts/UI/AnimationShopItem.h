#pragma once

#include <optional>
#include <string>

#include "Scripts/Data/Enums/AnimationType.h"
#include "Scripts/UI/ShopTile.h"
#include "engine/ui/Text.h"

class SelectAnimtionEvent;

// A dance tile of the dance shop. Wearing a dance plays it on the avatar with
// dance music and shows the HUD's stop button; tapping an owned dance plays it again.
class AnimationShopItem : public ShopTile {
  ENGINE_BEHAVIOUR(AnimationShopItem, "AnimationShopItem")

 public:
  ::AnimationType animationType = ::AnimationType::Run;
  engine::Handle<engine::Text> nameAnimationText;

  void Awake() override { IsUnlocked = ReadOwned(); }
  void OnEnable() override;
  void OnDisable() override;
  void SetInfo() override;
  void SetTextType(::AnimationType type);
  void OnEquip() override;
  // Back to running, the stop button hidden and the town's music back; no control is bound to it.
  void OnDeselect() override;
  void SelectAnimtionEventCallBack(const SelectAnimtionEvent& e);

 protected:
  const Texts& texts() const override;
  std::optional<Row> FindRow() const override;
  std::string ValueName() const override;
  std::string AdWatchKey() const override;
  bool ReadOwned() override;
  void StoreOwned() override;
  bool IsWorn() const override { return worn_; }
  bool TakesOffWhenWorn() const override { return false; }
  bool PlaysClick() const override { return false; }
  bool DisplaySetsGlow() const override { return false; }
  void OnAdvertCounted(int count, const Row& row) override;

 private:
  static void SwitchAvatarTo(::AnimationType type);
  static void ShowStopDance(bool shown);

  bool worn_ = false;  // the last dance chosen in the shop was this one
};
