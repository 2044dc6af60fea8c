#include "services/rating/AppReviewManager.h"

#include <memory>
#include <string>

#include "engine/log/Log.h"
#include "engine/routines/Waits.h"
#include "engine/services/Device.h"
#include "engine/services/UrlOpener.h"
#include "services/rating/StoreAddress.h"
#include "services/remoteconfig/RemoteConfigManager.h"

namespace {

// What the store answered, kept apart from the routine so that an answer after the routine was stopped is harmless.
struct Answer {
  bool done = false;
  bool ok = false;
  engine::StoreReview::Info info;
};

}  // namespace

void AppReviewManager::Start() { preparation_ = StartRoutine(InitReview(false)); }

void AppReviewManager::RateAndReview() {
  storePageOpened_ = false;
  StartRoutine(LaunchReview());
}

engine::Routine AppReviewManager::InitReview(bool force) {
  engine::Log::Info("start init review");
  auto answer = std::make_shared<Answer>();
  engine::StoreReview::Current().RequestReviewFlow(
      [answer](bool ok, engine::StoreReview::Info info, const std::string& /*error*/) {
        *answer = {true, ok, info};
      });
  // The wait reads the answer through a plain pointer: g++ 12 destroys a lambda's captures twice inside co_await.
  const Answer* seen = answer.get();
  co_await engine::WaitUntil([seen] { return seen->done; });
  if (answer->ok) {
    _playReviewInfo = answer->info;
    engine::Log::Info("init review complete");
  } else if (force) {
    DirectlyOpen();
  }
}

// A launch with nothing prepared fails, so a failed forced preparation ends with the one store page it opened.
engine::Routine AppReviewManager::LaunchReview() {
  engine::Log::Info("Open Review");
  if (!_playReviewInfo) {
    StopRoutine(preparation_);
    preparation_ = StartRoutine(InitReview(true));
    co_await engine::WaitForRoutine(preparation_);
  }
  auto answer = std::make_shared<Answer>();
  engine::StoreReview::Current().LaunchReviewFlow(_playReviewInfo.value_or(engine::StoreReview::Info{}),
                                                  [answer](bool ok, const std::string& /*error*/) {
                                                    answer->done = true;
                                                    answer->ok = ok;
                                                  });
  // The wait reads the answer through a plain pointer: g++ 12 destroys a lambda's captures twice inside co_await.
  const Answer* seen = answer.get();
  co_await engine::WaitUntil([seen] { return seen->done; });
  _playReviewInfo.reset();
  if (!answer->ok) DirectlyOpen();
}

void AppReviewManager::DirectlyOpen() {
  if (storePageOpened_) return;
  storePageOpened_ = true;
  const auto* settings = ZorvGame::RemoteConfig::RemoteConfigManager::Instance();
  if (!settings) {
    engine::Log::Warning("AppReviewManager: no RemoteConfigManager for the store host; the store page is not opened");
    return;
  }
  const std::optional<std::string> address =
      StoreAddress::AppDetails(settings->GetString(StoreAddress::kHostSetting), engine::Device::Current().packageId);
  if (!address) {
    engine::Log::WarningF("AppReviewManager: the setting {0} is not a host name; the store page is not opened",
                          StoreAddress::kHostSetting);
    return;
  }
  engine::UrlOpener::Current().OpenURL(*address);
}
