/*
 * Hands each trace record to a single replaceable writer; while none is set, or after an empty one
 * is set, records are dropped.
 */
#include "engine/log/Trace.h"

#include <utility>

namespace engine {

namespace {
Trace::Writer& CurrentWriter() {
  static Trace::Writer writer;
  return writer;
}
}  // namespace

void Trace::SetWriter(Writer writer) { CurrentWriter() = std::move(writer); }
bool Trace::IsOn() { return static_cast<bool>(CurrentWriter()); }

void Trace::Emit(std::string_view kind, const Fields& fields) {
  if (CurrentWriter()) CurrentWriter()(kind, fields);
}

}  // namespace engine
