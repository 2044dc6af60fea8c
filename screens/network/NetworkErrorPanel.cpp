/*
 * Passes on a show only while inactive and a hide only while visible.
 */
#include "screens/network/NetworkErrorPanel.h"

void NetworkErrorPanel::SetShow() {
  if (!isActive_) Show();
}

void NetworkErrorPanel::SetHide() {
  if (IsVisible()) Hide();
}
