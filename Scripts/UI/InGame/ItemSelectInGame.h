#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"

// An in-game item slot. The slots of the whole scene act as one radio group:
// selecting one clears the others; selecting the selected one clears it and
// leaves shooting mode.
class ItemSelectInGame : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ItemSelectInGame, "ItemSelectInGame")

 public:
  engine::Handle<engine::GameObject> ItemSelect;  // the highlight
  bool isSelected = false;

  // Every live slot, in the order they woke.
  static const std::vector<engine::Handle<ItemSelectInGame>>& allItems() { return Items(); }

  void Awake() override;
  void OnDestroy() override;

  // The slot's tap handler.
  void Select();

 private:
  static std::vector<engine::Handle<ItemSelectInGame>>& Items();
  void SetSelected(bool selected);
};
