/*
 * Turns the player walking into a chest into an advert and then the reward screen. SetUp closes
 * the chest and ties it to its manager and point; a watched advert sets isOpen_, and from then
 * until the next SetUp entering opens the screen directly. Leaving the trigger restores the closed
 * look and closes the screen if it still belongs to this chest.
 */
#include "town/minievents/Chest.h"

#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "services/ads/AdManager.h"
#include "town/minievents/ChestManager.h"
#include "town/minievents/TreasureChestPanel.h"

namespace {
constexpr const char* kPlayerTag = "Player";

TreasureChestPanel* Panel() {
  const UIManager* hub = UIManager::Instance();
  return hub ? hub->treasureChestPanel.Get() : nullptr;
}
}  // namespace

// The handle holds the base TimedSpawner, so it is cast back; an unset manager gives null.
ChestManager* Chest::manager() const { return dynamic_cast<ChestManager*>(manager_.Get()); }

void Chest::SetUp(ChestManager& manager, engine::Transform& point) {
  manager_ = &manager;
  assignedPoint_ = &point;
  isOpen_ = false;
  SetOpenLook(false);
}

void Chest::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(kPlayerTag)) return;
  if (isOpen_) {
    OpenChest();
    return;
  }
  Kelt::Ads::AdManager* ads = Kelt::Ads::AdManager::Instance();
  if (!ads) {
    engine::Log::Warning("Chest: no AdManager; the chest stays closed");
    return;
  }
  const engine::Handle<Chest> self(this);
  ads->ShowRewardedVideo(
      [self] {
        Chest* chest = self.Get();
        if (!chest || !chest->gameObject()->activeInHierarchy()) return;  // claimed or gone meanwhile
        chest->isOpen_ = true;
        chest->OpenChest();
      },
      nullptr, kAdvertPlacement);
}

void Chest::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject()->CompareTag(kPlayerTag)) CloseChest();
}

void Chest::OpenChest() {
  SetOpenLook(true);
  if (TreasureChestPanel* panel = Panel()) panel->Open(*this);
  else engine::Log::Warning("Chest: no chest screen; nothing to claim");
}

void Chest::CloseChest() {
  SetOpenLook(false);
  TreasureChestPanel* panel = Panel();
  // The one panel serves all chests, so leaving this chest must not close a screen another has
  // opened.
  if (panel && panel->currentChest.Get() == this) panel->Close();
}

void Chest::SetOpenLook(bool open) {
  if (engine::Animator* look = animator.Get()) look->SetBool(kOpenParameter, open);
}
