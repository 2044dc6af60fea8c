/*
 * Tells listeners which house type, room type and id were built, and writes all three to a trace
 * record.
 */
#pragma once

#include "Scripts/Data/Enums/HouseType.h"
#include "Scripts/Data/Enums/RoomType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A house piece was built.
class BuildHomeEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  BuildHomeEvent(::HouseType hType, ::RoomType roomType, int id) : hType(hType), roomType(roomType), id(id) {}

  ::HouseType hType{};
  ::RoomType roomType{};
  int id = 0;

  void WriteFields(engine::Trace::Fields& fields) const override {
    // Enum values are traced as names and the id as a number.
    fields["hType"] = EnumName(hType);
    fields["roomType"] = EnumName(roomType);
    fields["id"] = id;
  }
};
