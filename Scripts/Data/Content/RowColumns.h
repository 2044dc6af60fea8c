/*
 * Ties the column names of each content table to the fields of its row struct, one specialization
 * per row type. TableFile::ReadRows calls RowColumns<Row>::Get() once per file and runs the
 * readers in list order over each row object. Cells are found by name, so the key order in the
 * JSON does not matter. A listed name that the object lacks makes the whole table unreadable,
 * while a name the object has beyond the list is reported as unknown. The primary template has no
 * body, so reading a row type without a specialization does not compile.
 */
#pragma once

#include <vector>

#include "Scripts/Data/Content/ColumnReader.h"
#include "Scripts/Data/Tables/RawAnimationData.h"
#include "Scripts/Data/Tables/RawBaloData.h"
#include "Scripts/Data/Tables/RawCarData.h"
#include "Scripts/Data/Tables/RawCashierMissonData.h"
#include "Scripts/Data/Tables/RawChainQuest.h"
#include "Scripts/Data/Tables/RawChatData.h"
#include "Scripts/Data/Tables/RawChestReward.h"
#include "Scripts/Data/Tables/RawDancerInfoData.h"
#include "Scripts/Data/Tables/RawDancerMissonData.h"
#include "Scripts/Data/Tables/RawDriverMissonData.h"
#include "Scripts/Data/Tables/RawFaceData.h"
#include "Scripts/Data/Tables/RawFlag.h"
#include "Scripts/Data/Tables/RawHatData.h"
#include "Scripts/Data/Tables/RawHouse.h"
#include "Scripts/Data/Tables/RawHouseUnlock.h"
#include "Scripts/Data/Tables/RawJobCashier.h"
#include "Scripts/Data/Tables/RawJobCashierLevelData.h"
#include "Scripts/Data/Tables/RawJobDancerLevelData.h"
#include "Scripts/Data/Tables/RawJobDriverLevelData.h"
#include "Scripts/Data/Tables/RawJobPoliceLevelData.h"
#include "Scripts/Data/Tables/RawPantData.h"
#include "Scripts/Data/Tables/RawPetData.h"
#include "Scripts/Data/Tables/RawPoliceMissonData.h"
#include "Scripts/Data/Tables/RawRewardInterData.h"
#include "Scripts/Data/Tables/RawRewardRemoveData.h"
#include "Scripts/Data/Tables/RawRifleData.h"
#include "Scripts/Data/Tables/RawShirtData.h"
#include "Scripts/Data/Tables/RawTrackMusicData.h"
#include "Scripts/Data/Tables/RawTrashReward.h"

// The authored columns of each row class, in the row's order.
template <typename Row>
struct RowColumns;

// BuyType, CountVid, Gem, Dolla and Cup are the members ShopContentChecks::CheckPrices reads by
// name from its row type, so renaming one here means renaming it there too.
template <>
struct RowColumns<RawShirtData> {
  static std::vector<ColumnReader<RawShirtData>> Get() {
    using C = ColumnReader<RawShirtData>;
    // DoubleVid must be present in the file like the other columns, although CheckPayment takes no
    // such value.
    return {
        C::Field("ShirtType", &RawShirtData::ShirtType),
        C::Field("BuyType", &RawShirtData::BuyType),
        C::Field("CountVid", &RawShirtData::CountVid),
        C::Field("DoubleVid", &RawShirtData::DoubleVid),
        C::Field("Gem", &RawShirtData::Gem),
        C::Field("Dolla", &RawShirtData::Dolla),
        C::Field("Cup", &RawShirtData::Cup),
    };
  }
};

// The key column is PantsType with an "s", unlike the struct name; a file that says "PantType"
// gets one problem for the missing column and one for the unknown one.
template <>
struct RowColumns<RawPantData> {
  static std::vector<ColumnReader<RawPantData>> Get() {
    using C = ColumnReader<RawPantData>;
    return {
        C::Field("PantsType", &RawPantData::PantsType),
        C::Field("BuyType", &RawPantData::BuyType),
        C::Field("CountVid", &RawPantData::CountVid),
        C::Field("DoubleVid", &RawPantData::DoubleVid),
        C::Field("Gem", &RawPantData::Gem),
        C::Field("Dolla", &RawPantData::Dolla),
        C::Field("Cup", &RawPantData::Cup),
    };
  }
};

// Has the shirt table's columns with HatType as the key. Amounts that do not apply to the row's
// BuyType still need a cell, since ReadRow has no optional columns.
template <>
struct RowColumns<RawHatData> {
  static std::vector<ColumnReader<RawHatData>> Get() {
    using C = ColumnReader<RawHatData>;
    return {
        C::Field("HatType", &RawHatData::HatType),
        C::Field("BuyType", &RawHatData::BuyType),
        C::Field("CountVid", &RawHatData::CountVid),
        C::Field("DoubleVid", &RawHatData::DoubleVid),
        C::Field("Gem", &RawHatData::Gem),
        C::Field("Dolla", &RawHatData::Dolla),
        C::Field("Cup", &RawHatData::Cup),
    };
  }
};

// BaloType is the key column here. A new field in RawBaloData stays at its initial value until it
// gets a line in this list.
template <>
struct RowColumns<RawBaloData> {
  static std::vector<ColumnReader<RawBaloData>> Get() {
    using C = ColumnReader<RawBaloData>;
    return {
        C::Field("BaloType", &RawBaloData::BaloType),
        C::Field("BuyType", &RawBaloData::BuyType),
        C::Field("CountVid", &RawBaloData::CountVid),
        C::Field("DoubleVid", &RawBaloData::DoubleVid),
        C::Field("Gem", &RawBaloData::Gem),
        C::Field("Dolla", &RawBaloData::Dolla),
        C::Field("Cup", &RawBaloData::Cup),
    };
  }
};

// FaceType is the key and the price columns follow. Taking a line out makes files that still carry
// the column report it as unknown in each row.
template <>
struct RowColumns<RawFaceData> {
  static std::vector<ColumnReader<RawFaceData>> Get() {
    using C = ColumnReader<RawFaceData>;
    return {
        C::Field("FaceType", &RawFaceData::FaceType),
        C::Field("BuyType", &RawFaceData::BuyType),
        C::Field("CountVid", &RawFaceData::CountVid),
        C::Field("DoubleVid", &RawFaceData::DoubleVid),
        C::Field("Gem", &RawFaceData::Gem),
        C::Field("Dolla", &RawFaceData::Dolla),
        C::Field("Cup", &RawFaceData::Cup),
    };
  }
};

// The key column is called Cars, without the "Type" ending the neighbouring tables use, and the
// file must spell it the same way.
template <>
struct RowColumns<RawCarData> {
  static std::vector<ColumnReader<RawCarData>> Get() {
    using C = ColumnReader<RawCarData>;
    return {
        C::Field("Cars", &RawCarData::Cars),
        C::Field("BuyType", &RawCarData::BuyType),
        C::Field("CountVid", &RawCarData::CountVid),
        C::Field("DoubleVid", &RawCarData::DoubleVid),
        C::Field("Gem", &RawCarData::Gem),
        C::Field("Dolla", &RawCarData::Dolla),
        C::Field("Cup", &RawCarData::Cup),
    };
  }
};

// AnimationType is the key. The text and the member pointer on each line are separate, so a copied
// line needs both changed, or two columns would write one field.
template <>
struct RowColumns<RawAnimationData> {
  static std::vector<ColumnReader<RawAnimationData>> Get() {
    using C = ColumnReader<RawAnimationData>;
    return {
        C::Field("AnimationType", &RawAnimationData::AnimationType),
        C::Field("BuyType", &RawAnimationData::BuyType),
        C::Field("CountVid", &RawAnimationData::CountVid),
        C::Field("DoubleVid", &RawAnimationData::DoubleVid),
        C::Field("Gem", &RawAnimationData::Gem),
        C::Field("Dolla", &RawAnimationData::Dolla),
        C::Field("Cup", &RawAnimationData::Cup),
    };
  }
};

// Adds x, y and z to the price columns; CheckPets passes each of them to the Positive rule.
template <>
struct RowColumns<RawPetData> {
  static std::vector<ColumnReader<RawPetData>> Get() {
    using C = ColumnReader<RawPetData>;
    // Names are compared with their case, so a cell "X" does not fill x: the row would lack x and
    // have an unknown X.
    return {
        C::Field("PetType", &RawPetData::PetType),
        C::Field("BuyType", &RawPetData::BuyType),
        C::Field("CountVid", &RawPetData::CountVid),
        C::Field("DoubleVid", &RawPetData::DoubleVid),
        C::Field("Gem", &RawPetData::Gem),
        C::Field("Dolla", &RawPetData::Dolla),
        C::Field("x", &RawPetData::x),
        C::Field("y", &RawPetData::y),
        C::Field("z", &RawPetData::z),
        C::Field("Cup", &RawPetData::Cup),
    };
  }
};

// Holds the gun's own figures beside the price columns. CheckRifles tests the figures, and the
// shared price check tests the rest.
template <>
struct RowColumns<RawRifleData> {
  static std::vector<ColumnReader<RawRifleData>> Get() {
    using C = ColumnReader<RawRifleData>;
    // Price is separate from Dolla: CheckRifles wants Price not negative, while a row with BuyType
    // Dolla is judged by its Dolla cell.
    return {
        C::Field("GunType", &RawRifleData::GunType),
        C::Field("BuyType", &RawRifleData::BuyType),
        C::Field("Ammo", &RawRifleData::Ammo),
        C::Field("Damage", &RawRifleData::Damage),
        C::Field("Speed", &RawRifleData::Speed),
        C::Field("FireRate", &RawRifleData::FireRate),
        C::Field("ReloadTime", &RawRifleData::ReloadTime),
        C::Field("Price", &RawRifleData::Price),
        C::Field("GunName", &RawRifleData::GunName),
        C::Field("CountVid", &RawRifleData::CountVid),
        C::Field("DoubleVid", &RawRifleData::DoubleVid),
        C::Field("Gem", &RawRifleData::Gem),
        C::Field("Dolla", &RawRifleData::Dolla),
        C::Field("Cup", &RawRifleData::Cup),
    };
  }
};

// The spelling PoliceMissonType is part of the file format; correcting it here alone would make
// every row of an existing file unreadable.
template <>
struct RowColumns<RawPoliceMissonData> {
  static std::vector<ColumnReader<RawPoliceMissonData>> Get() {
    using C = ColumnReader<RawPoliceMissonData>;
    return {
        C::Field("PoliceMissonType", &RawPoliceMissonData::PoliceMissonType),
        C::Field("RobberQuantity", &RawPoliceMissonData::RobberQuantity),
        C::Field("JobExp", &RawPoliceMissonData::JobExp),
        C::Field("Salary", &RawPoliceMissonData::Salary),
        C::Field("Cup", &RawPoliceMissonData::Cup),
        C::Field("missionDuration", &RawPoliceMissonData::missionDuration),
    };
  }
};

// Rows carry a plain id where the police table has a mission type; JobExp, Salary, Cup and
// missionDuration are spelled alike in both.
template <>
struct RowColumns<RawDriverMissonData> {
  static std::vector<ColumnReader<RawDriverMissonData>> Get() {
    using C = ColumnReader<RawDriverMissonData>;
    return {
        C::Field("id", &RawDriverMissonData::id),
        C::Field("JobExp", &RawDriverMissonData::JobExp),
        C::Field("Salary", &RawDriverMissonData::Salary),
        C::Field("Cup", &RawDriverMissonData::Cup),
        C::Field("missionDuration", &RawDriverMissonData::missionDuration),
    };
  }
};

// Matches the driver mission columns and adds Client. A file without Client cells is refused as a
// table, not read with a default.
template <>
struct RowColumns<RawCashierMissonData> {
  static std::vector<ColumnReader<RawCashierMissonData>> Get() {
    using C = ColumnReader<RawCashierMissonData>;
    return {
        C::Field("id", &RawCashierMissonData::id),
        C::Field("JobExp", &RawCashierMissonData::JobExp),
        C::Field("Salary", &RawCashierMissonData::Salary),
        C::Field("Cup", &RawCashierMissonData::Cup),
        C::Field("missionDuration", &RawCashierMissonData::missionDuration),
        C::Field("Client", &RawCashierMissonData::Client),
    };
  }
};

// The key column is DanceStage, and botQuantity begins with a small letter, as missionDuration
// does; the file must keep that mix of cases.
template <>
struct RowColumns<RawDancerMissonData> {
  static std::vector<ColumnReader<RawDancerMissonData>> Get() {
    using C = ColumnReader<RawDancerMissonData>;
    return {
        C::Field("DanceStage", &RawDancerMissonData::DanceStage),
        C::Field("JobExp", &RawDancerMissonData::JobExp),
        C::Field("Salary", &RawDancerMissonData::Salary),
        C::Field("Cup", &RawDancerMissonData::Cup),
        C::Field("botQuantity", &RawDancerMissonData::botQuantity),
        C::Field("missionDuration", &RawDancerMissonData::missionDuration),
    };
  }
};

// MusicTrack is also a column of RawTrackMusicData. Each table is read by itself, so a track
// missing from the other one goes unnoticed while reading.
template <>
struct RowColumns<RawDancerInfoData> {
  static std::vector<ColumnReader<RawDancerInfoData>> Get() {
    using C = ColumnReader<RawDancerInfoData>;
    return {
        C::Field("MusicTrack", &RawDancerInfoData::MusicTrack),
        C::Field("TrackInfo", &RawDancerInfoData::TrackInfo),
        C::Field("MaxScore", &RawDancerInfoData::MaxScore),
        C::Field("trackDuration", &RawDancerInfoData::trackDuration),
    };
  }
};

// Left, Right, Up and Down are four separate columns, so a row needs a cell for each direction,
// including those it does not use.
template <>
struct RowColumns<RawTrackMusicData> {
  static std::vector<ColumnReader<RawTrackMusicData>> Get() {
    using C = ColumnReader<RawTrackMusicData>;
    return {
        C::Field("MusicTrack", &RawTrackMusicData::MusicTrack),
        C::Field("Time", &RawTrackMusicData::Time),
        C::Field("Left", &RawTrackMusicData::Left),
        C::Field("Right", &RawTrackMusicData::Right),
        C::Field("Up", &RawTrackMusicData::Up),
        C::Field("Down", &RawTrackMusicData::Down),
        C::Field("NoteId", &RawTrackMusicData::NoteId),
    };
  }
};

// The names mix cases, with prodType beside ShopType, and lookups are exact, so both must be
// copied as they stand.
template <>
struct RowColumns<RawJobCashier> {
  static std::vector<ColumnReader<RawJobCashier>> Get() {
    using C = ColumnReader<RawJobCashier>;
    return {
        C::Field("ShopType", &RawJobCashier::ShopType),
        C::Field("prodType", &RawJobCashier::prodType),
        C::Field("Name", &RawJobCashier::Name),
        C::Field("Price", &RawJobCashier::Price),
        C::Field("MaxQty", &RawJobCashier::MaxQty),
        C::Field("Rate", &RawJobCashier::Rate),
    };
  }
};

// CheckChestRewards reads all five: id must be unique, Rate is the draw weight, and
// RewardCollectType decides which of Cash and Diamond must be above 0.
template <>
struct RowColumns<RawChestReward> {
  static std::vector<ColumnReader<RawChestReward>> Get() {
    using C = ColumnReader<RawChestReward>;
    return {
        C::Field("id", &RawChestReward::id),
        C::Field("RewardCollectType", &RawChestReward::RewardCollectType),
        C::Field("Cash", &RawChestReward::Cash),
        C::Field("Diamond", &RawChestReward::Diamond),
        C::Field("Rate", &RawChestReward::Rate),
    };
  }
};

// Has one amount column, Q, where the chest table has Cash and Diamond, so CheckTrashRewards tests
// Q whatever the RewardCollectType is.
template <>
struct RowColumns<RawTrashReward> {
  static std::vector<ColumnReader<RawTrashReward>> Get() {
    using C = ColumnReader<RawTrashReward>;
    return {
        C::Field("id", &RawTrashReward::id),
        C::Field("RewardCollectType", &RawTrashReward::RewardCollectType),
        C::Field("Q", &RawTrashReward::Q),
        C::Field("Rate", &RawTrashReward::Rate),
    };
  }
};

// CheckLadderRows reads these four members by name, and RawRewardRemoveData shares them, so the
// two lists have to change together.
template <>
struct RowColumns<RawRewardInterData> {
  static std::vector<ColumnReader<RawRewardInterData>> Get() {
    using C = ColumnReader<RawRewardInterData>;
    return {
        C::Field("id", &RawRewardInterData::id),
        C::Field("RewardType", &RawRewardInterData::RewardType),
        C::Field("Gem", &RawRewardInterData::Gem),
        C::Field("Dolla", &RawRewardInterData::Dolla),
    };
  }
};

// Both Gem and Dolla need a cell in each row, though CheckLadderRows then tests just the one that
// the RewardType selects.
template <>
struct RowColumns<RawRewardRemoveData> {
  static std::vector<ColumnReader<RawRewardRemoveData>> Get() {
    using C = ColumnReader<RawRewardRemoveData>;
    return {
        C::Field("id", &RawRewardRemoveData::id),
        C::Field("RewardType", &RawRewardRemoveData::RewardType),
        C::Field("Gem", &RawRewardRemoveData::Gem),
        C::Field("Dolla", &RawRewardRemoveData::Dolla),
    };
  }
};

// HouseType, RoomType and Id together identify a row in CheckHouses, which also looks up certain
// pieces by their exact Name.
template <>
struct RowColumns<RawHouse> {
  static std::vector<ColumnReader<RawHouse>> Get() {
    using C = ColumnReader<RawHouse>;
    return {
        C::Field("HouseType", &RawHouse::HouseType),
        C::Field("RoomType", &RawHouse::RoomType),
        C::Field("Id", &RawHouse::Id),
        C::Field("Price", &RawHouse::Price),
        C::Field("Cup", &RawHouse::Cup),
        C::Field("Name", &RawHouse::Name),
    };
  }
};

// HouseType comes last here but is the key: CheckHouseUnlocks wants the rows in the order of that
// enum. Qty matters to it when BuyType is Video.
template <>
struct RowColumns<RawHouseUnlock> {
  static std::vector<ColumnReader<RawHouseUnlock>> Get() {
    using C = ColumnReader<RawHouseUnlock>;
    return {
        C::Field("Id", &RawHouseUnlock::Id),
        C::Field("BuyType", &RawHouseUnlock::BuyType),
        C::Field("Qty", &RawHouseUnlock::Qty),
        C::Field("HouseType", &RawHouseUnlock::HouseType),
    };
  }
};

// The smallest table, with an id and a text. CheckChats wants the ids unique and the text not
// empty.
template <>
struct RowColumns<RawChatData> {
  static std::vector<ColumnReader<RawChatData>> Get() {
    using C = ColumnReader<RawChatData>;
    return {
        C::Field("id", &RawChatData::id),
        C::Field("ChatContent", &RawChatData::ChatContent),
    };
  }
};

// Three columns must agree in CheckFlags: FlagID equals the row number, and FlagName must lead to
// the same flag as FlagType. Flag itself may not be empty.
template <>
struct RowColumns<RawFlag> {
  static std::vector<ColumnReader<RawFlag>> Get() {
    using C = ColumnReader<RawFlag>;
    return {
        C::Field("FlagID", &RawFlag::FlagID),
        C::Field("FlagType", &RawFlag::FlagType),
        C::Field("FlagName", &RawFlag::FlagName),
        C::Field("Flag", &RawFlag::Flag),
    };
  }
};

// JobType needs a cell in every row, also for quests that are not about a job; CheckChainQuests
// accepts None there unless QuestType is complete_specific_job.
template <>
struct RowColumns<RawChainQuest> {
  static std::vector<ColumnReader<RawChainQuest>> Get() {
    using C = ColumnReader<RawChainQuest>;
    return {
        C::Field("QuestId", &RawChainQuest::QuestId),
        C::Field("QuestType", &RawChainQuest::QuestType),
        C::Field("JobType", &RawChainQuest::JobType),
        C::Field("QuestDescription", &RawChainQuest::QuestDescription),
        C::Field("TargetQty", &RawChainQuest::TargetQty),
        C::Field("RewardType", &RawChainQuest::RewardType),
        C::Field("RewardQuantity", &RawChainQuest::RewardQuantity),
        C::Field("QuestNpc", &RawChainQuest::QuestNpc),
    };
  }
};

// The level column is written with a small letter, while RequiredExp and TitledCashier start with
// capitals. The four job level tables differ in their title column.
template <>
struct RowColumns<RawJobCashierLevelData> {
  static std::vector<ColumnReader<RawJobCashierLevelData>> Get() {
    using C = ColumnReader<RawJobCashierLevelData>;
    return {
        C::Field("level", &RawJobCashierLevelData::level),
        C::Field("RequiredExp", &RawJobCashierLevelData::RequiredExp),
        C::Field("TitledCashier", &RawJobCashierLevelData::TitledCashier),
    };
  }
};

// The title column is TitledDance, not "TitledDancer", so it cannot be derived from the struct's
// name.
template <>
struct RowColumns<RawJobDancerLevelData> {
  static std::vector<ColumnReader<RawJobDancerLevelData>> Get() {
    using C = ColumnReader<RawJobDancerLevelData>;
    return {
        C::Field("level", &RawJobDancerLevelData::level),
        C::Field("RequiredExp", &RawJobDancerLevelData::RequiredExp),
        C::Field("TitledDance", &RawJobDancerLevelData::TitledDance),
    };
  }
};

// The title column is TitledDriver. Sharing one list among the level tables would need that name
// passed in, as it differs in each.
template <>
struct RowColumns<RawJobDriverLevelData> {
  static std::vector<ColumnReader<RawJobDriverLevelData>> Get() {
    using C = ColumnReader<RawJobDriverLevelData>;
    return {
        C::Field("level", &RawJobDriverLevelData::level),
        C::Field("RequiredExp", &RawJobDriverLevelData::RequiredExp),
        C::Field("TitledDriver", &RawJobDriverLevelData::TitledDriver),
    };
  }
};

// The title column is TitledPolice. A level file of another job read as this type fails on that
// column in each row.
template <>
struct RowColumns<RawJobPoliceLevelData> {
  static std::vector<ColumnReader<RawJobPoliceLevelData>> Get() {
    using C = ColumnReader<RawJobPoliceLevelData>;
    return {
        C::Field("level", &RawJobPoliceLevelData::level),
        C::Field("RequiredExp", &RawJobPoliceLevelData::RequiredExp),
        C::Field("TitledPolice", &RawJobPoliceLevelData::TitledPolice),
    };
  }
};
