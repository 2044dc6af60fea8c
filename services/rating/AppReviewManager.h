#pragma once

#include <optional>

#include "core/Runtime/Singletons/Singleton.h"
#include "core/Runtime/Singletons/SingletonAttribute.h"
#include "engine/routines/Routine.h"
#include "engine/services/StoreReview.h"

// Drives the store's in-app review: prepared once at start, launched after a
// five-star rating, and the store's page of the app opened instead when the
// flow fails, at most once per rating.
class AppReviewManager : public ZorvGame::Core::Runtime::Singleton::Singleton<AppReviewManager> {
  ENGINE_BEHAVIOUR(AppReviewManager, "AppReviewManager")

 public:
  static constexpr ZorvGame::Core::Runtime::Singleton::SingletonAttribute singletonAttribute{"AppReviewManager", true};

  void Init() override {}
  void Start() override;

  // Launches the review; each call is a new rating.
  void RateAndReview();
  // Opens the store's page of the running app, unless this rating already did.
  void DirectlyOpen();

  bool HasPreparedReview() const { return _playReviewInfo.has_value(); }

 private:
  engine::Routine InitReview(bool force);
  engine::Routine LaunchReview();

  std::optional<engine::StoreReview::Info> _playReviewInfo;  // each prepared review is used once
  engine::RoutineHandle preparation_;
  bool storePageOpened_ = false;  // by the current rating
};
