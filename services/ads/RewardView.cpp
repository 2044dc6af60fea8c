/*
 * Loads and shows rewarded adverts with the load and show steps of AdsCallShow. Show stores the
 * caller's callback, and the reward event runs it; closing the advert only resets state. The
 * constructor subscribes before its first Load.
 */
#include "services/ads/RewardView.h"

#include "engine/services/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"

namespace Kelt::Ads {

using ZorvGame::Tracking::TrackingManager;

namespace {
// Matched by position with AdsCallShow::Names, so the order of the strings matters.
const AdsCallShow::Names kNames{"RewardView",           "AdsReward_CallLoad", "AdsReward_LoadDone",
                                "AdsReward_LoadFailed", "AdsReward_CallShow", "AdsReward_PassedLogic",
                                "Reward Call Load",     "Reward Loaded",      "Reward Load Failed",
                                "Reward Call Show"};
}  // namespace

RewardView::RewardView(AdManager& adManager, std::string adUnit)
    : AdsCallShow(adManager, std::move(adUnit), AdsType::Rewarded, kNames) {
  engine::AdMediation::Events& on = Service().events(Format());
  Listen(on.displayFailed, [this](const engine::AdError&, const engine::AdInfo&) {
    TrackingManager::TrackEvent("AdsReward_FailedToDisplay");
    this->adManager.IsShowingAds(false);
    // No reward can follow a failed display, so the callback is dropped unrun.
    onAdsClosed = nullptr;
  });
  Listen(on.displayed, [](const engine::AdInfo&) { TrackingManager::TrackEvent("AdsReward_Displayed"); });
  Listen(on.clicked, [](const engine::AdInfo&) { TrackingManager::TrackEvent("AdsReward_Click"); });
  // The callback is left in place here on purpose: the reward may arrive after the close, and
  // clearing it would lose that reward.
  Listen(on.hidden, [this](const engine::AdInfo&) {
    this->adManager.ReseLastShowIntervalInterFromReward();
    status = AsdStatus::None;
    this->adManager.IsShowingAds(false);
  });
  Listen(on.rewardReceived, [this](const engine::AdReward&, const engine::AdInfo&) {
    // The check is needed because calling an empty std::function throws.
    if (AdsCallback callback = TakeCallback()) callback();
  });
  Load();
}

void RewardView::Load() {
  // Unlike the interstitial's Load, this one tests no setting of its own before starting.
  if (!CanLoadAds() || ServiceReady()) return;
  StartLoad();
}

bool RewardView::IsAdsLoaded() const { return ServiceReady(); }

void RewardView::Show(AdsCallback callback, const std::string& placement) {
  ShowWhenReady(IsAdsLoaded(), placement, [&] {
    adManager.IsShowingAds(true);
    onAdsClosed = std::move(callback);  // before the show: the reward may come at once
    Service().ShowAd(Format(), adUnit, placement);
  });
}

}  // namespace Kelt::Ads
