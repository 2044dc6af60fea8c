#pragma once

#include <typeinfo>

#include "engine/log/Trace.h"
#include "engine/object/TypeName.h"

namespace ZorvGame::Core::Runtime::EventManager {

// The empty base of every event the bus carries. The bus dispatches by exact
// class, so events are leaves: declare them final, which also spares each
// raise the run-time class check.
class GameEvent {
 public:
  virtual ~GameEvent() = default;

  // The event's fields in declaration order, enums by value name, for the trace.
  virtual void WriteFields(engine::Trace::Fields& /*fields*/) const {}

  // The event's trace record: its class name, then its fields.
  engine::Trace::Fields TraceFields() const {
    engine::Trace::Fields fields;
    fields["name"] = engine::TypeName::Short(typeid(*this));
    WriteFields(fields);
    return fields;
  }
};

}  // namespace ZorvGame::Core::Runtime::EventManager
