/*
 * Builds by hand the scene in which the idle-offer tests run: a game manager, the screen hub and
 * its panels, with the references between them filled in. The profile and both reward tables are
 * put on the game before any panel is created, and the hub and its screens are then added within
 * one batch. Tests move time in frames of kFrame seconds and act on the components through the
 * plain pointers kept here. The store and the tables belong to the fixture, so each test starts
 * from new ones.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/ui/BaseUI.h"
#include "core/ui/UIPanel.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Text.h"
#include "services/idle/IdleInterPanel.h"
#include "services/idle/RemoveRewardPanel.h"
#include "services/rating/RatingPanel.h"
#include "tests/services/ads/AdsTestFixture.h"

namespace idletest {

// A screen of the town that the idle offer must wait for.
class OtherScreen : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(OtherScreen, "Tests.OtherScreen")
};

// The screen hub with the idle offer (six rungs over a table of six rows), the
// rewarded-video ladder (ten rows), the rating prompt and one other screen,
// all shut, over a fresh profile and the ad manager on the scripted service.
class IdleOfferTest : public adstest::AdsTest {
 public:
  // Seconds per frame in the timed helpers. The 0.5 that the Until helpers add to a wait is
  // therefore five frames past the due moment.
  static constexpr double kFrame = 0.1;

  IdleOfferTest() {
    // SetCurrent is static, so the store goes in first: whatever is created below meets this empty
    // store and not an earlier one.
    engine::SettingsStore::SetCurrent(&store);
    rungRows.rawRewardInterDatas = {{1, RewardType::Cash, 0, 100},   {2, RewardType::Cash, 0, 200},
                                    {3, RewardType::Diamond, 5, 0},  {4, RewardType::Cash, 0, 400},
                                    {5, RewardType::Diamond, 10, 0}, {6, RewardType::Cash, 0, 800}};
    // Even indices are cash rows that pay the last column, odd ones diamond rows that pay the
    // third: row 0 pays 10 cash, row 1 pays 2 diamonds. Both columns are filled in each row, so a
    // payout from the wrong one shows in the totals.
    for (int i = 0; i < 10; ++i)
      ladderRows.rawRewardRemoveDatas.push_back(
          {i + 1, i % 2 ? RewardType::Diamond : RewardType::Cash, i + 1, 10 * (i + 1)});
    game = world().CreateObject("GameManager")->AddComponent<GameManager>();
    // Whatever the game manager does in its first frame is over before its profile and tables are
    // set below.
    Frame();
    game->PlayerProfile = std::make_shared<PlayerProfile>();
    game->PlayerProfile->Load();
    game->RawRewardInterData = &rungRows;
    game->RawRewardRemoveData = &ladderRows;
    // The batch lasts until the constructor returns, so the hub and the screens wake together,
    // after their fields are filled.
    engine::World::Batch batch(world());
    hub = world().CreateObject("UIManager")->AddComponent<UIManager>();
    hub->isUseBackground = false;
    other = Screen<OtherScreen>("Shop");
    hub->otherScreens.emplace_back(other);
    rating = Screen<RatingPanel>("RatingPanel");
    for (int i = 0; i < 5; ++i) rating->stars.emplace_back(world().CreateObject("Star", rating->transform()));
    hub->ratingPanel = rating;
    // The rating prompt is a field of the hub and also one of the screens the offer waits for.
    // AddLadder registers the ladder in the same two ways.
    hub->otherScreens.emplace_back(rating);
    AddIdleOffer();
    AddLadder();
  }
  // This body runs before the members are destroyed, so the current store is cleared while the
  // store object still exists.
  ~IdleOfferTest() override { engine::SettingsStore::SetCurrent(nullptr); }

  // Makes a shut screen. The UIPanel is added and set to start hidden before T, so it is already
  // on the object when T arrives.
  template <typename T>
  T* Screen(const std::string& name) {
    engine::GameObject* object = world().CreateObject(name);
    auto* panel = object->AddComponent<ZorvGame::UI::UIPanel>();
    panel->useBackground = false;
    panel->startHidden = true;
    return object->AddComponent<T>();
  }
  engine::GameObject* Mark(const std::string& name, engine::Transform& parent) {
    return world().CreateObject(name, &parent);
  }
  void AddIdleOffer() {
    offer = Screen<IdleInterPanel>("IdleInterPanel");
    engine::Transform& root = *offer->transform();
    offer->txCoolDown = world().CreateObject("Count", &root)->AddComponent<engine::Text>();
    offer->btnClaim = Mark("Claim", root);
    offer->btnUclaim = Mark("Wait", root);
    offer->AlredyClaim = Mark("Ready", root);
    offer->CountDownText = Mark("Countdown", root);
    offer->btnNoAd = Mark("NoAd", root);
    // Six rungs, one for each row of rungRows.
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* object = Mark("Rung", root);
      auto* rung = object->AddComponent<RewardInterItem>();
      rung->priceText = Mark("Price", *object->transform())->AddComponent<engine::Text>();
      rung->AlredyClaimImage = Mark("Claimed", *object->transform());
      rung->CurrentSelectItem = Mark("Current", *object->transform());
      rung->CheckImage = Mark("Check", *object->transform());
      offer->rewardItems.emplace_back(rung);
    }
    offer->policeController = world().CreateObject("PoliceController")->AddComponent<PoliceController>();
    hub->idleInterPanel = offer;
  }
  void AddLadder() {
    ladder = Screen<RemoveRewardPanel>("RemoveRewardPanel");
    engine::Transform& root = *ladder->transform();
    ladder->txAdCount = Mark("AdCount", root)->AddComponent<engine::Text>();
    // Ten rows match the ten entries of ladderRows, which is also the least the ladder accepts.
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* object = Mark("Row", root);
      auto* row = object->AddComponent<RemoveRewardItem>();
      row->priceText = Mark("Price", *object->transform())->AddComponent<engine::Text>();
      row->AlredyClaimImage = Mark("Claimed", *object->transform());
      row->CurrentSelectItem = Mark("Current", *object->transform());
      row->CheckImage = Mark("Check", *object->transform());
      row->GreenBarImage = Mark("Green", *object->transform());
      row->WhiteBarImage = Mark("White", *object->transform());
      ladder->rewardItems.emplace_back(row);
    }
    hub->removeRewardPanel = ladder;
    hub->otherScreens.emplace_back(ladder);
  }

  void Step() { Frame(kFrame); }
  // Adding 0.5 rounds to the nearest frame. Without it 0.3 / 0.1, which comes out just below 3 in
  // floating point, would be cut to 2 frames.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  // From the start of the town until the first offer shows.
  void UntilTheFirstOffer() { Seconds(IdleInterPanel::INITIAL_DELAY + 0.5); }
  // The countdown runs out and the claim is offered.
  void UntilTheClaim() { Seconds(offer->distanceToBreak + 0.5); }
  PlayerProfile& Profile() { return *game->PlayerProfile; }
  // An empty handle reads as off and is not an error.
  static bool IsOn(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

  engine::MemorySettingsStore store;
  // The game holds the addresses of the two tables, so a test can still change their rows after
  // construction.
  RawRewardInterDataData rungRows;
  RawRewardRemoveDataData ladderRows;
  // These point to components made by AddComponent; the fixture does not delete them.
  GameManager* game = nullptr;
  UIManager* hub = nullptr;
  OtherScreen* other = nullptr;
  RatingPanel* rating = nullptr;
  IdleInterPanel* offer = nullptr;
  RemoveRewardPanel* ladder = nullptr;
};

}  // namespace idletest
