/*
 * Checks the scale PetScaleData gives for a pet, using small tables built in memory. The table is
 * attached through rawPetDataData before the first GetScale, because that call turns the rows into
 * a map which later calls reuse. A pet outside the map gets unit scale.
 */
#include "Scripts/Data/PetScaleData.h"

#include <gtest/gtest.h>

#include "Scripts/Data/Tables/RawPetDataData.h"
#include "engine/log/LogCapture.h"

namespace {

RawPetData PetRow(PetType pet, float x, float y, float z) {
  RawPetData row;
  row.PetType = pet;
  row.x = x;
  row.y = y;
  row.z = z;
  return row;
}

TEST(PetScaleDataTest, LaterRowWinsAndPetsWithoutARowKeepUnitScale) {
  RawPetDataData table;
  // The dragon has two rows, so (2, 2, 2) must give way to (3, 4, 5).
  table.rawPetDatas = {PetRow(PetType::CelestialDragon, 2, 2, 2), PetRow(PetType::FlamingCrogi, 0.5f, 0.6f, 0.7f),
                       PetRow(PetType::CelestialDragon, 3, 4, 5)};
  PetScaleData scales;
  scales.rawPetDataData = &table;

  EXPECT_EQ(scales.GetScale(PetType::CelestialDragon), engine::Vector3(3, 4, 5));
  EXPECT_EQ(scales.GetScale(PetType::FlamingCrogi), engine::Vector3(0.5f, 0.6f, 0.7f));
  EXPECT_EQ(scales.GetScale(PetType::UniCornPirazel), engine::Vector3::One());
}

TEST(PetScaleDataTest, MapIsBuiltOnceOnFirstUse) {
  RawPetDataData table;
  table.rawPetDatas = {PetRow(PetType::NightWindDear, 2, 2, 2)};
  PetScaleData scales;
  scales.rawPetDataData = &table;
  EXPECT_EQ(scales.GetScale(PetType::NightWindDear), engine::Vector3(2, 2, 2));

  // The edit comes after the first lookup; rereading the rows would give x = 9.
  table.rawPetDatas[0].x = 9;
  EXPECT_EQ(scales.GetScale(PetType::NightWindDear), engine::Vector3(2, 2, 2));
}

TEST(PetScaleDataTest, MissingTableWarnsOnceAndEveryPetGetsUnitScale) {
  engine::LogCapture log;
  PetScaleData scales;
  EXPECT_EQ(scales.GetScale(PetType::CelestialDragon), engine::Vector3::One());
  EXPECT_EQ(scales.GetScale(PetType::Default), engine::Vector3::One());
  // The whole warning list is compared, so the second lookup must add nothing to it.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"rawPetDataData or rawPetDatas is null. Cannot initialize scaleDictionary."}));
}

}  // namespace
