/*
 * Puts two owned dances in a shop and checks that choosing one lights its tile, darkens the other
 * and sends a report for each tap.
 */
#include "Scripts/UI/AnimationShopItem.h"

#include <string>
#include <vector>

#include "tests/Scripts/UI/ShopKinds.h"

namespace {

// Two owned dances of the dance shop.
class AnimationShopItemTest : public ShopKinds {
 protected:
  AnimationShopItemTest() {
    // The unlock flags are stored before the tiles exist, so both dances are already owned when
    // the tiles first run.
    store.SetInt("Unlock_Animation_Sneak", 1);
    store.SetInt("Unlock_Animation_Backflip", 1);
    animations.rawAnimationDatas = {
        RowOf(&RawAnimationData::AnimationType, AnimationType::Run, Priced(BuyType::Free, 0, 0)),
        RowOf(&RawAnimationData::AnimationType, AnimationType::Sneak, Priced(BuyType::Dolla, 300, 3)),
        RowOf(&RawAnimationData::AnimationType, AnimationType::Backflip, Priced(BuyType::Dolla, 1200, 12))};
    sneak = AddTile<AnimationShopItem>("ShopAnimation_Sneak");
    sneak->animationType = AnimationType::Sneak;
    backflip = AddTile<AnimationShopItem>("ShopAnimation_Backflip");
    backflip->animationType = AnimationType::Backflip;
    // Runs only after both tiles know their animationType, so no tile starts a frame without its
    // dance.
    Frame();
  }

  AnimationShopItem* sneak = nullptr;
  AnimationShopItem* backflip = nullptr;
};

// Only the dance chosen last is lit; tapping it again plays it again and never stops it.
TEST_F(AnimationShopItemTest, TheDanceChosenLastIsLitAndATapPlaysItAgain) {
  EXPECT_FALSE(IsShown(sneak->glow)) << "nothing is lit before a dance is chosen";
  sneak->OnlyWatchVideo();
  backflip->OnlyWatchVideo();
  EXPECT_FALSE(IsShown(sneak->glow));
  EXPECT_TRUE(IsShown(backflip->glow));
  backflip->OnlyWatchVideo();
  EXPECT_TRUE(IsShown(backflip->glow));
  // Three taps give three reports. The repeated Backflip is reported as a fresh choice, which
  // shows that the second tap does not switch it off.
  EXPECT_EQ(Reports(),
            (std::vector<std::string>{"equip_animation animation_type=Sneak", "equip_animation animation_type=Backflip",
                                      "equip_animation animation_type=Backflip"}));
}

}  // namespace
