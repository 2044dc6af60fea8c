#pragma once

#include <string>

#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/ui/Text.h"

class Ally;

// The popup over a tapped ally: invite it to hang out, end its hang-out, add it
// to the contacts with a portrait, or close. The ally stands facing the camera
// until one of the four ends the interaction.
class AIInteractPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(AIInteractPanel, "AIInteractPanel")

 public:
  static constexpr int MAX_CONTACTS = 25;
  // Seconds the red warning line takes to fade out.
  static constexpr float kWarningFade = 2.0f;
  static constexpr const char* kListFull = "Your contact list is full";

  engine::Handle<engine::GameObject> hangOutButton;
  engine::Handle<engine::GameObject> stopHangOutButton;
  engine::Handle<engine::Text> warningText;

  // Shows the one of the two hang-out buttons that fits the selected ally.
  void SetInfo();
  void OnClickHangOut();
  void OnClickStopHangOut();
  // The ally becomes a contact with its portrait; a full list or a name already saved adds nothing.
  void AddContact();
  void OnClickClose();
  void ClosePanelWithoutRestoringState();
  void ShowWarningMessage(const std::string& message);

  // The tapped ally, or none once it has died or gone back to its pool.
  static Ally* SelectedAlly();
};
