#pragma once

#include <vector>

#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "Scripts/Data/Enums/ShopTabType.h"
#include "Scripts/UI/SkinShop/BaloShopItem.h"
#include "Scripts/UI/SkinShop/FaceShopItem.h"
#include "Scripts/UI/SkinShop/HatShopItem.h"
#include "Scripts/UI/SkinShop/PantShopItem.h"
#include "Scripts/UI/SkinShop/ShirtShopItem.h"
#include "Scripts/UI/SkinShop/TabShop.h"
#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

class ConfirmAvatarEvent;
class SelectBaloEvent;
class SelectFaceEvent;
class SelectHatEvent;
class SelectPantEvent;
class SelectShirtEvent;
class SelectTapShopEvent;

// Scripts/UI/SkinShop: the skin shop, its tabs and its outfit tiles (shirts,
// pants, hats, backpacks, face accessories). Wearing an outfit dresses the
// avatar again from the profile through its PlayerOutFit.

// The skin shop: five pages of outfit tiles behind five tabs. It opens on the
// page shown last (remembered while the game runs) with every tile refreshed.
class SkinShopPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(SkinShopPanel, "SkinShopPanel")

 public:
  std::vector<engine::Handle<BaloShopItem>> baloShopItems;
  std::vector<engine::Handle<HatShopItem>> hatShopItems;
  std::vector<engine::Handle<ShirtShopItem>> shirtShopItems;
  std::vector<engine::Handle<PantShopItem>> pantShopItems;
  std::vector<engine::Handle<FaceShopItem>> faceShopItems;
  // The pages, indexed by ShopTabType value, and their tabs in the same order.
  std::vector<engine::Handle<engine::GameObject>> BarGameObjects;
  std::vector<engine::Handle<TabShop>> tabShops;

  void OnEnable() override;
  void OnDisable() override;

  // Fills and shows the shop; the HUD has hidden its controls first.
  void SetInfo();
  void OnClose();
  void SelectLastActiveTab();
  void SetDisiableAllBarItem();
  void SetShirtInfo();
  void SetPantInfo();
  void SetHatInfo();
  void SetBaloInfo();
  void SetFaceInfo();
  void OnConfirmAvatar(const ConfirmAvatarEvent& e);
  void SelectTapEventCallback(const SelectTapShopEvent& e);

  ::ShopTabType currentTab() const { return _currentTabType; }

 private:
  void OnSelectBalo(const SelectBaloEvent& e);
  void OnSelectHat(const SelectHatEvent& e);
  void OnSelectShirt(const SelectShirtEvent& e);
  void OnSelectPant(const SelectPantEvent& e);
  void OnSelectFace(const SelectFaceEvent& e);

  ::ShopTabType _currentTabType = ::ShopTabType::Shirt;
  ::ShopTabType _tapSelectType = ::ShopTabType::Shirt;
  ::BaloType _currentBaloType = ::BaloType::Default;
  ::HatType _currentHatType = ::HatType::Default;
  ::ShirtType _currentShirtType = ::ShirtType::Default;
  ::PantsType _currentPantsType = ::PantsType::Default;
  ::FaceType _currentFaceType = ::FaceType::Default;
};
