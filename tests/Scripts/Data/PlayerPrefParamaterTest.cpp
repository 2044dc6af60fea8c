/*
 * Fixes the key texts that saved values are stored under, and the conversion between a map and two
 * parallel lists. An item's key is a prefix plus the name of its enum value, so renaming either
 * one would leave earlier saves unreachable. Kinds that share a value name can therefore share a
 * key.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/PetType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/Serialization.h"

namespace {

using P = PlayerPrefParamater;

// The key texts are the save format of every existing player.
TEST(PlayerPrefParamater, KeyTexts) {
  // The last row uses a GunType of 40, which has no name, so the key falls back to the number.
  const std::vector<std::pair<std::string, std::string>> keys = {
      {P::GOLD, "Gold"}, {P::GEM, "Gem"}, {P::IDGun, "id_g"}, {P::IDPet, "id_p"},
      {P::SHIRT_SHOP, "s_s"}, {P::PANT_SHOP, "p_s"}, {P::HAIR_SHOP, "h_s"}, {P::BALO_SHOP, "b_s"},
      {P::FACE_SHOP, "face_s"}, {P::PET_SHOP, "pet_s"}, {P::CAR_SHOP, "car_s"},
      {P::CURRENT_PROGRESS_CHAIN_QUEST, "currentProgressChainQuest"}, {P::HOME_KEY, "HOME_ITEMS"},
      {P::LAST_UNLOCK_KEY, "HOME_LAST_UNLOCK"}, {P::ACTIVE_ITEMS_KEY, "HOME_ACTIVE_ITEMS"}, {P::Rate, "rate"},
      {P::ContactFlagId("Zoe"), "contacts_FlagId_Zoe"}, {P::ContactAvatar("Zoe"), "contacts_Avatar_Zoe"},
      {P::UnlockGun(GunType::Gun12), "Unlock_Gun_Gun12"},
      {P::UnlockAnimation(AnimationType::JumpingJack), "Unlock_Animation_JumpingJack"},
      {P::UnlockBalo(BaloType::RGBKeyboard), "Unlock_Balo_RGBKeyboard"},
      {P::UnlockFace(FaceType::MaskLuxury), "Unlock_Face_MaskLuxury"},
      {P::AdsProgress(HouseType::House2), "ADS_PROGRESS_House2"},
      {P::LeaderboardRow(4, "Cups"), "Leaderboard_4_Cups"},
      {P::AdWatchCount(static_cast<GunType>(40)), "AdWatchCount_40"},
  };
  for (const auto& [key, expected] : keys) EXPECT_EQ(key, expected);
}

TEST(PlayerPrefParamater, KindsWithTheSameValueNameShareTheAdvertCounter) {
  EXPECT_EQ(P::AdWatchCount(ShirtType::GalaxySweeter), "AdWatchCount_GalaxySweeter");
  // The key does not hold the kind, so adverts counted for this shirt also count for the pants of
  // the same name.
  EXPECT_EQ(P::AdWatchCount(ShirtType::GalaxySweeter), P::AdWatchCount(PantsType::GalaxySweeter));
  EXPECT_EQ(P::AdWatchCount(PetType::Default), P::AdWatchCount(FaceType::Default));
}

TEST(Serialization, ToDictionaryIgnoresUnpairedKeysAndKeepsTheLaterDuplicate) {
  Serialization<int, std::string> pairs;
  // Key 3 has no value at its index and is left out; key 1 takes "a" from index 0, then "c" from
  // index 2.
  pairs.keys = {1, 2, 1, 3};
  pairs.values = {"a", "b", "c"};
  const auto dictionary = pairs.ToDictionary();
  EXPECT_EQ(dictionary, (std::map<int, std::string>{{1, "c"}, {2, "b"}}));
  // Going back follows the map's order, so the keys come out ascending as 1, 2.
  const Serialization<int, std::string> again(dictionary);
  EXPECT_EQ(again.keys, (std::vector<int>{1, 2}));
  EXPECT_EQ(again.values, (std::vector<std::string>{"c", "b"}));
}

}  // namespace
