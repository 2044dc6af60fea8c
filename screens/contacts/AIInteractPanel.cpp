/*
 * Runs the buttons of the popup over a tapped ally. Each handler asks SelectedAlly afresh instead
 * of keeping a pointer, since the ally may die or go inactive while the popup is open. Hanging
 * out, stopping and adding a contact end the ally's interaction, while closing puts its previous
 * state back. An action that completes hides the popup, shows the HUD and sends the camera back to
 * the player.
 */
#include "screens/contacts/AIInteractPanel.h"

#include "Scripts/AIBot/Ally.h"
#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiTweens.h"
#include "screens/contacts/AllyPortrait.h"
#include "screens/contacts/ConTactPanel.h"

namespace {

constexpr engine::Color kWarningColour{1.0f, 0.0f, 0.0f, 1.0f};

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
}

void ReturnCameraToPlayer() {
  if (CameraController* camera = CameraController::Instance()) camera->ResetCameraPlayer();
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* button = object.Get()) button->SetActive(shown);
}

}  // namespace

// Dead and inactive allies count as no selection, so callers need just one null check.
Ally* AIInteractPanel::SelectedAlly() {
  const GameController* game = GameController::Instance();
  Ally* ally = game ? game->GetSelectedAlly() : nullptr;
  if (!ally || ally->IsDead() || !ally->gameObject()->activeInHierarchy()) return nullptr;
  return ally;
}

void AIInteractPanel::SetInfo() {
  const Ally* ally = SelectedAlly();
  // Without a selected ally both conditions are false and both buttons are hidden.
  SetShown(hangOutButton, ally && !ally->IsHangingOut());
  SetShown(stopHangOutButton, ally && ally->IsHangingOut());
}

void AIInteractPanel::OnClickHangOut() {
  Ally* ally = SelectedAlly();
  GameController* game = GameController::Instance();
  // Checked before anything changes: when no more allies may join, the popup stays open and the
  // ally is left as it was.
  if (!ally || !game || !game->CanAddHangingOutAlly()) return;
  // The interaction ends before the hang-out starts, and SetInfo runs after both so that it reads
  // the new state.
  ally->EndInteraction();
  ally->StartHangingOut();
  game->AddHangingOutAlly(ally);
  SetInfo();
  ClosePanelWithoutRestoringState();
}

void AIInteractPanel::OnClickStopHangOut() {
  Ally* ally = SelectedAlly();
  if (!ally) return;
  ally->EndInteraction();
  ally->StopHangingOut();
  if (GameController* game = GameController::Instance()) game->RemoveHangingOutAlly(ally);
  SetInfo();
  ClosePanelWithoutRestoringState();
}

void AIInteractPanel::OnClickClose() {
  Click();
  if (Ally* ally = SelectedAlly()) ally->RestorePreviousState();
  ClosePanelWithoutRestoringState();
}

void AIInteractPanel::ClosePanelWithoutRestoringState() {
  Hide();
  Click();
  if (InGamePanel* hud = UIManager::Hud()) hud->Show();
  ReturnCameraToPlayer();
}

// The portrait is taken at once: the camera's return has only started, so it still shows the close-up.
void AIInteractPanel::AddContact() {
  ReturnCameraToPlayer();
  Ally* ally = SelectedAlly();
  engine::Text* label = ally ? ally->textName.Get() : nullptr;
  GameManager* game = GameManager::Instance();
  PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr;
  if (!label || !profile) return;
  // With 24 contacts one more fits; at 25 the warning is shown and the popup stays open.
  if (static_cast<int>(profile->GetContacts().size()) >= MAX_CONTACTS) {
    ShowWarningMessage(kListFull);
    return;
  }
  const std::string name = label->text;
  const auto [flagId, flagSprite] = game->GetRandomBotFlag();
  const CameraController* rig = CameraController::Instance();
  const std::shared_ptr<engine::Sprite> portrait = rig ? AllyPortrait::Capture(*ally, *rig) : nullptr;
  // The row is added only when the profile accepts the contact, which keeps the list in step with
  // the profile; the interaction ends either way.
  if (profile->AddContact(name, flagId, portrait)) {
    const UIManager* hub = UIManager::Instance();
    if (::ConTactPanel* list = hub ? hub->ConTactPanel.Get() : nullptr) {
      engine::Log::Info("Spawn Contact Item");
      list->AddRow(name, flagSprite, portrait.get());
    }
  }
  ally->EndInteraction();
  Hide();
  if (InGamePanel* hud = UIManager::Hud()) hud->Show();
  ReturnCameraToPlayer();
}

void AIInteractPanel::ShowWarningMessage(const std::string& message) {
  engine::Text* label = warningText.Get();
  if (!label) return;
  label->text = message;
  label->color = kWarningColour;
  label->gameObject()->SetActive(true);
  // The callback holds the handle, not the pointer, because the label may be gone when the fade
  // ends 2 seconds later. The colour is restored so that the hidden label is opaque again for its
  // next use.
  engine::UiTweens::Fade(*label, 0.0f, kWarningFade)->SetEase(engine::Ease::Linear).OnComplete([warning = warningText] {
    if (engine::Text* shown = warning.Get()) {
      shown->gameObject()->SetActive(false);
      shown->color = kWarningColour;
    }
  });
}
