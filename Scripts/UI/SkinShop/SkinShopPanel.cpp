/*
 * Runs the skin shop screen: it fills the outfit tiles, shows one page at a time and gives the HUD
 * its panels back on closing. SetInfo prepares everything before the screen appears. While the
 * panel is enabled, tab events switch the page, outfit events are noted by kind, and a confirmed
 * avatar refreshes the clothing tiles. The tiles do their own buying and wearing, so the panel
 * hears of a change only through events.
 */
#include "Scripts/UI/SkinShop/SkinShopPanel.h"

#include <cstddef>

#include "Scripts/Event/ConfirmAvatarEvent.h"
#include "Scripts/Event/SelectBaloEvent.h"
#include "Scripts/Event/SelectFaceEvent.h"
#include "Scripts/Event/SelectHatEvent.h"
#include "Scripts/Event/SelectPantEvent.h"
#include "Scripts/Event/SelectShirtEvent.h"
#include "Scripts/Event/SelectTapShopEvent.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/ShopPages.h"
#include "core/Runtime/EventManager/EventManager.h"

namespace {
using ZorvGame::Core::Runtime::EventManager::EventManager;
}  // namespace

void SkinShopPanel::OnEnable() {
  EventManager& events = EventManager::Instance();
  // Each listener added here needs its match in OnDisable, or the panel would go on being called
  // after it is disabled.
  events.AddListener(this, &SkinShopPanel::SelectTapEventCallback);
  events.AddListener(this, &SkinShopPanel::OnConfirmAvatar);
  events.AddListener(this, &SkinShopPanel::OnSelectBalo);
  events.AddListener(this, &SkinShopPanel::OnSelectHat);
  events.AddListener(this, &SkinShopPanel::OnSelectShirt);
  events.AddListener(this, &SkinShopPanel::OnSelectPant);
  events.AddListener(this, &SkinShopPanel::OnSelectFace);
}

void SkinShopPanel::OnDisable() {
  EventManager& events = EventManager::Instance();
  events.RemoveListener(this, &SkinShopPanel::SelectTapEventCallback);
  events.RemoveListener(this, &SkinShopPanel::OnConfirmAvatar);
  events.RemoveListener(this, &SkinShopPanel::OnSelectBalo);
  events.RemoveListener(this, &SkinShopPanel::OnSelectHat);
  events.RemoveListener(this, &SkinShopPanel::OnSelectShirt);
  events.RemoveListener(this, &SkinShopPanel::OnSelectPant);
  events.RemoveListener(this, &SkinShopPanel::OnSelectFace);
}

void SkinShopPanel::SetInfo() {
  ShopPages::NumberTabs(tabShops);
  // All pages are hidden before SelectLastActiveTab shows one; hiding them later would leave the
  // shop open on an empty screen.
  SetDisiableAllBarItem();
  SetBaloInfo();
  SetFaceInfo();
  SetHatInfo();
  SetShirtInfo();
  SetPantInfo();
  SelectLastActiveTab();
  Show();
}

void SkinShopPanel::OnClose() {
  Hide();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
  if (InGamePanel* hud = UIManager::Hud()) {
    hud->ShowInteractPanel();
    hud->ShowMissionInfo();
  }
}

void SkinShopPanel::SelectLastActiveTab() {
  _currentTabType = ShopPages::ShowRemembered<SelectTapShopEvent>(BarGameObjects, _currentTabType, "SkinShopPanel");
}

void SkinShopPanel::SetDisiableAllBarItem() { ShopPages::HideAll(BarGameObjects); }

void SkinShopPanel::SetShirtInfo() { ShopPages::ActivateAndRefresh(shirtShopItems); }
void SkinShopPanel::SetPantInfo() { ShopPages::ActivateAndRefresh(pantShopItems); }
void SkinShopPanel::SetHatInfo() { ShopPages::ActivateAndRefresh(hatShopItems); }
// Backpack and face tiles are refreshed without the activating step that shirts, pants and hats
// get.
void SkinShopPanel::SetBaloInfo() { ShopPages::Refresh(baloShopItems); }
void SkinShopPanel::SetFaceInfo() { ShopPages::Refresh(faceShopItems); }

// A shut shop stays listening (it keeps its page) and is filled as it opens.
void SkinShopPanel::OnConfirmAvatar(const ConfirmAvatarEvent& /*e*/) {
  // Skipping is harmless while the shop is shut, since SetInfo refreshes all five kinds on
  // opening.
  if (!IsVisible()) return;
  SetShirtInfo();
  SetPantInfo();
  SetHatInfo();
}

void SkinShopPanel::SelectTapEventCallback(const SelectTapShopEvent& e) {
  _tapSelectType = e.TapSelectType;
  // The tab's enum value is the index of its page, so value 2 shows BarGameObjects[2]. The current
  // tab moves only when Show succeeds, so a tap whose page could not be shown does not replace the
  // remembered one.
  if (ShopPages::Show(BarGameObjects, static_cast<std::size_t>(_tapSelectType), "SkinShopPanel"))
    _currentTabType = _tapSelectType;
}

void SkinShopPanel::OnSelectBalo(const SelectBaloEvent& e) { _currentBaloType = e.BaloType; }
void SkinShopPanel::OnSelectHat(const SelectHatEvent& e) { _currentHatType = e.HatType; }
void SkinShopPanel::OnSelectShirt(const SelectShirtEvent& e) { _currentShirtType = e.ShirtType; }
void SkinShopPanel::OnSelectPant(const SelectPantEvent& e) { _currentPantsType = e.PantType; }
// Holds the face last put on or taken off, since its tile raises the same type both ways.
void SkinShopPanel::OnSelectFace(const SelectFaceEvent& e) { _currentFaceType = e.FaceType; }
