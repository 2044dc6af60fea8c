/*
 * Runs the loading screen: a start-up routine waits in turn for the remote config and the app-open
 * ad, then loads the next scene, while Update cycles the loading texts. The two share time_count_,
 * which Update advances and the waits measure their limit by.
 */
#include "Scripts/UI/Loading/Loading.h"

#include "core/Runtime/Utils/WaitUtils.h"
#include "engine/loop/Application.h"
#include "engine/loop/Time.h"
#include "engine/routines/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTweens.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"

namespace {
constexpr int kTargetFrameRate = 60;

bool RemoteConfigReady() {
  const auto* settings = ZorvGame::RemoteConfig::RemoteConfigManager::Instance();
  return settings && settings->isFetchSuccess;
}

bool AppOpenLoaded() {
  const Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  return ads && ads->IsLoaded(Kelt::Ads::AdsType::AppOpen);
}
}  // namespace

void Loading::Start() { StartRoutine(StartUp()); }

void Loading::Update() {
  const float dt = engine::Time::deltaTime();
  time_count_ += dt;
  timer_ += dt;
  // The text changes once more than kTextSeconds have passed, and the count then restarts from
  // zero.
  if (timer_ <= kTextSeconds) return;
  timer_ = 0.0f;
  if (loadings.empty()) return;
  if (engine::Text* text = loadingTxt.Get()) text->text = loadings[c_ % loadings.size()];
  // Wraps round the list: with three texts the index runs 0, 1, 2, 0. The empty check above keeps
  // the modulo from dividing by zero.
  c_ = (c_ + 1) % loadings.size();
}

std::function<bool()> Loading::Within(std::function<bool()> ready) {
  // Restarting the clock gives each wait its full limit, so Within must be called just as its wait
  // begins, and two such waits can't overlap.
  time_count_ = 0.0f;
  return [this, ready = std::move(ready)] { return ready() || time_count_ > kWaitLimit; };
}

engine::Routine Loading::StartUp() {
  engine::Application::SetTargetFrameRate(kTargetFrameRate);
  time_count_ = 0.0f;
  if (engine::Image* bar = slider.Get()) {
    bar->SetFillAmount(0.0f);
    // The bar fills over a fixed time and does not follow the real progress of the waits.
    engine::UiTweens::FillAmount(*bar, 1.0f, timeProgress);
  }
  if (engine::Text* text = loadingTxt.Get(); text && !loadings.empty()) text->text = loadings[0];
  co_await engine::WaitUntil(Within(RemoteConfigReady));
  ZorvGame::Tracking::TrackingManager::TrackUserProperty("is_developer", "false");
  // If the ad isn't loaded within the limit, start-up goes on regardless.
  co_await engine::WaitUntil(Within(AppOpenLoaded));
  if (Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance()) ads->ShowAdsOpenFirt();
  co_await ZorvGame::Core::Runtime::Utils::WaitUtils::Wait0p5Sec;
  engine::SceneManager::Current().LoadScene(nextSceneIndex);
  if (Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance()) ads->InitAdsInGame(true);
}
