#include "Scripts/UI/Inventory/GunShopItem.h"

#include <string>
#include <vector>

#include "Scripts/Car/Car.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/Player.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "tests/Scripts/UI/ShopKinds.h"

namespace {

// Two owned guns and an owned car and pet, each with its tile.
class InventoryHighlightTest : public ShopKinds {
 protected:
  InventoryHighlightTest() {
    store.SetInt("Unlock_Gun_Gun1", 1);
    store.SetInt("Unlock_Gun_Gun3", 1);
    rifles.rawRifleDatas = {RowOf(&RawRifleData::GunType, GunType::Gun1, Priced(BuyType::Free, 0, 0)),
                            RowOf(&RawRifleData::GunType, GunType::Gun3, Priced(BuyType::Dolla, 600, 6))};
    first = AddTile<GunShopItem>("ShopGun_Gun1");
    third = AddTile<GunShopItem>("ShopGun_Gun3");
    third->gunType = GunType::Gun3;
    car = CarTile(Priced(BuyType::Dolla, 100, 1));
    pet = PetTile(Priced(BuyType::Dolla, 100, 1));
    Profile().SetUnlockCar(Cars::Car2);
    Profile().SetUnlockPet(PetType::CelestialDragon);
    Frame();
  }

  GunShopItem* first = nullptr;
  GunShopItem* third = nullptr;
  ShopTile* car = nullptr;
  ShopTile* pet = nullptr;
};

// The stored gun id 0 makes Gun1 the worn gun on a fresh profile; equipping Gun3 moves the light.
TEST_F(InventoryHighlightTest, TheWornGunIsLitAndEquippingAnotherMovesTheLight) {
  EXPECT_TRUE(IsShown(first->glow));
  EXPECT_FALSE(IsShown(third->glow));
  third->OnlyWatchVideo();
  EXPECT_EQ(Profile().IDGun(), static_cast<int>(GunType::Gun3));
  EXPECT_EQ(store.GetInt("id_g", -1), static_cast<int>(GunType::Gun3));
  EXPECT_FALSE(IsShown(first->glow));
  EXPECT_TRUE(IsShown(third->glow));
  third->OnlyWatchVideo();
  EXPECT_TRUE(IsShown(third->glow)) << "an owned gun is equipped again, never taken off";
  EXPECT_EQ(Reports(), std::vector<std::string>(2, "equip_gun gun_type=Gun3"));
}

// The car's light follows the car slot and the pet's the pet id; wearing one leaves the other's light alone.
TEST_F(InventoryHighlightTest, TheCarAndThePetKeepTheirOwnLights) {
  auto* player = world().CreateObject("Player")->AddComponent<Player>();
  world().CreateObject("GameController")->AddComponent<GameController>()->player = player;
  world().CreateObject("Pools")->AddComponent<ZorvGame::Core::Runtime::Pool::FastPoolManager>();
  ObjectPool pool;  // wearing the car takes one from it
  pool.Cars.resize(static_cast<std::size_t>(Cars::Car2) + 1);
  pool.Cars[static_cast<std::size_t>(Cars::Car2)] = world().CreateTemplate("Car_Car2")->AddComponent<Car>();
  game->Pool = &pool;
  auto* dragon = world().CreateObject("Pet_CelestialDragon")->AddComponent<Pet>();
  dragon->petType = PetType::CelestialDragon;
  player->activePets.emplace_back(dragon);
  Frame();
  car->OnlyWatchVideo();
  EXPECT_EQ(Profile().CarType, Cars::Car2);
  EXPECT_TRUE(IsShown(car->glow));
  EXPECT_FALSE(IsShown(pet->glow));
  pet->OnlyWatchVideo();
  EXPECT_TRUE(IsShown(pet->glow));
  EXPECT_TRUE(IsShown(car->glow));
}

}  // namespace
