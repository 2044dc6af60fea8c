#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

class RawRewardInterDataData;
class RawRewardRemoveDataData;
class UIManager;

// The idle offer over the HUD ("IdleInterPanel"): a row of rungs "IdleRung1"...,
// the countdown "IdleCountdown" with its number "IdleCountdownText", the claim
// "IdleClaim" (its inactive twin "IdleClaimWait" during the countdown) and
// "IdleNoAd", which opens the rewarded-video ladder ("RemoveRewardPanel"): its
// rows "LadderRow1"..., the adverts left "LadderAdCount", "LadderClaim" and
// "LadderClose". Each rung's icon follows its table row.
class IdleOfferPrefab {
 public:
  static constexpr const char* kIdlePanelName = "IdleInterPanel";
  static constexpr const char* kClaimButtonName = "IdleClaim";
  static constexpr const char* kLadderButtonName = "IdleNoAd";
  static constexpr const char* kLadderPanelName = "RemoveRewardPanel";
  static constexpr const char* kLadderClaimName = "LadderClaim";
  static constexpr const char* kLadderCloseName = "LadderClose";
  // Rung and row objects; the tables need at least as many rows.
  static constexpr int kRungCount = 6;
  static constexpr int kLadderRowCount = 10;

  static void Add(engine::World& world, UIManager& hub, engine::GameObject& canvas, const RawRewardInterDataData& rungs,
                  const RawRewardRemoveDataData& ladder);

 private:
  static void AddIdlePanel(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                           const RawRewardInterDataData& rungs);
  static void AddLadderPanel(engine::World& world, UIManager& hub, engine::GameObject& canvas,
                             const RawRewardRemoveDataData& ladder);
};
