/*
 * Turns the advert configuration into an AdsSetup, adding what is wrong to the problem list
 * instead of stopping. Small readers handle one value each and return the caller's fallback when
 * the field is absent or unusable, so a bad field costs only itself. The configuration is read
 * before the unit ids, because it decides whether the medium rectangle needs one. When the file
 * cannot be opened, the setup keeps its defaults.
 */
#include "Scripts/Data/Content/AdsContentFile.h"

#include <fmt/format.h>

#include <optional>
#include <set>
#include <string>

#include "Scripts/Data/Content/JsonFieldReader.h"
#include "Scripts/Data/Content/TableFile.h"
#include "services/ads/BannerPosition.h"

namespace {
using Kelt::Ads::AdsConfig;
using Kelt::Ads::AdsType;
using Kelt::Ads::AdUnitIds;

// Reads an enum by its value name. An absent field gives the fallback without a message, while a
// text that names no value is reported and then gives the fallback too.
template <GameEnum E>
E NamedValue(const JsonFieldReader& reader, const char* name, E fallback) {
  if (!reader.Field(name, false)) return fallback;
  const std::string text = reader.Text(name);
  if (const std::optional<E> value = EnumTraits<E>::Parse(text)) return *value;
  reader.Say(name, fmt::format("\"{0}\" is no {1}", text, EnumTraits<E>::TypeName()));
  return fallback;
}

// Seconds, never below 0.
float Seconds(const JsonFieldReader& reader, const char* name, float fallback) {
  const float seconds = reader.Number(name, fallback);
  // Zero passes. A negative value is reported and replaced by the fallback, not clamped to 0.
  if (seconds >= 0.0f) return seconds;
  reader.Say(name, "must be 0 or more");
  return fallback;
}

// Written [r, g, b, a], each from 0 to 1.
engine::Color Rgba(const JsonFieldReader& reader, const char* name, engine::Color fallback) {
  const JsonFieldReader::Json* field = reader.Field(name, false);
  if (!field) return fallback;
  // The shape test comes first and also guards the loop, so elements are read only from an array
  // of exactly four. [1, 0.5, 0, 1] passes; [255, 0, 0, 1] stops at its first element and the
  // whole colour falls back.
  bool readable = field->is_array() && field->size() == 4;
  for (std::size_t i = 0; readable && i < 4; ++i)
    readable = (*field)[i].is_number() && (*field)[i].get<float>() >= 0.0f && (*field)[i].get<float>() <= 1.0f;
  if (!readable) {
    reader.Say(name, "must be four numbers from 0 to 1 (red, green, blue, alpha)");
    return fallback;
  }
  return {(*field)[0].get<float>(), (*field)[1].get<float>(), (*field)[2].get<float>(), (*field)[3].get<float>()};
}

// Reports misspelt settings, which would otherwise leave a default in place without a word.
void SayUnknownFields(const JsonFieldReader::Json& object, const JsonFieldReader& reader,
                      const std::set<std::string>& known) {
  // items() also walks arrays, with indices as names, so anything but an object is left out here.
  if (!object.is_object()) return;
  for (const auto& [name, value] : object.items())
    if (!known.count(name)) reader.Say(name, "is no setting of the advert configuration");
}

AdsConfig ReadConfig(const JsonFieldReader::Json& root, const JsonFieldReader& top) {
  const JsonFieldReader reader = top.Child("adsConfig");
  // An untouched AdsConfig supplies the fallbacks, so the default values are written in one place,
  // the struct itself.
  const AdsConfig defaults;
  AdsConfig config;
  config.isTestAds = reader.Flag("isTestAds", defaults.isTestAds);
  config.checkLoadAdsInterval = Seconds(reader, "checkLoadAdsInterval", defaults.checkLoadAdsInterval);
  config.checkReloadAdsInterval = Seconds(reader, "checkReloadAdsInterval", defaults.checkReloadAdsInterval);
  config.bannerPosition = NamedValue(reader, "bannerPosition", defaults.bannerPosition);
  config.shouldShowBanner = reader.Flag("shouldShowBanner", defaults.shouldShowBanner);
  config.isAdaptiveBanner = reader.Flag("isAdaptiveBanner", defaults.isAdaptiveBanner);
  config.bannerBackgroundColor = Rgba(reader, "bannerBackgroundColor", defaults.bannerBackgroundColor);
  config.shouldShowAppOpen = reader.Flag("shouldShowAppOpen", defaults.shouldShowAppOpen);
  config.appOpenAdsInterval = Seconds(reader, "appOpenAdsInterval", defaults.appOpenAdsInterval);
  config.shouldShowMREC = reader.Flag("shouldShowMREC", defaults.shouldShowMREC);
  config.mrecPosition = NamedValue(reader, "mrecPosition", defaults.mrecPosition);
  config.shouldShowInter = reader.Flag("shouldShowInter", defaults.shouldShowInter);
  config.interAdsIntervalTime = Seconds(reader, "interAdsIntervalTime", defaults.interAdsIntervalTime);
  config.isShowInterWhenNoReward = reader.Flag("isShowInterWhenNoReward", defaults.isShowInterWhenNoReward);
  const auto object = root.find("adsConfig");
  if (object != root.end()) {
    // This set must list every name read above: a setting added there but not here is reported as
    // unknown although it is used.
    SayUnknownFields(
        *object, reader,
        {"isTestAds", "checkLoadAdsInterval", "checkReloadAdsInterval", "bannerPosition", "shouldShowBanner",
         "isAdaptiveBanner", "bannerBackgroundColor", "shouldShowAppOpen", "appOpenAdsInterval", "shouldShowMREC",
         "mrecPosition", "shouldShowInter", "interAdsIntervalTime", "isShowInterWhenNoReward"});
  }
  return config;
}

// Every format the game loads needs a unit id; the medium rectangle only when it is wanted.
AdUnitIds ReadUnitIds(const JsonFieldReader& top, const char* name, const AdsConfig& config) {
  AdUnitIds ids;
  const JsonFieldReader::Json* field = top.Field(name);
  if (field && !field->is_object()) top.Say(name, "must be an object of unit ids by format");
  // Stops before the check per format, which would otherwise report each needed format as lacking
  // an id.
  if (!field || !field->is_object()) return ids;
  const JsonFieldReader reader = top.Child(name);
  for (const auto& [format, unit] : field->items()) {
    const std::optional<AdsType> type = EnumTraits<AdsType>::Parse(format);
    if (!type) reader.Say(format, "is no AdsType");
    else if (!unit.is_string()) reader.Say(format, "must be a text");
    else ids[*type] = unit.get<std::string>();
  }
  // Walks the enum and not the file, so a format the file leaves out is noticed. An empty id
  // counts as missing. With shouldShowMREC false, a missing MREC id is accepted.
  for (const auto& [type, typeName] : EnumTraits<AdsType>::Entries()) {
    const bool loaded = type != AdsType::MREC || config.shouldShowMREC;
    const auto it = ids.find(type);
    if (loaded && (it == ids.end() || it->second.empty()))
      top.Say(name, fmt::format("has no unit id for {0}", typeName));
  }
  return ids;
}
}  // namespace

Kelt::Ads::AdsSetup AdsContentFile::Read(const std::filesystem::path& directory, ProblemList& problems) {
  Kelt::Ads::AdsSetup setup;
  const std::optional<TableFile::Json> root = TableFile::Open(directory, problems);
  if (!root) return setup;
  const JsonFieldReader top(*root, "", problems);
  const JsonFieldReader network = top.Child("adsNetworkConfig");
  setup.adsNetworkConfig.adsModule = NamedValue(network, "adsModule", setup.adsNetworkConfig.adsModule);
  // Tests the value after fallback, so a default module other than this one would be reported too.
  if (setup.adsNetworkConfig.adsModule != Kelt::Ads::AdsModuleType::ApplovinMax)
    network.Say("adsModule", "must be ApplovinMax: no other ad module exists");
  // An absent or empty list passes; any text in it is a problem.
  if (network.Field("extras", false) && !network.Texts("extras").empty())
    network.Say("extras", "must be empty: the service key is never written in content (set TOWN_AD_SDK_KEY)");
  setup.adsConfig = ReadConfig(*root, top);
  // Both platforms are read and checked on every load, whichever one the game runs on.
  setup.AndroidUnitId = ReadUnitIds(top, "AndroidUnitId", setup.adsConfig);
  setup.IOSUnitId = ReadUnitIds(top, "IOSUnitId", setup.adsConfig);
  return setup;
}
