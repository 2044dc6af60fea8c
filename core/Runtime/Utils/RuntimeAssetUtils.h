#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/Object.h"
#include "engine/scene/Resources.h"

namespace ZorvGame::Core::Runtime::Utils {

// Data assets of the engine's resources store, by path ("Tables/Pets").
class RuntimeAssetUtils {
 public:
  // The store loads by name but cannot list what it holds; whoever fills it
  // tells the names here.
  using AssetNameSource = std::function<std::vector<std::string>()>;
  static void SetAssetNameSource(AssetNameSource source);

  // Every data asset stored at path or below it, in name order.
  static std::vector<engine::Object*> LoadAllAssets(const std::string& path);

  // The asset of type T stored at path, or null.
  template <typename T>
  static T* LoadAsset(const std::string& path) {
    return engine::Resources::Current().Load<T>(path);
  }

  // The objects as T, in order; empty for none. A missing entry stays missing;
  // an entry of another type is an error and reads missing.
  template <typename T>
  static std::vector<T*> ConvertObjects(const std::vector<engine::Object*>* objects) {
    std::vector<T*> converted;
    if (!objects) return converted;
    converted.reserve(objects->size());
    for (engine::Object* object : *objects) {
      T* typed = dynamic_cast<T*>(object);
      if (object && !typed) engine::Log::Error("The asset " + object->Name() + " is not of the type asked for");
      converted.push_back(typed);
    }
    return converted;
  }
};

}  // namespace ZorvGame::Core::Runtime::Utils
