#pragma once

#include "engine/math/Color.h"
#include "engine/services/AdPosition.h"
#include "services/ads/MRECPos.h"

namespace Kelt::Ads {

// The advert rules: which formats load and show, where the banner and the
// medium rectangle stand, and the gaps between adverts. Times in seconds.
struct AdsConfig {
  // Open the service's test debugger once it is ready.
  bool isTestAds = false;
  // Period of the manager's reload check; 0 checks every frame.
  float checkLoadAdsInterval = 0.0f;
  // A view may load again this long after its last load call, even while still loading or after a failure.
  float checkReloadAdsInterval = 7.0f;
  engine::AdPosition bannerPosition = engine::AdPosition::TopLeft;
  bool shouldShowBanner = false;
  // The banner's "adaptive_banner" extra.
  bool isAdaptiveBanner = false;
  engine::Color bannerBackgroundColor{1.0f, 1.0f, 1.0f, 0.0f};
  bool shouldShowAppOpen = false;
  // Least time after the last app-open advert, or the last full-screen close, before an app-open advert.
  float appOpenAdsInterval = 0.0f;
  bool shouldShowMREC = false;
  MRECPos mrecPosition = MRECPos::TopCenter;
  bool shouldShowInter = false;
  // Least time after an interstitial or a rewarded advert closed before an interstitial.
  float interAdsIntervalTime = 0.0f;
  // Load interstitials even with shouldShowInter off: they stand in for missing rewarded adverts.
  bool isShowInterWhenNoReward = false;
};

}  // namespace Kelt::Ads
