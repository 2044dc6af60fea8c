/*
 * Sets a row's four claim marks from one flag, the white bar opposite to the rest.
 */
#include "services/idle/RemoveRewardItem.h"

#include "services/idle/ShownMark.h"

void RemoveRewardItem::ShowClaimed(bool claimed) {
  ShownMark::Set(AlredyClaimImage, claimed);
  ShownMark::Set(CheckImage, claimed);
  ShownMark::Set(GreenBarImage, claimed);
  ShownMark::Set(WhiteBarImage, !claimed);
}
