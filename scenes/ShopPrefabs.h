#pragma once

#include <string>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class GameContent;
class UIManager;

// The three shop screens over the HUD, each a window of tiles built from its
// price tables in row order, and the HUD's buttons that open them. Screens:
// "SkinShopPanel" (tabs "TabShirt" ... "TabFace" over pages "PageShirt" ...),
// "InventoryShopPanel" ("TabGun", "TabPet", "TabCar"), "AnimationShopPanel";
// close buttons "BtnCloseSkinShop", "BtnCloseInventory", "BtnCloseAnimationShop";
// HUD buttons "BtnSkinShop", "BtnInventory", "BtnShopAnimation"; every tile is
// "Shop<Kind>_<ValueName>" (ShopShirt_BlueFlyShirt, ShopAnimation_Dance1).
class ShopPrefabs {
 public:
  static constexpr const char* kSkinShopName = "SkinShopPanel";
  static constexpr const char* kInventoryName = "InventoryShopPanel";
  static constexpr const char* kAnimationShopName = "AnimationShopPanel";
  static constexpr const char* kSkinShopButton = "BtnSkinShop";
  static constexpr const char* kInventoryButton = "BtnInventory";
  static constexpr const char* kAnimationShopButton = "BtnShopAnimation";

  // Every tile's object name.
  static std::string TileName(const std::string& kind, const std::string& valueName) {
    return "Shop" + kind + "_" + valueName;
  }

  static void Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static void AddSkinShop(engine::World& world, UIManager& hub, engine::GameObject& canvas, const GameContent& content);
  static void AddInventory(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                           const GameContent& content);
  static void AddAnimationShop(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                               const GameContent& content);
  static void AddHudButtons(engine::World& world, UIManager& hub, engine::Transform& fallback);
};
