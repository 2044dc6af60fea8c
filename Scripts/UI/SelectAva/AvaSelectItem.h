#pragma once

#include "Scripts/Data/Enums/AvatarType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"

class SelectAvatarEvent;

// Scripts/UI/SelectAva: the avatar choice shown at the first start
// (SelectAvaPanel) and its two avatars (AvaSelectItem). They read and write
// the profile through the game manager, dress the avatar through its outfit
// and tell the HUD and the shops on the bus.

// One avatar of the choice: a tap picks it in memory, the confirmation stores
// it, dresses the avatar in its default outfit and closes the choice. Its
// highlight is lit while the profile's avatar is its own.
class AvaSelectItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(AvaSelectItem, "AvaSelectItem")

 public:
  engine::Handle<engine::Image> imageSelect;  // the highlight
  AvatarType avatarType = AvatarType::Male;

  void OnEnable() override;
  void OnDisable() override;

  void SelectUI();
  void ConfirmSelection();
  void RefreshHighlight();

 private:
  void OnSelectAvatar(const SelectAvatarEvent& e);
};
