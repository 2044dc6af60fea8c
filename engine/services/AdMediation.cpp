/*
 * Simulates an ad service with timers instead of a network. Initialize must complete before loads,
 * shows and view creation are accepted. A full-screen unit goes from Idle through Loading to
 * Ready, and ShowAd returns it to Idle, then Display and a timed Close send the callbacks. Banners
 * and rectangles keep a view state that is edited and made visible separately from loading.
 * Outcomes come from the unit's script while it has entries, then from the shared random
 * generator, and OnFrameStart drives the timers.
 */
#include "engine/services/AdMediation.h"

#include <cstdlib>

#include "engine/log/Log.h"
#include "engine/log/Trace.h"
#include "engine/loop/Engine.h"
#include "engine/services/Device.h"

namespace engine {

namespace {

// Emits at least once: times of 0 or -2 gives one emission, 3 gives three.
template <typename Signal, typename... Args>
void EmitTimes(int times, const Signal& signal, const Args&... args) {
  for (int i = 0; i < std::max(1, times); ++i) signal.Emit(args...);
}

}  // namespace

AdMediation& AdMediation::Current() { return Engine::Current().System<AdMediation>(); }

// Affects only units whose script queue is empty. All units draw from the same generator, so
// repeating a run needs the same order of loads and shows as well as the same seed.
void AdMediation::Seed(std::uint64_t seed, float fillRate) {
  random_.Reseed(seed);
  fillRate_ = fillRate;
}

float AdMediation::ScreenDensity() const { return Device::Current().density(); }

void AdMediation::Record(const char* what, AdFormat format, const std::string& adUnitId, const std::string& placement) {
  calls_.push_back({what, format, adUnitId, placement});
}

// An environment variable that exists but is empty counts as no key.
bool AdMediation::HasSdkKey() const {
  const char* fromEnvironment = std::getenv(kKeyVariable);
  return !sdkKey_.empty() || (fromEnvironment && *fromEnvironment);
}

void AdMediation::Initialize() {
  // Calls are recorded before any check, so calls() also lists those that were refused or ignored.
  Record("Initialize", AdFormat::Banner, "", "");
  if (initialized_ || initializing_) return;
  // Returning before initializing_ is set lets Initialize be called again once a key is there.
  if (!HasSdkKey()) {
    Log::WarningF("Ad service not started: it has no SDK key (set one, or {0})", kKeyVariable);
    return;
  }
  initializing_ = true;
  timers_.After(framesToInitialize, 0.0, [this] {
    // Set before the signal so that a handler can load adverts straight away.
    initialized_ = true;
    initialized.Emit();
  });
}

bool AdMediation::Started(const char* what, const std::string& adUnitId) {
  if (initialized_) return true;
  Log::WarningF("Ad service is not started; {0} of '{1}' skipped", what, adUnitId);
  return false;
}

// Uses up the unit's scripted loads front to back, then draws the delay first and the outcome
// second. A delay draw of 0.5 gives 0.2 + 0.9 = 1.1 seconds; with a fill rate of 0.8, an outcome
// draw of 0.75 fills and 0.85 fails with kNoFill.
AdLoadPlan AdMediation::NextLoad(const std::string& adUnitId) {
  auto& loads = scripts_[adUnitId].loads;
  if (!loads.empty()) {
    AdLoadPlan plan = loads.front();
    loads.pop_front();
    return plan;
  }
  AdLoadPlan plan;
  plan.delaySeconds = 0.2 + 1.8 * random_.NextValue();
  plan.errorCode = random_.NextValue() < fillRate_ ? 0 : kNoFill;
  return plan;
}

AdShowPlan AdMediation::NextShow(const std::string& adUnitId) {
  auto& shows = scripts_[adUnitId].shows;
  if (!shows.empty()) {
    AdShowPlan plan = shows.front();
    shows.pop_front();
    return plan;
  }
  AdShowPlan plan;
  // A draw of 0.5 pays 0.001 + 0.0245 = 0.0255.
  plan.revenue = 0.001 + 0.049 * random_.NextValue();
  return plan;
}

AdInfo AdMediation::InfoOf(AdFormat format, const std::string& adUnitId, const std::string& placement,
                           const AdShowPlan& plan) const {
  return {adUnitId, AdFormatLabel(format), plan.network, plan.creative, placement, plan.revenue};
}

void AdMediation::LoadAd(AdFormat format, const std::string& adUnitId) {
  Record("LoadAd", format, adUnitId, "");
  if (!Started("LoadAd", adUnitId)) return;
  Unit& unit = units_[adUnitId];
  unit.format = format;
  // A unit that is loading or ready starts no second load, and this call brings no further
  // callback for it.
  if (unit.state == UnitState::Idle) StartLoad(format, adUnitId);
}

void AdMediation::StartLoad(AdFormat format, const std::string& adUnitId) {
  const AdLoadPlan plan = NextLoad(adUnitId);
  Unit& unit = units_[adUnitId];
  unit.format = format;
  unit.state = UnitState::Loading;
  timers_.After(1, plan.delaySeconds, [this, format, adUnitId, plan] {
    Unit& loaded = units_[adUnitId];
    if (plan.errorCode != 0) {
      // Back to Idle before the callback, so a handler can retry with LoadAd.
      loaded.state = UnitState::Idle;
      events(format).loadFailed.Emit(adUnitId, AdError{plan.errorCode, "No fill"});
      return;
    }
    loaded.state = UnitState::Ready;
    // The show plan is not drawn until ShowAd, so this information carries the defaults of
    // AdShowPlan, not the revenue paid later.
    events(format).loaded.Emit(adUnitId, InfoOf(format, adUnitId, "", AdShowPlan{}));
  });
}

// Looks the unit up without creating it, and the format must match the one last asked for.
bool AdMediation::IsReady(AdFormat format, const std::string& adUnitId) const {
  const auto it = units_.find(adUnitId);
  return initialized_ && it != units_.end() && it->second.state == UnitState::Ready && it->second.format == format;
}

void AdMediation::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
  Record("ShowAd", format, adUnitId, placement);
  // Traced before the checks below, so attempts that fail are counted too.
  Trace::Emit("ad", {{"format", AdFormatName(format)}, {"placement", placement}});
  if (!Started("ShowAd", adUnitId)) return;
  if (!IsFullScreen(format)) {
    ShowView(adUnitId);
    return;
  }
  if (!IsReady(format, adUnitId)) {
    events(format).displayFailed.Emit(adUnitId, AdError{kNotReady, "Ad not ready"}, InfoOf(format, adUnitId, placement, {}));
    return;
  }
  // One load pays for one show, even if the display then fails. Going Idle before the callbacks
  // lets their handlers load the next advert.
  units_[adUnitId].state = UnitState::Idle;
  const AdShowPlan plan = NextShow(adUnitId);
  const AdInfo info = InfoOf(format, adUnitId, placement, plan);
  if (plan.displayErrorCode != 0) {
    // A planned display failure ends here: nothing is counted as showing, no pause is posted and
    // no hidden callback follows.
    EmitTimes(plan.repeats, events(format).displayFailed, adUnitId, AdError{plan.displayErrorCode, "Display failed"}, info);
    return;
  }
  Display(format, adUnitId, info, plan);
}

// Sends the opening callbacks in the order displayed, revenue, click, and leaves the rest to
// Close.
void AdMediation::Display(AdFormat format, const std::string& adUnitId, const AdInfo& info, const AdShowPlan& plan) {
  ++showing_;
  Events& on = events(format);
  EmitTimes(plan.repeats, on.displayed, adUnitId, info);
  EmitTimes(plan.repeats, on.revenuePaid, adUnitId, info);
  if (plan.click) EmitTimes(plan.repeats, on.clicked, adUnitId, info);
  if (pauseAroundFullScreen) Engine::Current().Post([] { Engine::Current().SetPaused(true); });
  // The timer keeps copies, because info and plan are locals of ShowAd and are gone when it fires.
  timers_.After(0, plan.secondsOnScreen, [this, format, adUnitId, info, plan] { Close(format, adUnitId, info, plan); });
}

void AdMediation::Close(AdFormat format, const std::string& adUnitId, const AdInfo& info, const AdShowPlan& plan) {
  --showing_;
  // The setting is read again here, so it must not change while an advert is up, or the pause and
  // its release no longer pair. The release comes before the hidden callbacks.
  if (pauseAroundFullScreen) Engine::Current().SetPaused(false);
  Events& on = events(format);
  const bool rewarded = format == AdFormat::Rewarded;
  // The plan decides whether the reward comes before or after hidden; a plan naming neither sends
  // no reward.
  if (rewarded && plan.reward == AdShowPlan::Reward::BeforeClose) EmitTimes(plan.repeats, on.rewardReceived, adUnitId, AdReward{}, info);
  EmitTimes(plan.repeats, on.hidden, adUnitId, info);
  if (rewarded && plan.reward == AdShowPlan::Reward::AfterClose) EmitTimes(plan.repeats, on.rewardReceived, adUnitId, AdReward{}, info);
}

void AdMediation::CreateView(AdFormat format, const std::string& adUnitId, AdPosition position) {
  Record("CreateView", format, adUnitId, "");
  if (!Started("CreateView", adUnitId)) return;
  AdViewState view;
  view.format = format;
  view.position = position;
  // Creating a unit's view again replaces the old state, including its extras, colour and
  // visibility.
  views_[adUnitId] = view;
  StartLoad(format, adUnitId);
}

void AdMediation::CreateView(AdFormat format, const std::string& adUnitId, float x, float y) {
  // The anchor is only a starting value; customPosition then makes x and y count instead.
  CreateView(format, adUnitId, AdPosition::TopLeft);
  if (AdViewState* view = EditView("CreateView", adUnitId)) {
    view->customPosition = true;
    view->x = x;
    view->y = y;
  }
}

// Gives the stored view for changing in place, or null with a warning naming the skipped call, so
// callers must test the result.
AdViewState* AdMediation::EditView(const char* what, const std::string& adUnitId) {
  const auto it = views_.find(adUnitId);
  if (it != views_.end()) return &it->second;
  Log::WarningF("Ad service: {0} of '{1}' before it was created; skipped", what, adUnitId);
  return nullptr;
}

const AdViewState* AdMediation::View(const std::string& adUnitId) const {
  const auto it = views_.find(adUnitId);
  return it == views_.end() ? nullptr : &it->second;
}

void AdMediation::SetExtraParameter(const std::string& adUnitId, const std::string& name, const std::string& value) {
  if (AdViewState* view = EditView("SetExtraParameter", adUnitId)) view->extras[name] = value;
}

void AdMediation::SetBackgroundColor(const std::string& adUnitId, Color color) {
  if (AdViewState* view = EditView("SetBackgroundColor", adUnitId)) view->background = color;
}

void AdMediation::ShowView(const std::string& adUnitId) {
  AdViewState* view = EditView("ShowView", adUnitId);
  if (!view) return;
  Record("ShowView", view->format, adUnitId, "");
  Trace::Emit("ad", {{"format", AdFormatName(view->format)}, {"placement", ""}});
  // Visibility does not depend on the load: a view can be shown while its advert is loading or has
  // failed.
  view->visible = true;
}

void AdMediation::HideView(const std::string& adUnitId) {
  if (AdViewState* view = EditView("HideView", adUnitId)) view->visible = false;
}

void AdMediation::UpdatePosition(const std::string& adUnitId, AdPosition position) {
  if (AdViewState* view = EditView("UpdatePosition", adUnitId)) {
    // Returns to the anchor; the old x and y stay stored but are marked as not in use.
    view->customPosition = false;
    view->position = position;
  }
}

void AdMediation::UpdatePosition(const std::string& adUnitId, float x, float y) {
  if (AdViewState* view = EditView("UpdatePosition", adUnitId)) {
    view->customPosition = true;
    view->x = x;
    view->y = y;
  }
}

// Runs on real time, so the game's time scale does not stretch ad delays.
void AdMediation::OnFrameStart() { timers_.Advance(Engine::Current().time().realtimeSinceStartup, true); }

}  // namespace engine
