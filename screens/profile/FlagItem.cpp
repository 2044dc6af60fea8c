/*
 * Finds a flag's sprite by its enum name; without a collection the image stays as it is.
 */
#include "screens/profile/FlagItem.h"

#include "Scripts/Data/EnumTraits.h"
#include "Scripts/GameManger/GameManager.h"

void FlagChoice::SetIcon(const GameManager& game, Value flag, engine::Image& image) {
  if (game.FlagDataCollection) image.sprite = game.FlagDataCollection->GetCountryFlag(EnumTraits<FlagType>::Name(flag));
}
