/*
 * Builds a shop tile together with the price table row it looks up, so a test can ask for any kind
 * in the same way. Each maker first replaces its kind's table in the fixture, then adds the tile
 * and sets the field that names its item. The tile fills itself on a later frame, so callers run
 * Frame before they tap it. All makers share the Maker signature, which lets a parameterized test
 * hold one as a member pointer.
 */
#pragma once

#include <string>

#include "Scripts/UI/AnimationShopItem.h"
#include "Scripts/UI/Inventory/CarShopItem.h"
#include "Scripts/UI/Inventory/GunShopItem.h"
#include "Scripts/UI/Inventory/PetShopItem.h"
#include "Scripts/UI/SkinShop/BaloShopItem.h"
#include "Scripts/UI/SkinShop/FaceShopItem.h"
#include "Scripts/UI/SkinShop/HatShopItem.h"
#include "Scripts/UI/SkinShop/PantShopItem.h"
#include "Scripts/UI/SkinShop/ShirtShopItem.h"
#include "tests/Scripts/UI/ShopFixture.h"

// One tile of each kind, each the only row of its kind's table, priced as asked.
class ShopKinds : public ShopFixture {
 public:
  using Maker = ShopTile* (ShopKinds::*)(const ShopTile::Row& price);

  // The table is assigned, not appended to, so a second call gives another tile for the same item
  // over a table that still has one row, now at the new price. RowOf copies the price fields, so a
  // temporary is fine as the argument.
  ShopTile* Balo(const ShopTile::Row& price) {
    balos.rawBaloDatas = {RowOf(&RawBaloData::BaloType, BaloType::Baby, price)};
    return Set(AddTile<BaloShopItem>("ShopBalo_Baby"), &BaloShopItem::baloType, BaloType::Baby);
  }
  ShopTile* Face(const ShopTile::Row& price) {
    faces.rawFaceDatas = {RowOf(&RawFaceData::FaceType, FaceType::CutePink, price)};
    return Set(AddTile<FaceShopItem>("ShopFace_CutePink"), &FaceShopItem::faceType, FaceType::CutePink);
  }
  ShopTile* Hat(const ShopTile::Row& price) {
    hats.rawHatDatas = {RowOf(&RawHatData::HatType, HatType::HairFire, price)};
    return Set(AddTile<HatShopItem>("ShopHat_HairFire"), &HatShopItem::hatType, HatType::HairFire);
  }
  ShopTile* Shirt(const ShopTile::Row& price) {
    shirts.rawShirtDatas = {RowOf(&RawShirtData::ShirtType, ShirtType::BlueFlyShirt, price)};
    return Set(AddTile<ShirtShopItem>("ShopShirt_BlueFlyShirt"), &ShirtShopItem::shirtType, ShirtType::BlueFlyShirt);
  }
  ShopTile* Pant(const ShopTile::Row& price) {
    pants.rawPantDatas = {RowOf(&RawPantData::PantsType, PantsType::JeanScratch, price)};
    return Set(AddTile<PantShopItem>("ShopPant_JeanScratch"), &PantShopItem::pantsType, PantsType::JeanScratch);
  }
  ShopTile* Gun(const ShopTile::Row& price) {
    rifles.rawRifleDatas = {RowOf(&RawRifleData::GunType, GunType::Gun3, price)};
    return Set(AddTile<GunShopItem>("ShopGun_Gun3"), &GunShopItem::gunType, GunType::Gun3);
  }
  ShopTile* PetTile(const ShopTile::Row& price) {
    pets.rawPetDatas = {RowOf(&RawPetData::PetType, PetType::CelestialDragon, price)};
    return Set(AddTile<PetShopItem>("ShopPet_CelestialDragon"), &PetShopItem::petType, PetType::CelestialDragon);
  }
  ShopTile* CarTile(const ShopTile::Row& price) {
    cars.rawCarDatas = {RowOf(&RawCarData::Cars, Cars::Car2, price)};
    return Set(AddTile<CarShopItem>("ShopCar_Car2"), &CarShopItem::carType, Cars::Car2);
  }
  // The dance table is read by position, so the row of Sneak (1) follows the row of Run.
  ShopTile* Animation(const ShopTile::Row& price) {
    // The asked price goes to index 1 only. The free Run row fills index 0; without it Sneak's row
    // would sit at 0 and a lookup at position 1 would run past the end.
    animations.rawAnimationDatas = {
        RowOf(&RawAnimationData::AnimationType, AnimationType::Run, Priced(BuyType::Free, 0, 0)),
        RowOf(&RawAnimationData::AnimationType, AnimationType::Sneak, price)};
    return Set(AddTile<AnimationShopItem>("ShopAnimation_Sneak"), &AnimationShopItem::animationType,
               AnimationType::Sneak);
  }

 private:
  // Takes the concrete tile type because the item field is declared there, and returns the base
  // pointer so that the makers can have one return type.
  template <typename T, typename E>
  static ShopTile* Set(T* tile, E T::*field, E type) {
    // This has to happen before the tile's first frame, when it uses its type to find its row.
    tile->*field = type;
    return tile;
  }
};
