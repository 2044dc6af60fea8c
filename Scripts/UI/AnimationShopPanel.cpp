/*
 * Shows the dance page with its tiles refreshed, and on closing hides it, clicks and gives the HUD
 * its controls back.
 */
#include "Scripts/UI/AnimationShopPanel.h"

#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/ShopPages.h"

void AnimationShopPanel::SetInfo() {
  Show();
  ShopPages::Refresh(animationShopItems);
}

void AnimationShopPanel::OnClose() {
  Hide();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
  if (InGamePanel* hud = UIManager::Hud()) hud->ShowInteractPanel();
}
