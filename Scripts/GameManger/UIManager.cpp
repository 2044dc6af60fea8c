#include "Scripts/GameManger/UIManager.h"

#include "engine/services/Device.h"

void UIManager::Update() {
  ::NetworkErrorPanel* offline = NetworkErrorPanel.Get();
  if (!offline) return;
  if (engine::Device::Current().reachability == engine::Device::Reachability::NotReachable) offline->SetShow();
  else offline->SetHide();
}
