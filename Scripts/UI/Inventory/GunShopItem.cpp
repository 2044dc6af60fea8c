/*
 * Implements the shop tile for guns: ownership is a stored integer flag per gun, while the gun in
 * use is an id in the profile. OnEquip saves that id, has the avatar's gun re-equip, then raises
 * SelectGunEvent. Gun tiles that are enabled hear the event and set their glow from it, and the
 * tile it names also reads its ownership again.
 */
#include "Scripts/UI/Inventory/GunShopItem.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/SelectGunEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Player/GunForPlayer.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/InGame/InGamePanel.h"
#include "engine/store/SettingsStore.h"

namespace {
const ShopTile::Texts kTexts{"gun",
                             "watch_Gun_shop_",
                             "RawRifleData for GunType {0} not found.",
                             "Not enough gold to purchase this gun.",
                             "Not enough gems to purchase this gun.",
                             true,
                             false,
                             false,
                             true};
}  // namespace

void GunShopItem::Awake() {
  // Ownership is read at wake, so IsUnlocked is set before SetInfo first runs.
  IsUnlocked = ReadOwned();
  if (adcountText) adcountText->gameObject()->SetActive(false);
}

void GunShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &GunShopItem::SelectGunEventCallBack);
}

void GunShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &GunShopItem::SelectGunEventCallBack);
}

void GunShopItem::SetInfo() {
  ShopTile::SetInfo();
  // The header turns DisplaySetsGlow off for guns, so the glow is refreshed here, after the base
  // has filled the tile.
  RefreshGlow();
}

// The avatar's gun takes the new one at once, drawn if the avatar is in shooting mode, with a full magazine.
void GunShopItem::OnEquip() {
  // The id is saved before the gun is told to change, and EquipNewGun is not passed the gun type.
  if (PlayerProfile* profile = Profile()) {
    profile->SetIDGun(static_cast<int>(gunType));
    profile->Save();
  }
  const GameController* game = GameController::Instance();
  const Player* player = game ? game->player.Get() : nullptr;
  const ::PlayerGun* holder = player ? player->PlayerGun.Get() : nullptr;
  // A missing controller, player, holder or gun skips only the re-equip; the event and the report
  // still go out.
  if (GunForPlayer* gun = holder ? holder->gun.Get() : nullptr) {
    const InGamePanel* hud = UIManager::Hud();
    // Without a HUD the first argument is false, so the gun is not drawn.
    gun->EquipNewGun(hud && hud->InShootingMode(), true);
  }
  Raise(&SelectGunEvent::GunType, gunType);
  Report("equip_gun");
}

void GunShopItem::SelectGunEventCallBack(const SelectGunEvent& e) {
  // The glow follows the event's gun, not the profile: choosing one gun lights its tile and
  // darkens the others in the same pass.
  if (glow) glow->SetActive(e.GunType == gunType);
  if (e.GunType != gunType) return;
  // Only the chosen gun's tile gets this far, to pick up an unlock stored since it last read the
  // flag.
  IsUnlocked = ReadOwned();
  SetInfoVideoIcon();
}

const ShopTile::Texts& GunShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> GunShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  return RowOf(game ? game->RawRifleData.Get() : nullptr, gunType);
}

std::string GunShopItem::ValueName() const { return EnumName(gunType); }

std::string GunShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(gunType); }

bool GunShopItem::ReadOwned() {
  // A gun with no stored flag reads as 0, not owned; only the exact value 1, which StoreOwned
  // writes, counts as owned.
  return engine::SettingsStore::Current().GetInt(PlayerPrefParamater::UnlockGun(gunType), 0) == 1;
}

void GunShopItem::StoreOwned() { engine::SettingsStore::Current().SetInt(PlayerPrefParamater::UnlockGun(gunType), 1); }

bool GunShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  // The profile keeps the gun as an integer, so the enum's values must stay stable for saved
  // choices to match.
  return profile && profile->IDGun() == static_cast<int>(gunType);
}

engine::Sprite* GunShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.guns, gunType); }
