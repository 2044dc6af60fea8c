#pragma once

#include <vector>

#include "core/ui/BaseUI.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

// Scripts/UI/Setting: the settings screen (SettingPanel), opened from the
// HUD. It switches the sound manager's two channels and the haptics for this
// run only: nothing is stored, so every start has sound and music on.

// The settings screen: the background channel (the music and songs), the
// effects channel and the haptics, each a button whose icon shows its state.
class SettingPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(SettingPanel, "SettingPanel")

 public:
  using Sprites = std::vector<engine::Handle<engine::Sprite>>;

  engine::Handle<engine::Image> i_sound;  // the background channel's icon
  engine::Handle<engine::Image> i_music;  // the effects channel's icon
  engine::Handle<engine::Image> i_vibra;
  // Element 0 shows the switch on, element 1 off; a shorter list leaves the icon as it is.
  Sprites _spritesSounds;
  Sprites _spritesMusic;
  Sprites _spritesVibra;

  // Shows the screen with its icons read from the switches.
  void SetInfor();
  void ChangeSound();
  void ChangeMusic();
  void ChangeVibra();
  void Close();

 private:
  void RefreshIcons() const;
  static void ShowState(const engine::Handle<engine::Image>& icon, const Sprites& sprites, bool on);
};
