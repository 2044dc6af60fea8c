#pragma once

#include "Scripts/Data/Enums/TabProfile.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/ui/CanvasGroup.h"

class TabSelectProfile;

// One tab button of the profile screen: bright while its tab is shown, dimmed otherwise.
class ProfileTabSelect : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ProfileTabSelect, "ProfileTabSelect")

 public:
  static constexpr float kShownAlpha = 1.0f;
  static constexpr float kDimmedAlpha = 0.5f;

  TabProfile tab = TabProfile::Profile;
  engine::Handle<engine::CanvasGroup> canvasGroup;

  void OnClick();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnTab(const TabSelectProfile& e);

  bool listening_ = false;
};
