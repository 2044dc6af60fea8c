/*
 * Draws a litter reward by weight and logs the outcome, so a caller receives either a row or null.
 */
#include "Scripts/Data/Tables/RawTrashRewardData.h"

#include "Scripts/Data/TableLookup.h"
#include "engine/log/Log.h"

const RawTrashReward* RawTrashRewardData::GetRandomReward() const {
  const RawTrashReward* reward = TableLookup::ByRate(rawTrashRewards);
  // The null case has to leave before the log call below, which reads fields through the pointer.
  if (!reward) {
    engine::Log::Warning("[TRASH REWARD] Không có reward nào được chọn!");
    return nullptr;
  }
  engine::Log::InfoF("[TRASH REWARD] Trúng ID: {0} | Type: {1} | Q: {2}", reward->id, EnumName(reward->RewardCollectType),
                     reward->Q);
  return reward;
}
