/*
 * Creates, shows and moves the medium rectangle through the mediation service. Load and Place both
 * go through AtPlacement, which resolves the configured position and picks the matching form of
 * the service call. The constructor calls Load, and a successful creation sets created_, without
 * which Show, Hide and Place do nothing.
 */
#include "services/ads/MRECView.h"

#include "engine/log/Log.h"
#include "engine/services/AdMediation.h"
#include "services/ads/AdManager.h"
#include "services/ads/ExtensionApplovinModule.h"
#include "services/analytics/TrackingManager.h"

namespace Kelt::Ads {

using ZorvGame::Tracking::TrackingManager;

namespace {
// Both forms of the service's create and move calls, one per kind of place.
template <typename Named, typename Custom>
bool AtPlacement(MRECPos position, Named named, Custom custom) {
  // Returns false, with neither function called, when the position has no placement. BottomCenter,
  // for example, reaches named, while TopCenterCenter reaches custom with a computed corner.
  const auto placement = ExtensionApplovinModule::PlacementOf(position);
  if (!placement) return false;
  // get_if gives null when the variant holds the other type, so the else branch can rely on a
  // Vector2 being there.
  if (const auto* at = std::get_if<engine::AdPosition>(&*placement)) named(*at);
  else custom(std::get<engine::Vector2>(*placement));
  return true;
}
}  // namespace

MRECView::MRECView(AdManager& adManager, std::string adUnit) : adManager_(adManager), adUnit_(std::move(adUnit)) {
  Load();
}

void MRECView::Load() {
  if (!adManager_.adsConfig.shouldShowMREC || adUnit_.empty()) return;
  engine::AdMediation& service = engine::AdMediation::Current();
  const bool placed = AtPlacement(
      adManager_.adsConfig.mrecPosition,
      [&](engine::AdPosition at) { service.CreateView(engine::AdFormat::MRec, adUnit_, at); },
      [&](engine::Vector2 at) { service.CreateView(engine::AdFormat::MRec, adUnit_, at.x, at.y); });
  // Without a valid position no view was created, so created_ must stay false and nothing is
  // subscribed or tracked.
  if (!placed) return;
  created_ = true;
  if (subscriptions_.Empty()) Subscribe();  // Load runs again on later requests; the callbacks are heard once
  TrackingManager::TrackEvent("AdsMREC_CallLoad");
  engine::Log::Info("Load_MREC");
}

void MRECView::Subscribe() {
  engine::AdMediation::Events& on = engine::AdMediation::Current().events(engine::AdFormat::MRec);
  // The load is only logged; IsAdsLoaded goes on returning false.
  subscriptions_.Add(on.loaded, adUnit_, [](const engine::AdInfo&) { engine::Log::Info("Load MREC Success"); });
  subscriptions_.Add(on.revenuePaid, adUnit_, [this](const engine::AdInfo& info) {
    adManager_.OnAdRevenuePaidEvent(adUnit_, info, AdsType::MREC);
  });
}

// The callback is ignored and never run; the placement is used only for tracking.
void MRECView::Show(AdsCallback /*callback*/, const std::string& placement) {
  if (!adManager_.adsConfig.shouldShowMREC || !created_) return;
  engine::AdMediation::Current().ShowView(adUnit_);
  TrackingManager::TrackEvent("AdsMREC_CallShow", "placement", placement);
  engine::Log::Info("Show_MREC");
}

void MRECView::Hide() {
  if (adManager_.adsConfig.shouldShowMREC && created_) engine::AdMediation::Current().HideView(adUnit_);
}

void MRECView::Place() {
  if (!created_) return;
  engine::AdMediation& service = engine::AdMediation::Current();
  // The result is not needed: a position without a placement leaves the rectangle where it is.
  AtPlacement(
      adManager_.adsConfig.mrecPosition, [&](engine::AdPosition at) { service.UpdatePosition(adUnit_, at); },
      [&](engine::Vector2 at) { service.UpdatePosition(adUnit_, at.x, at.y); });
}

}  // namespace Kelt::Ads
