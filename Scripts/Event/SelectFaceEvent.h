#pragma once

#include "Scripts/Data/Enums/FaceType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A face accessory was put on or taken off.
class SelectFaceEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  ::FaceType FaceType{};

  void WriteFields(engine::Trace::Fields& fields) const override { fields["FaceType"] = EnumName(FaceType); }
};
