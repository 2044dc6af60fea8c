#pragma once

#include "Scripts/Data/Enums/ZodiacType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SelectZodiac;

// One zodiac cell of the profile screen: the sign's icon and name, and a frame while it is the chosen one.
class ZodiacItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ZodiacItem, "ZodiacItem")

 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::GameObject> selecting;  // the frame
  engine::Handle<engine::Text> tName;
  ZodiacType type = ZodiacType::Aries;  // set by the scene

  void SetInfor();
  // Every cell moves its frame first, then the choice is written to the statistics.
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnSelect(const SelectZodiac& e);
  void ShowSelected(bool shown) const;

  bool listening_ = false;
};
