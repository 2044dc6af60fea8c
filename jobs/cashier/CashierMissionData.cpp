#include "jobs/cashier/CashierMissionData.h"

#include "core/Runtime/Utils/TextFormat.h"

// The doubled braces keep "{0}" open for the count; the row's customers go after the slash.
std::string CashierMissionData::ProgressText() const {
  return ZorvGame::Core::Runtime::Utils::TextFormat::Format("Serve customers (<color=red>{{0}}</color>/{0})",
                                                            data.Client);
}
