/*
 * Checks prices after the rows have been read: each amount must make sense, and the one the row is
 * paid with must be above zero. Pets and rifles go through the shared CheckPrices first and then
 * get rules for their own columns. Findings are collected, so one row can yield several problems.
 */
#include "Scripts/Data/Content/ShopContentChecks.h"

void ShopContentChecks::CheckPayment(int row, BuyType buyType, int countVid, int gem, int dolla, int cup,
                                     ProblemList& problems) {
  ContentRules::NotNegative(row, "CountVid", countVid, problems);
  ContentRules::NotNegative(row, "Gem", gem, problems);
  ContentRules::NotNegative(row, "Dolla", dolla, problems);
  ContentRules::NotNegative(row, "Cup", cup, problems);
  // Only the currency in use has to be set. A row with BuyType Gem, Gem 0 and Dolla 500 is
  // reported, because the 500 is not what the buyer pays with.
  switch (buyType) {
    case BuyType::Dolla:
      problems.Require(dolla > 0, row, "is paid with gold, so Dolla must be above 0");
      break;
    case BuyType::Gem:
      problems.Require(gem > 0, row, "is paid with gems, so Gem must be above 0");
      break;
    case BuyType::Video:
      problems.Require(countVid > 0, row, "is paid with adverts, so CountVid must be above 0");
      break;
    case BuyType::Free:
      break;
  }
}

void ShopContentChecks::CheckPets(const std::vector<RawPetData>& rows, ProblemList& problems) {
  // Pets are found by their type, so their rows may stand in any order.
  CheckPrices(rows, &RawPetData::PetType, Lookup::FirstByKey, problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    ContentRules::Positive(row, "x", rows[i].x, problems);
    ContentRules::Positive(row, "y", rows[i].y, problems);
    ContentRules::Positive(row, "z", rows[i].z, problems);
  }
}

void ShopContentChecks::CheckRifles(const std::vector<RawRifleData>& rows, ProblemList& problems) {
  // Guns are looked up by row number, so a row out of enum order would give another gun's data.
  CheckPrices(rows, &RawRifleData::GunType, Lookup::ByIndex, problems);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int row = static_cast<int>(i);
    const RawRifleData& gun = rows[i];
    ContentRules::Positive(row, "Ammo", gun.Ammo, problems);
    ContentRules::Positive(row, "Damage", gun.Damage, problems);
    ContentRules::Positive(row, "Speed", gun.Speed, problems);
    ContentRules::Positive(row, "FireRate", gun.FireRate, problems);
    // Zero is allowed for ReloadTime and Price, unlike the four figures above.
    ContentRules::NotNegative(row, "ReloadTime", gun.ReloadTime, problems);
    ContentRules::NotNegative(row, "Price", gun.Price, problems);
  }
}
