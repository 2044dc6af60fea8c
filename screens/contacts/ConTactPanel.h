#pragma once

#include <string>

#include "core/ui/BaseUI.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/Sprite.h"

class ContactItem;

// screens/contacts: befriending the townsfolk. The popup over a tapped ally
// (AIInteractPanel), the contact list (ConTactPanel) and its rows
// (ContactItem), and the portrait taken of an ally (AllyPortrait). They change
// the contacts through the player's profile, which saves them, and the
// hang-out group through the game controller; the allies themselves are
// spawned from the pool and listed on the town map.

// The contact list: one row per saved contact, rebuilt from the profile each time it opens.
class ConTactPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(ConTactPanel, "ConTactPanel")

 public:
  // Rows are named after their contact, and so are their buttons, for a script to tap.
  static constexpr const char* kRowPrefix = "Contact_";
  static constexpr const char* kRemovePrefix = "ContactRemove_";
  static constexpr const char* kHangOutPrefix = "ContactHangOut_";

  engine::Handle<engine::GameObject> ContactItemPrefab;  // a template holding a ContactItem
  engine::Handle<engine::Transform> ContactItemParent;

  // Builds the rows and opens over the hidden HUD.
  void SetInfo();
  void OnClickClose();
  // A new row under the parent; none without a template or a parent.
  ContactItem* AddRow(const std::string& name, engine::Sprite* flagSprite, engine::Sprite* avatarSprite);
};
