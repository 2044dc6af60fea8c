#pragma once

namespace ZorvGame::UI {

class UIBackground;

// What a screen panel asks of the screen manager above it: dim backgrounds
// to borrow while it is visible.
class IUiManager {
 public:
  virtual ~IUiManager() = default;
  virtual void InitBackgroundQueue(int initCount) = 0;
  virtual UIBackground* GetBackgroundPanel() = 0;
  virtual void HideBackgroundPanel(UIBackground* bg, bool instantAction) = 0;
};

}  // namespace ZorvGame::UI
