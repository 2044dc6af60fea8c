#pragma once

#include "Scripts/Data/Enums/FlagType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"

class SelectFlag;

// One flag cell of the profile screen: its flag, and a frame while it is the chosen one.
class FlagItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(FlagItem, "FlagItem")

 public:
  engine::Handle<engine::GameObject> selecting;  // the frame
  engine::Handle<engine::Image> icon;
  FlagType _type = FlagType::Andorra;  // set by the scene

  void SetInfor();
  // Every cell moves its frame first, then the choice is written to the statistics.
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnSelect(const SelectFlag& e);
  void ShowSelected(bool shown) const;

  bool listening_ = false;
};
