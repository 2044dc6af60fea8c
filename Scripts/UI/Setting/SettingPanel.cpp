#include "Scripts/UI/Setting/SettingPanel.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/VibrationData.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"

namespace {

using P = PlayerPrefParamater;

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

VibrationData* Vibration() {
  GameManager* game = GameManager::Instance();
  return game ? game->VibrationData.Get() : nullptr;
}

void Click(SoundManager& sound) { sound.PlayMusic(MusicSoundType::click); }

// A switch is kept the moment it changes, as the player expects of a setting.
void Keep(const char* key, int value) {
  Store().SetInt(key, value);
  Store().Flush();
}

// A stored switch is 0 or 1; anything else reads as the fallback.
int StoredSwitch(const char* key, int fallback) {
  const int stored = Store().GetInt(key, fallback);
  if (stored == 0 || stored == 1) return stored;
  engine::Log::WarningF("SettingPanel: {0} holds {1}, neither 0 nor 1; read as {2}", key, stored, fallback);
  return fallback;
}

// The channel's stored state (0 on, 1 muted), flipped into place when it differs.
void RestoreChannel(SoundManager& sound, const char* key, const int& state, int (SoundManager::*flip)()) {
  if (StoredSwitch(key, 0) != state) (sound.*flip)();
}

}  // namespace

void SettingPanel::Awake() {
  BaseUI::Awake();
  RestoreSwitches();
}

void SettingPanel::RestoreSwitches() {
  if (SoundManager* sound = SoundManager::Instance()) {
    RestoreChannel(*sound, P::SettingSound, sound->stateBG, &SoundManager::ChangeMixerBG);
    RestoreChannel(*sound, P::SettingMusic, sound->stateMusic, &SoundManager::ChangeMixerMusic);
  }
  if (VibrationData* vibration = Vibration(); vibration && Store().HasKey(P::SettingVibra))
    vibration->isActive = StoredSwitch(P::SettingVibra, 1) == 1;
}

void SettingPanel::SetInfor() {
  RefreshIcons();
  Show();
}

void SettingPanel::ChangeSound() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  Click(*sound);
  const int state = sound->ChangeMixerBG();
  Keep(P::SettingSound, state);
  ShowState(i_sound, _spritesSounds, state == 0);
}

void SettingPanel::ChangeMusic() {
  SoundManager* sound = SoundManager::Instance();
  if (!sound) return;
  Click(*sound);
  const int state = sound->ChangeMixerMusic();
  Keep(P::SettingMusic, state);
  ShowState(i_music, _spritesMusic, state == 0);
}

void SettingPanel::ChangeVibra() {
  if (SoundManager* sound = SoundManager::Instance()) Click(*sound);
  VibrationData* vibration = Vibration();
  if (!vibration) return;
  const bool on = vibration->ChangeVibra();
  Keep(P::SettingVibra, on ? 1 : 0);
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
  const std::size_t index = on ? 0 : 1;
  engine::Image* image = icon.Get();
  if (image && index < sprites.size()) image->sprite = sprites[index];
}
