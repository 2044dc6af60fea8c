/*
 * Turns the remote settings file into a RemoteConfigData and records what is wrong in the
 * ProblemList instead of stopping at the first fault. Faults in single fields are reported while
 * the entries are read; the rules that need the complete list run at the end.
 */
#include "Scripts/Data/Content/RemoteConfigContentFile.h"

#include <fmt/format.h>

#include <optional>
#include <string>

#include "Scripts/Data/Content/JsonFieldReader.h"
#include "Scripts/Data/Content/TableFile.h"

using ZorvGame::RemoteConfig::RemoteConfigData;
using ZorvGame::RemoteConfig::RemoteConfigEntry;
using ZorvGame::RemoteConfig::RemoteConfigType;

RemoteConfigData RemoteConfigContentFile::Read(const std::filesystem::path& directory, ProblemList& problems) {
  RemoteConfigData data;
  const std::optional<TableFile::Json> root = TableFile::Open(directory, problems);
  // Open has already recorded why there is no root, so the defaults go back without a second
  // problem.
  if (!root) return data;
  const JsonFieldReader top(*root, "", problems);
  data.isGetRemoteConfig = top.Flag("isGetRemoteConfig", data.isGetRemoteConfig);
  for (const JsonFieldReader::Item& item : top.Objects("RemoteConfigList")) {
    const JsonFieldReader element = top.Element("RemoteConfigList", item);
    RemoteConfigEntry entry;
    entry.key = element.Text("key");
    const std::string type = element.Text("type");
    // An unknown type name is reported, yet the entry keeps its initial type and still joins the
    // list.
    if (const std::optional<RemoteConfigType> parsed = EnumTraits<RemoteConfigType>::Parse(type)) entry.type = *parsed;
    else element.Say("type", fmt::format("\"{0}\" is no RemoteConfigType (BOOL, INT, STRING)", type));
    entry.defaultValue = element.Text("defaultValue");
    data.RemoteConfigList.push_back(std::move(entry));
  }
  if (std::string message; !RemoteConfigData::IsValidRemoteConfigList(data.RemoteConfigList, message))
    problems.AddFile(message);
  return data;
}
