/*
 * Keeps a piece's model at scale zero until the piece is built, then grows it to its designed
 * size. Awake has to store that size before Start may overwrite it.
 */
#include "town/house/HomeItem.h"

#include "Scripts/Event/BuildHomeEvent.h"
#include "Scripts/GameManger/GameManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/tween/Tweens.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

void HomeItem::Awake() { originScale_ = transform()->localScale(); }

void HomeItem::Start() {
  const GameManager* manager = GameManager::Instance();
  const PlayerProfile* profile = manager ? manager->PlayerProfile.get() : nullptr;
  const bool built =
      profile && profile->BuildHomeProfile && profile->BuildHomeProfile->IsHomeItemUnlocked(houseType, roomType, id);
  transform()->SetLocalScale(built ? originScale_ : engine::Vector3::Zero());
}

void HomeItem::OnEnable() {
  if (listening_) return;
  listening_ = true;
  EventManager::Instance().AddListener(this, &HomeItem::BuildHomeEventCallBack);
}

void HomeItem::BuildHomeEventCallBack(const BuildHomeEvent& e) {
  // Every model hears every build, so house, room and id must all match.
  if (e.hType != houseType || e.roomType != roomType || e.id != id) return;
  // OutBack swells slightly past the full size before settling.
  engine::Tweens::Scale(*transform(), originScale_, kGrowTime)->SetEase(engine::Ease::OutBack);
}
