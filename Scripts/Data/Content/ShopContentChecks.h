/*
 * Offers one price check for any row type that has the common price members, and adds the checks
 * for pets and rifles on top of it.
 */
#pragma once

#include <vector>

#include "Scripts/Data/Content/ContentRules.h"
#include "Scripts/Data/Enums/BuyType.h"
#include "Scripts/Data/Tables/RawPetData.h"
#include "Scripts/Data/Tables/RawRifleData.h"

// The shop price tables: one row per item, and a price that matches how the row is paid.
class ShopContentChecks {
 public:
  // Says how the game finds a row, which decides whether row order matters.
  enum class Lookup { FirstByKey, ByIndex };

  // The key is a member pointer because each table names its key field differently, such as
  // PetType or GunType; E follows from that field's type.
  template <GameEnum E, typename Row>
  static void CheckPrices(const std::vector<Row>& rows, E Row::*key, Lookup lookup, ProblemList& problems) {
    const auto keyOf = [key](const Row& row) { return row.*key; };
    if (lookup == Lookup::ByIndex) {
      ContentRules::InEnumOrder<E>(rows, keyOf, problems);
    } else {
      ContentRules::EveryValueOnce<E>(rows, keyOf, problems);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const Row& row = rows[i];
      CheckPayment(static_cast<int>(i), row.BuyType, row.CountVid, row.Gem, row.Dolla, row.Cup, problems);
    }
  }

  static void CheckPets(const std::vector<RawPetData>& rows, ProblemList& problems);
  static void CheckRifles(const std::vector<RawRifleData>& rows, ProblemList& problems);

 private:
  static void CheckPayment(int row, BuyType buyType, int countVid, int gem, int dolla, int cup, ProblemList& problems);
};
