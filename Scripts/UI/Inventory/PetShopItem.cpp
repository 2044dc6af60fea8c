/*
 * Implements the shop tile for pets: ownership and the worn pet live in the profile, and the pets
 * that are out are held by the player. OnEquip saves the choice, then either moves a pet of this
 * type that is already out or takes a new one from the pool and adds it to the player. OnDeselect
 * resets the saved choice and removes the pet. Both raise SelectPetEvent, which makes the enabled
 * pet tiles refresh their glow.
 */
#include "Scripts/UI/Inventory/PetShopItem.h"

#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/Event/SelectPetEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/Pet/Pet.h"
#include "engine/random/Random.h"

namespace {
const ShopTile::Texts kTexts{"pet",
                             "watch_pet_shop_",
                             "RawPetData for PetType {0} not found.",
                             "Not enough gold to purchase this pet.",
                             "Not enough gems to purchase this pet.",
                             false,
                             true,
                             true,
                             true};
}  // namespace

void PetShopItem::OnEnable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this,
                                                                              &PetShopItem::SelectPetEventCallBack);
}

void PetShopItem::OnDisable() {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().RemoveListener(this,
                                                                                 &PetShopItem::SelectPetEventCallBack);
}

Player* PetShopItem::ThePlayer() {
  const GameController* controller = GameController::Instance();
  return controller ? controller->player.Get() : nullptr;
}

Pet* PetShopItem::ActivePet(const Player& player) const {
  // Handles that no longer resolve are skipped, and the first live pet of this tile's type is
  // returned.
  for (const engine::Handle<Pet>& handle : player.GetActivePets())
    if (Pet* pet = handle.Get(); pet && pet->petType == petType) return pet;
  return nullptr;
}

void PetShopItem::OnEquip() {
  if (PlayerProfile* profile = Profile()) {
    // The profile holds the pet twice, as an id and as a type. Both are set together, here and in
    // OnDeselect, because IsWorn reads only the id.
    profile->SetIDPet(static_cast<int>(petType));
    profile->PetType = petType;
    profile->Save();
  }
  Player* player = ThePlayer();
  if (!player) return;
  // A random point in a flat circle around the player: the circle's y becomes the world's z and
  // the height stays the player's. A circle point of (0.6, 0.8) puts the pet 0.6 radii along x and
  // 0.8 along z.
  const engine::Vector2 around = engine::Random::InsideUnitCircle() * Player::kPetSpawnRadius;
  const engine::Vector3 spot = player->transform()->position() + engine::Vector3{around.x, 0.0f, around.y};
  GameManager* game = GameManager::Instance();
  // A pet already out is moved and rescaled, not taken again, so the player doesn't get a second
  // of the same type. This path raises the event but sends no report.
  if (Pet* pet = ActivePet(*player)) {
    pet->transform()->SetPosition(spot);
    pet->transform()->SetLocalScale(Pet::TableScale(petType));
    Raise(&SelectPetEvent::PetType, petType);
    return;
  }
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  Pet* pet = pool ? pool->InstantiatePet(petType, spot) : nullptr;
  if (!pet) return;  // the pool has said why
  // The player must hold the pet before the event goes out; ActivePet finds it only through the
  // player's list.
  player->AddPet(pet);
  Raise(&SelectPetEvent::PetType, petType);
  Report("equip_pet");
}

void PetShopItem::OnDeselect() {
  if (PlayerProfile* profile = Profile()) {
    profile->SetIDPet(0);
    profile->PetType = ::PetType::Default;
    profile->Save();
  }
  // Only a pet of this tile's type is removed; with no player or no such pet, the saved choice is
  // still reset and the event still raised.
  if (Player* player = ThePlayer())
    if (Pet* pet = ActivePet(*player)) player->RemovePet(pet);
  // The event names the default type, not the pet sent away, to match what the profile now holds.
  Raise(&SelectPetEvent::PetType, ::PetType::Default);
}

// Refreshes whatever type the event names, so the tile of a pet just replaced or sent away is
// updated too.
void PetShopItem::SelectPetEventCallBack(const SelectPetEvent& /*e*/) { RefreshGlow(); }

const ShopTile::Texts& PetShopItem::texts() const { return kTexts; }

std::optional<ShopTile::Row> PetShopItem::FindRow() const {
  const GameManager* game = GameManager::Instance();
  return RowOf(game ? game->RawPetData.Get() : nullptr, petType);
}

std::string PetShopItem::ValueName() const { return EnumName(petType); }

std::string PetShopItem::AdWatchKey() const { return PlayerPrefParamater::AdWatchCount(petType); }

bool PetShopItem::ReadOwned() {
  const PlayerProfile* profile = Profile();
  // Without a profile the pet counts as not owned.
  return profile && profile->GetPetUnlock(petType);
}

void PetShopItem::StoreOwned() {
  if (PlayerProfile* profile = Profile()) profile->SetUnlockPet(petType);
}

bool PetShopItem::IsWorn() const {
  const PlayerProfile* profile = Profile();
  // Compares saved ids, so a pet can be worn by the profile while none is out in the scene.
  return profile && profile->IDPet() == static_cast<int>(petType);
}

engine::Sprite* PetShopItem::Icon(const SpriteCollection& sprites) const { return IconOf(sprites.pets, petType); }
