#pragma once

#include "Scripts/UI/SelectAva/AvaSelectItem.h"
#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"

class ConfirmAvatarEvent;
class SelectAvatarEvent;

// The avatar choice: shown at start until the player has confirmed an avatar
// once, closed by the confirmation.
class SelectAvaPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(SelectAvaPanel, "SelectAvaPanel")

 public:
  engine::Handle<AvaSelectItem> maleItem;
  engine::Handle<AvaSelectItem> femaleItem;
  engine::Handle<AvaSelectItem> selectedItem;  // the item last tapped

  void OnEnable() override;
  void OnDisable() override;

  // Called by the hub as it starts: hidden once an avatar has been chosen, else shown.
  void SetInfo();
  // The confirm button: the item last tapped, else the one of the profile's avatar, confirms itself.
  void ConfirmSelected();

 private:
  void OnSelectAvatar(const SelectAvatarEvent& e);
  void OnConfirmAvatar(const ConfirmAvatarEvent& e);
  AvaSelectItem* ItemOf(AvatarType avatar) const;
};
