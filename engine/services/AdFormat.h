#pragma once

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, MRec };

// The names the ad service reports in its ad information ("INTER", ...).
inline const char* AdFormatLabel(AdFormat format) {
  static const char* const labels[] = {"BANNER", "INTER", "REWARDED", "APPOPEN", "MREC"};
  return labels[static_cast<int>(format)];
}

// The names the trace and the records use ("interstitial", ...).
inline const char* AdFormatName(AdFormat format) {
  static const char* const names[] = {"banner", "interstitial", "rewarded", "app_open", "mrec"};
  return names[static_cast<int>(format)];
}

inline bool IsFullScreen(AdFormat format) { return format != AdFormat::Banner && format != AdFormat::MRec; }

}  // namespace engine
