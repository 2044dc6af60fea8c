/*
 * Loads assets in bulk by taking names from a registered source, sorting and filtering them by
 * path, and asking the resources store for each. The source must be set first; without one the
 * result is empty.
 */
#include "core/Runtime/Utils/RuntimeAssetUtils.h"

#include <algorithm>

namespace ZorvGame::Core::Runtime::Utils {

namespace {
RuntimeAssetUtils::AssetNameSource& NameSource() {
  static RuntimeAssetUtils::AssetNameSource source;
  return source;
}

bool IsUnder(const std::string& name, const std::string& path) {
  if (path.empty() || name == path) return true;
  // The closing slash keeps matches to whole folder names: "Tables/Pets" covers "Tables/Pets/Cat"
  // but not "Tables/PetsOld".
  const std::string folder = path.ends_with('/') ? path : path + "/";
  return name.starts_with(folder);
}
}  // namespace

void RuntimeAssetUtils::SetAssetNameSource(AssetNameSource source) { NameSource() = std::move(source); }

std::vector<engine::Object*> RuntimeAssetUtils::LoadAllAssets(const std::string& path) {
  std::vector<engine::Object*> assets;
  if (!NameSource()) return assets;
  std::vector<std::string> names = NameSource()();
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (!IsUnder(name, path)) continue;
    // Names for which the store returns null are left out, so the result holds no null pointers.
    if (engine::Object* asset = engine::Resources::Current().Load<engine::Object>(name)) assets.push_back(asset);
  }
  return assets;
}

}  // namespace ZorvGame::Core::Runtime::Utils
