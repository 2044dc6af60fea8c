/*
 * Starts the mediation service with the current platform's unit ids and routes each request to the
 * view of its format. Load, show and hide pass through WhenReady, which runs them at once, queues
 * them while the service starts, or drops them if it was never started. Views are made by LoadAd
 * alone, so showing or hiding a format that was never loaded does nothing. Init has to come first,
 * because it supplies the manager and unit ids that the views are built from.
 */
#include "services/ads/ApplovinModule.h"

#include "engine/log/Log.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Device.h"
#include "services/ads/AOAView.h"
#include "services/ads/AdManager.h"
#include "services/ads/BannerView.h"
#include "services/ads/InterstitialView.h"
#include "services/ads/MRECView.h"
#include "services/ads/RewardView.h"

namespace Kelt::Ads {

void ApplovinModule::Init(AdManager& adManger, const AdUnitIds& androidUnitIds, const AdUnitIds& iosUnitIds,
                          const std::vector<std::string>& others) {
  adManger_ = &adManger;
  adsViews_.clear();
  const bool iPhone = engine::Device::Current().platform == engine::Device::Platform::IPhone;
  adsUnitIds_ = iPhone ? iosUnitIds : androidUnitIds;
  engine::AdMediation& service = engine::AdMediation::Current();
  // Only the first entry of the list is read, as the SDK key. If it is missing or empty, a key the
  // service already holds is used.
  if (!others.empty() && !others.front().empty()) service.SetSdkKey(others.front());
  if (!service.HasSdkKey()) {
    engine::Log::WarningF("ApplovinModule: no SDK key in the advert configuration or {0}; adverts are off",
                          engine::AdMediation::kKeyVariable);
    return;
  }
  // The flag and the subscription come before Initialize, so requests made during the start are
  // queued and a service that answers at once is still heard.
  starting_ = true;
  subscriptions_.AddServiceWide(service.initialized, [this] { OnServiceReady(); });
  service.Initialize();
}

void ApplovinModule::OnServiceReady() {
  // A repeated ready signal must not load the app-open advert again.
  if (ready_) return;
  ready_ = true;
  if (adManger_->adsConfig.isTestAds) engine::AdMediation::Current().ShowMediationDebugger();
  LoadAd(AdsType::AppOpen);
  // The queue is moved out before it is walked. As ready_ is already true, a request made from
  // inside one of these runs directly and does not grow the list being iterated.
  for (const auto& request : std::exchange(waiting_, {})) request();
}

void ApplovinModule::WhenReady(std::function<void()> request) {
  if (ready_) request();
  else if (starting_) waiting_.push_back(std::move(request));
}

void ApplovinModule::Update() {
  // The banner and the medium rectangle are left out because their CheckLoad is empty.
  for (AdsType type : {AdsType::AppOpen, AdsType::Interstitial, AdsType::Rewarded})
    if (IAdsView* view = ViewOf(type)) view->CheckLoad();
}

void ApplovinModule::UpdateBannerPosition() {
  if (banner_) banner_->Place();
}

void ApplovinModule::UpdateMRECPosition() {
  if (mrec_) mrec_->Place();
}

bool ApplovinModule::IsLoaded(AdsType adsType) const {
  const IAdsView* view = ViewOf(adsType);
  return view && view->IsAdsLoaded();
}

void ApplovinModule::LoadAd(AdsType adsType) {
  WhenReady([this, adsType] {
    IAdsView* view = ViewOf(adsType);
    if (!view) return CreateView(adsType);
    const bool loads = !view->IsAdsLoaded();
    if (loads) view->Load();
    engine::Log::Info((loads ? "AdView Null: Start Load Asd +" : "AdView Has+") + EnumName(adsType));
  });
}

void ApplovinModule::ShowAds(AdsType adsType, AdsCallback callback, const std::string& placement) {
  WhenReady([this, adsType, callback = std::move(callback), placement]() mutable {
    if (IAdsView* view = ViewOf(adsType)) view->Show(std::move(callback), placement);
  });
}

void ApplovinModule::Hide(AdsType adsType) {
  WhenReady([this, adsType] {
    if (IAdsView* view = ViewOf(adsType)) view->Hide();
  });
}

void ApplovinModule::CreateView(AdsType adsType) {
  const auto unit = adsUnitIds_.find(adsType);
  if (unit == adsUnitIds_.end() || unit->second.empty()) {
    // insert reports true only for a format not yet in the set, so repeated loads without a unit
    // id warn once per format.
    if (withoutUnit_.insert(adsType).second)
      engine::Log::WarningF("ApplovinModule: no ad unit id for {0}; it has no view", EnumName(adsType));
    return;
  }
  AdManager& manager = *adManger_;
  std::unique_ptr<IAdsView> view;
  switch (adsType) {
    case AdsType::AppOpen: view = std::make_unique<AOAView>(manager, unit->second); break;
    case AdsType::Interstitial: view = std::make_unique<InterstitialView>(manager, unit->second); break;
    case AdsType::Rewarded: view = std::make_unique<RewardView>(manager, unit->second); break;
    case AdsType::Banner: {
      auto banner = std::make_unique<BannerView>(unit->second, manager);
      // The map owns the view. This plain pointer is kept because Place is not part of IAdsView.
      banner_ = banner.get();
      view = std::move(banner);
      break;
    }
    case AdsType::MREC: {
      auto mrec = std::make_unique<MRECView>(manager, unit->second);
      mrec_ = mrec.get();
      view = std::move(mrec);
      break;
    }
  }
  if (view) adsViews_[adsType] = std::move(view);
}

IAdsView* ApplovinModule::ViewOf(AdsType adsType) const {
  const auto it = adsViews_.find(adsType);
  return it == adsViews_.end() ? nullptr : it->second.get();
}

}  // namespace Kelt::Ads
