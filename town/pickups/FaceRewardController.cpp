/*
 * Hides a face pick-up once a select event names its type, and joins two ownership records, the
 * settings key and the tile's own. Reading can also write, since a key without a tile record
 * restores that record.
 */
#include "town/pickups/FaceRewardController.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Event/SelectFaceEvent.h"
#include "engine/store/SettingsStore.h"

namespace {
const ShopTile::Texts kTexts{"face",
                             "reward_face_",
                             "RawFaceData for FaceType {0} not found.",
                             "Not enough gold to purchase this face.",
                             "Not enough gems to purchase this face.",
                             false,
                             false,
                             false,
                             false};
}  // namespace

void FaceRewardController::OnEnable() {
  FaceShopItem::OnEnable();
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this, &FaceRewardController::OnSelected);
}

void FaceRewardController::OnDisable() {
  // Pairs with the AddListener in OnEnable, so a disabled pick-up gets no more select events.
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &FaceRewardController::OnSelected);
  FaceShopItem::OnDisable();
}

void FaceRewardController::OnSelected(const SelectFaceEvent& e) {
  // Only the type is compared, so every active pick-up of this face hides, not just the one walked
  // into.
  if (e.FaceType == faceType) gameObject()->SetActive(false);
}

const ShopTile::Texts& FaceRewardController::texts() const { return kTexts; }

// A key left without the profile's mark (a damaged list) is mended, so the item can be worn.
bool FaceRewardController::ReadOwned() {
  const bool keyed = engine::SettingsStore::Current().GetInt(PlayerPrefParamater::UnlockFace(faceType), 0) == 1;
  if (keyed && !FaceShopItem::ReadOwned()) FaceShopItem::StoreOwned();
  return keyed || FaceShopItem::ReadOwned();
}

void FaceRewardController::StoreOwned() {
  // Both records are written here, so a later ReadOwned finds them agreeing and has nothing to
  // mend.
  engine::SettingsStore::Current().SetInt(PlayerPrefParamater::UnlockFace(faceType), 1);
  FaceShopItem::StoreOwned();
}
