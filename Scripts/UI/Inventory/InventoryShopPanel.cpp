/*
 * Runs the inventory's pages and keeps track of the current tab. SetInfo numbers the tabs, hides
 * the pages, refreshes the three tile lists and then shows the remembered page. While the panel is
 * enabled, tab events switch the page, and gun, pet and car events update the recorded selection.
 */
#include "Scripts/UI/Inventory/InventoryShopPanel.h"

#include <cstddef>

#include "Scripts/Event/SelectCarEvent.h"
#include "Scripts/Event/SelectGunEvent.h"
#include "Scripts/Event/SelectPetEvent.h"
#include "Scripts/Event/SelectTapInventoryEvent.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/ShopPages.h"
#include "core/Runtime/EventManager/EventManager.h"

namespace {
using ZorvGame::Core::Runtime::EventManager::EventManager;
}  // namespace

// Each listener added here has its match in OnDisable; a new one needs both, or the panel would go
// on hearing the event while disabled.
void InventoryShopPanel::OnEnable() {
  EventManager& events = EventManager::Instance();
  events.AddListener(this, &InventoryShopPanel::SelectTapEventCallback);
  events.AddListener(this, &InventoryShopPanel::OnSelectGun);
  events.AddListener(this, &InventoryShopPanel::OnSelectPet);
  events.AddListener(this, &InventoryShopPanel::OnSelectCar);
}

void InventoryShopPanel::OnDisable() {
  EventManager& events = EventManager::Instance();
  events.RemoveListener(this, &InventoryShopPanel::SelectTapEventCallback);
  events.RemoveListener(this, &InventoryShopPanel::OnSelectGun);
  events.RemoveListener(this, &InventoryShopPanel::OnSelectPet);
  events.RemoveListener(this, &InventoryShopPanel::OnSelectCar);
}

void InventoryShopPanel::SetInfo() {
  ShopPages::NumberTabs(tabInventorys);
  // The pages are hidden before the remembered one is shown, so one left open earlier doesn't stay
  // up beside it.
  SetDisiableAllBarItem();
  SetGunInfo();
  SetPetInfo();
  SetCarInfo();
  SelectLastActiveTab();
  Show();
}

void InventoryShopPanel::OnClose() {
  Hide();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
  if (InGamePanel* hud = UIManager::Hud()) hud->ShowInteractPanel();
}

void InventoryShopPanel::SelectLastActiveTab() {
  // The tab that comes back is stored, so the remembered value follows what ShowRemembered settled
  // on.
  _currentTabType =
      ShopPages::ShowRemembered<SelectTapInventoryEvent>(BarGameObjects, _currentTabType, "InventoryShopPanel");
}

void InventoryShopPanel::SetDisiableAllBarItem() { ShopPages::HideAll(BarGameObjects); }

void InventoryShopPanel::SetGunInfo() { ShopPages::Refresh(gunShopItems); }
void InventoryShopPanel::SetPetInfo() { ShopPages::Refresh(petShopItems); }
void InventoryShopPanel::SetCarInfo() { ShopPages::Refresh(carShopItem); }

void InventoryShopPanel::SelectTapEventCallback(const SelectTapInventoryEvent& e) {
  _tapSelectType = e.TapSelectType;
  // The tapped tab becomes the remembered one only if Show succeeds; a tab with no page leaves the
  // earlier value for the next opening.
  if (ShopPages::Show(BarGameObjects, static_cast<std::size_t>(_tapSelectType), "InventoryShopPanel"))
    _currentTabType = _tapSelectType;
}

// These three only record the choice; the tiles listen for the same events and update themselves.
void InventoryShopPanel::OnSelectGun(const SelectGunEvent& e) { _currentGunType = e.GunType; }
void InventoryShopPanel::OnSelectPet(const SelectPetEvent& e) { _currentPetType = e.PetType; }
void InventoryShopPanel::OnSelectCar(const SelectCarEvent& e) { _currentCarType = e.carType; }
