/*
 * Builds the settings keys that depend on a contact name, an enum value or a row number by adding
 * it to a fixed prefix. The enum keys use the value's name and not its number, so renaming a value
 * moves its key while reordering the enum does not.
 */
#include "Scripts/Data/PlayerPrefParamater.h"

std::string PlayerPrefParamater::ContactFlagId(const std::string& contactName) {
  return "contacts_FlagId_" + contactName;
}

std::string PlayerPrefParamater::ContactAvatar(const std::string& contactName) {
  return "contacts_Avatar_" + contactName;
}

std::string PlayerPrefParamater::UnlockGun(GunType gun) { return "Unlock_Gun_" + EnumName(gun); }

std::string PlayerPrefParamater::UnlockAnimation(AnimationType animation) {
  return "Unlock_Animation_" + EnumName(animation);
}

std::string PlayerPrefParamater::UnlockBalo(BaloType balo) { return "Unlock_Balo_" + EnumName(balo); }

std::string PlayerPrefParamater::UnlockFace(FaceType face) { return "Unlock_Face_" + EnumName(face); }

std::string PlayerPrefParamater::AdsProgress(HouseType house) { return "ADS_PROGRESS_" + EnumName(house); }

// Row 3 with field "Cups" gives "Leaderboard_3_Cups".
std::string PlayerPrefParamater::LeaderboardRow(int index, const std::string& field) {
  return "Leaderboard_" + std::to_string(index) + "_" + field;
}
