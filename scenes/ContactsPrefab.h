#pragma once

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class AIInteractPanel;
class ConTactPanel;
class ContactItem;
class UIManager;

// The two screens of befriending the townsfolk. The popup over a tapped ally
// ("AIInteractPanel": "BtnHangOut", "BtnStopHangOut", "BtnAddContact",
// "BtnCloseAlly", the warning line "WarningText") and the contact list
// ("ConTactPanel": rows "Contact_<name>" with "ContactRemove_<name>" and
// "ContactHangOut_<name>", the close button "BtnCloseContacts"), and the HUD's
// button that opens the list ("BtnContacts").
class ContactsPrefab {
 public:
  static constexpr const char* kPopupName = "AIInteractPanel";
  static constexpr const char* kListName = "ConTactPanel";
  static constexpr const char* kRowTemplateName = "ContactRow";
  static constexpr const char* kOpenButtonName = "BtnContacts";
  static constexpr float kRowHeight = 150.0f;
  static constexpr float kViewportHeight = 760.0f;

  static void Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static AIInteractPanel* AddPopup(engine::World& world, engine::GameObject& canvas);
  static ConTactPanel* AddList(engine::World& world, engine::GameObject& canvas);
  static void AddRowTemplate(engine::World& world, ConTactPanel& list);
  static void AddOpenButton(engine::World& world, UIManager& hub);
};
