#pragma once

#include "Scripts/Data/Enums/FaceType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// Follows each SelectFaceEvent of a shop item.
class EquipFaceEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::FaceType FaceType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["FaceType"] = EnumName(FaceType); }
};
