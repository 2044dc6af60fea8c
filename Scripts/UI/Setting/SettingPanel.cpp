/*
 * Each button changes one switch in its owner and draws the icon from the state that call returns,
 * while opening the screen reads the states afresh. The sound manager's switches count 0 as on and
 * the haptics count true as on, so the comparisons with 0 bring both to the one flag ShowState
 * takes.
 */
#include "Scripts/UI/Setting/SettingPanel.h"

#include "Scripts/Data/VibrationData.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"

namespace {

VibrationData* Vibration() {
  GameManager* game = GameManager::Instance();
  return game ? game->VibrationData.Get() : nullptr;
}

void Click(SoundManager& sound) { sound.PlayMusic(MusicSoundType::click); }

}  // namespace

void SettingPanel::SetInfor() {
  RefreshIcons();
  Show();
}

void SettingPanel::ChangeSound() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  Click(*sound);
  const int state = sound->ChangeMixerBG();
  ShowState(i_sound, _spritesSounds, state == 0);
}

void SettingPanel::ChangeMusic() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  Click(*sound);
  const int state = sound->ChangeMixerMusic();
  ShowState(i_music, _spritesMusic, state == 0);
}

void SettingPanel::ChangeVibra() {
  // The haptics don't depend on the sound manager, so without one only the click is lost.
  if (SoundManager* sound = SoundManager::Instance()) Click(*sound);
  VibrationData* vibration = Vibration();
  if (!vibration) return;
  const bool on = vibration->ChangeVibra();
  ShowState(i_vibra, _spritesVibra, on);
}

void SettingPanel::Close() {
  if (SoundManager* sound = SoundManager::Instance()) Click(*sound);
  Hide();
}

void SettingPanel::RefreshIcons() const {
  if (const SoundManager* sound = SoundManager::Instance()) {
    ShowState(i_sound, _spritesSounds, sound->stateBG == 0);
    ShowState(i_music, _spritesMusic, sound->stateMusic == 0);
  }
  if (const VibrationData* vibration = Vibration()) ShowState(i_vibra, _spritesVibra, vibration->isActive);
}

void SettingPanel::ShowState(const engine::Handle<engine::Image>& icon, const Sprites& sprites, bool on) {
  // On picks sprite 0 and off picks sprite 1. A list of one sprite can therefore show on, but
  // switching off leaves that sprite in place.
  const std::size_t index = on ? 0 : 1;
  engine::Image* image = icon.Get();
  if (image && index < sprites.size()) image->sprite = sprites[index];
}
