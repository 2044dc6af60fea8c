#include "Scripts/UI/Inventory/PetShopItem.h"

#include <string>
#include <vector>

#include "Scripts/Event/SelectPetEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/Pet/Pet.h"
#include "Scripts/Player/Player.h"
#include "tests/Scripts/UI/ShopKinds.h"

namespace {

// An owned dragon, its tile, and the avatar with the dragon already out beside it.
class PetShopItemTest : public ShopKinds {
 protected:
  PetShopItemTest() {
    auto* controller = world().CreateObject("GameController")->AddComponent<GameController>();
    player = world().CreateObject("Player")->AddComponent<Player>();
    player->transform()->SetPosition({10.0f, 0.0f, 10.0f});
    controller->player = player;
    dragon = world().CreateObject("Pet_CelestialDragon")->AddComponent<Pet>();
    dragon->petType = PetType::CelestialDragon;
    player->activePets.emplace_back(dragon);
    tile = PetTile(Priced(BuyType::Dolla, 500, 5));
    Profile().SetUnlockPet(PetType::CelestialDragon);
    Frame();
  }

  Player* player = nullptr;
  Pet* dragon = nullptr;
  ShopTile* tile = nullptr;
};

// The pet that is out but not worn is brought beside the avatar; no second one is spawned, nothing is reported.
TEST_F(PetShopItemTest, WearingAPetThatIsOutMovesItBesideTheAvatar) {
  dragon->transform()->SetPosition({50.0f, 0.0f, 50.0f});
  tile->OnlyWatchVideo();
  EXPECT_EQ(Profile().IDPet(), static_cast<int>(PetType::CelestialDragon));
  EXPECT_EQ(Profile().PetType, PetType::CelestialDragon);
  EXPECT_EQ(player->GetActivePets().size(), 1u);
  EXPECT_LE(engine::Vector3::Distance(dragon->transform()->position(), player->transform()->position()), 1.5f);
  EXPECT_TRUE(IsShown(tile->glow));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(PetShopItemTest, TappingTheWornPetSendsItAwayAndEmptiesTheSlot) {
  tile->OnlyWatchVideo();
  tile->OnlyWatchVideo();
  EXPECT_EQ(Profile().IDPet(), 0);
  EXPECT_EQ(Profile().PetType, PetType::Default);
  EXPECT_EQ(store.GetInt("id_p", -1), 0);
  EXPECT_TRUE(player->GetActivePets().empty());
  EXPECT_FALSE(IsShown(tile->glow));
}

}  // namespace
