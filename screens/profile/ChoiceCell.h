#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class GameManager;
class ProfileMe;

// One cell of a pick-one grid of the profile screen (a flag, a zodiac sign): the choice's icon, its name where
// the cell shows one, and a frame while it is the chosen one. Choice says what differs between the grids:
//   Value                     the enum picked
//   Select                    the event raised on a pick, with a `type` field
//   kName                     the component's name
//   kFirst                    the value a cell holds before the scene sets it
//   kChosen                   the ProfileMe field the pick is written to
//   SetIcon(game, value, image)  shows the value's sprite from the game's table, where it has the table
template <typename Choice>
class ChoiceCell : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ChoiceCell, Choice::kName)

 public:
  using Value = typename Choice::Value;

  engine::Handle<engine::Image> icon;
  engine::Handle<engine::GameObject> selecting;  // the frame
  engine::Handle<engine::Text> tName;            // may be absent
  Value type = Choice::kFirst;                   // set by the scene

  void SetInfor();
  // Every cell moves its frame first, then the choice is written to the statistics.
  void OnClick();

 protected:
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void OnSelect(const typename Choice::Select& e);
  void ShowSelected(bool shown) const;

  bool listening_ = false;
};
