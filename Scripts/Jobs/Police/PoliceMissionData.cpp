#include "Scripts/Jobs/Police/PoliceMissionData.h"

#include "core/Runtime/Utils/TextFormat.h"

// The doubled braces keep "{0}" open for the count; the total goes after the slash.
std::string PoliceMissionData::ProgressText() const {
  return ZorvGame::Core::Runtime::Utils::TextFormat::Format("Take down robbers (<color=red>{{0}}</color>/{0})",
                                                            totalThieves);
}
