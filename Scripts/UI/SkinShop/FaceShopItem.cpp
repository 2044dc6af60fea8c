/*
 * Lets a shop tile sell and wear one face accessory by answering ShopTile's questions about
 * faceType from the player's profile and the game's face table. Putting one on or taking it off
 * edits the profile, dresses the avatar and raises the select and equip events, in that order. The
 * select event also reaches the other enabled face tiles, which refresh their glow, so tiles need
 * not know each other.
 */
#include "Scripts/UI/SkinShop/FaceShopItem.h"

#include <algorithm>

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/EquipFaceEvent.h"
#include "Scripts/Event/SelectFaceEvent.h"
#include "Scripts/GameManger/GameManager.h"

namespace {
// Matched to the fields of ShopTile::Texts by position alone, so two swapped flags would still
// compile.
const ShopTile::Texts kTexts{"face",
                             "watch_Face_shop_",
                             "RawfaceData for faceType {0} not found.",
                             "Not enough gold to purchase this face.",
                             "Not enough gems to purchase this face.",
                             false,
                             false,
                             true,
                             false};
}  // namespace

void FaceShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &FaceShopItem::SelectFaceEventCallBack);
}

void FaceShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(
      this, &FaceShopItem::SelectFaceEventCallBack);
}

void FaceShopItem::OnEquip() {
  // The profile must change first: the avatar is dressed from it, so dressing earlier would show
  // the old look.
  if (PlayerProfile* profile = Profile()) profile->EquipFace(faceType);
  DressAvatar();
  RaiseChange();
  Report("equip_face");
}

void FaceShopItem::OnDeselect() {
  if (PlayerProfile* profile = Profile()) profile->UnequipFace(faceType);
  DressAvatar();
  RaiseChange();
}

// Both events carry this tile's own type whether the face went on or off, so a listener has to ask
// the profile which it was.
void FaceShopItem::RaiseChange() const {
  Raise(&SelectFaceEvent::FaceType, faceType);
  Raise(&EquipFaceEvent::FaceType, faceType);
}

void FaceShopItem::SelectFaceEventCallBack(const SelectFaceEvent& /*e*/) { RefreshGlow(); }

const ShopTile::Texts& FaceShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> FaceShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  return RowOf(game ? game->RawFaceData.Get() : nullptr, faceType);
}

std::string FaceShopItem::ValueName() const { return EnumName(faceType); }

std::string FaceShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(faceType); }

bool FaceShopItem::ReadOwned() {
  const PlayerProfile* profile = Profile();
  return profile && profile->GetFaceUnlock(faceType);
}

void FaceShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockFace(faceType);
}

bool FaceShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  if (!profile) return false;
  // Several faces can be in the list at once; with two worn, both of their tiles answer true.
  const auto& worn = profile->EquippedFaces;
  return std::find(worn.begin(), worn.end(), faceType) != worn.end();
}

engine::Sprite* FaceShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.faces, faceType); }
