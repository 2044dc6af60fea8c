/*
 * Builds the ally popup, the contact list with its row template, and the HUD button that opens the
 * list. Both screens are stretched over the canvas and start hidden, and each carries a UIPanel
 * beside its own controller, whose fields and button listeners are filled in as the widgets are
 * made. The finished controllers are then stored in the hub, both by field and in its screen
 * lists. The opening button comes last and hangs from the HUD, which must already be registered in
 * the hub.
 */
#include "scenes/ContactsPrefab.h"

#include <string>

#include "Scripts/GameManger/UIManager.h"
#include "core/ui/UIPanel.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "scenes/UiWidgets.h"
#include "screens/contacts/AIInteractPanel.h"
#include "screens/contacts/ConTactPanel.h"
#include "screens/contacts/ContactItem.h"

namespace {
using Place = UiWidgets::Place;

constexpr engine::Color kShadeColour{0.0f, 0.0f, 0.0f, 0.45f};
constexpr engine::Color kWindowColour{0.13f, 0.17f, 0.26f, 0.96f};
constexpr engine::Color kListColour{0.08f, 0.1f, 0.16f, 1.0f};
constexpr engine::Color kRowColour{0.23f, 0.3f, 0.44f, 1.0f};
constexpr engine::Color kHangOutColour{0.4f, 0.85f, 0.45f, 1.0f};
constexpr engine::Color kAddColour{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kCloseColour{0.9f, 0.32f, 0.3f, 1.0f};
constexpr engine::Color kOpenColour{0.55f, 0.75f, 0.95f, 1.0f};
constexpr engine::Color kWarningColour{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Vector2 kPopupSize{1300.0f, 230.0f};
constexpr engine::Vector2 kListWindowSize{1160.0f, 1000.0f};
// The widths nest: 1080 leaves 40 on each side of the 1160 wide window, and rows of 1040 leave 20
// on each side of the list.
constexpr float kListWidth = 1080.0f;
constexpr float kRowWidth = 1040.0f;

// An image that is seen but lets touches through to whatever lies behind it. Use it for
// backgrounds, portraits and flags, not for something that has to catch a tap or a drag.
engine::Image* Decoration(engine::World& world, const std::string& name, engine::Transform& parent, const Place& place,
                          engine::Color colour) {
  engine::Image* image = UiWidgets::Image(world, name, parent, place, colour);
  image->raycastTarget = false;
  return image;
}
}  // namespace

// The two screens are registered differently: both go into otherScreens, but the list alone also
// goes into popupScreens. Keep that difference when adding a screen here, since the hub's handling
// of it depends on which lists it is in.
void ContactsPrefab::Add(engine::World& world, UIManager& hub, engine::GameObject& canvas) {
  AIInteractPanel* popup = AddPopup(world, canvas);
  hub.AIInteractPanel = popup;
  hub.otherScreens.emplace_back(popup);
  ConTactPanel* list = AddList(world, canvas);
  hub.ConTactPanel = list;
  hub.popupScreens.emplace_back(list);
  hub.otherScreens.emplace_back(list);
  AddOpenButton(world, hub);
}

// Along the bottom edge, so the close-up of the ally stays in sight above it.
AIInteractPanel* ContactsPrefab::AddPopup(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, kPopupName, *canvas.transform());
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  // The popup's object is deactivated while hidden. The contact list leaves this at its default,
  // so its object stays active.
  screen->disableWhenHidden = true;
  auto* popup = object->AddComponent<AIInteractPanel>();
  engine::Transform& window =
      *Decoration(world, "AllyWindow", *object->transform(), {{0.5f, 0.0f}, {0.0f, 40.0f}, kPopupSize}, kWindowColour)
           ->transform();
  // Both hang-out buttons take this one place, so showing them together would stack them. The
  // popup is given both objects, not the Button components, so that each can be switched on or off
  // whole.
  const Place first{{0.0f, 0.5f}, {40.0f, 0.0f}, {380.0f, 130.0f}};
  engine::Button* hangOut = UiWidgets::Button(world, "BtnHangOut", window, first, kHangOutColour, "Hang out");
  hangOut->onClick.AddListener(popup, &AIInteractPanel::OnClickHangOut);
  popup->hangOutButton = hangOut->gameObject();
  engine::Button* stop = UiWidgets::Button(world, "BtnStopHangOut", window, first, kHangOutColour, "Stop hanging out");
  stop->onClick.AddListener(popup, &AIInteractPanel::OnClickStopHangOut);
  popup->stopHangOutButton = stop->gameObject();
  // The left edge of 460 is the first button's 40 + 380 plus a gap of 40.
  UiWidgets::Button(world, "BtnAddContact", window, {{0.0f, 0.5f}, {460.0f, 0.0f}, {380.0f, 130.0f}}, kAddColour,
                    "Add contact")
      ->onClick.AddListener(popup, &AIInteractPanel::AddContact);
  UiWidgets::Button(world, "BtnCloseAlly", window, {{1.0f, 0.5f}, {-40.0f, 0.0f}, {300.0f, 130.0f}}, kCloseColour,
                    "Close")
      ->onClick.AddListener(popup, &AIInteractPanel::OnClickClose);
  // Hung by its top edge 70 above the window's top and 70 high, the line rests exactly on the
  // window and covers none of its buttons. It starts inactive, with no text.
  engine::Text* warning =
      UiWidgets::Label(world, "WarningText", window, {{0.5f, 1.0f}, {0.0f, 70.0f}, {1000.0f, 70.0f}}, "", 44);
  warning->color = kWarningColour;
  warning->gameObject()->SetActive(false);
  popup->warningText = warning;
  return popup;
}

// Builds the list screen from the outside in: shade, window, scroll view, content, then the row
// template. The rows themselves are not made here; the controller receives the parent to put them
// under and the template to make them from.
ConTactPanel* ContactsPrefab::AddList(engine::World& world, engine::GameObject& canvas) {
  engine::GameObject* object = UiWidgets::Stretched(world, kListName, *canvas.transform());
  // The shade keeps its raycast target, unlike the window in front of it, so taps that miss a
  // control stop here and do not reach the town or the HUD behind.
  object->AddComponent<engine::Image>()->color = kShadeColour;
  auto* screen = object->AddComponent<ZorvGame::UI::UIPanel>();
  screen->useBackground = false;
  screen->startHidden = true;
  auto* list = object->AddComponent<ConTactPanel>();
  engine::Transform& window =
      *Decoration(world, "ContactsWindow", *object->transform(), {{0.5f, 0.5f}, {}, kListWindowSize}, kWindowColour)
           ->transform();
  UiWidgets::Label(world, "ContactsTitle", window, {{0.0f, 1.0f}, {40.0f, -30.0f}, {600.0f, 80.0f}}, "Contacts", 56)
      ->color = engine::Color::White();
  UiWidgets::Button(world, "BtnCloseContacts", window, {{1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 90.0f}}, kCloseColour,
                    "X")
      ->onClick.AddListener(list, &ConTactPanel::OnClickClose);
  // A plain UiWidgets image and not a Decoration, because the scroll view needs a surface that
  // catches the finger.
  engine::Image* view = UiWidgets::Image(world, "ContactsList", window,
                                         {{0.5f, 0.0f}, {0.0f, 40.0f}, {kListWidth, kViewportHeight}}, kListColour);
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  // The content hangs from the top edge of the view and starts with no height, so whatever height
  // it gains extends downwards.
  engine::GameObject* content =
      UiWidgets::Rect(world, "ContactsContent", *view->transform(), {{0.5f, 1.0f}, {}, {kListWidth, 0.0f}});
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
  // With 150 high rows, four need 20 + 600 + 30 + 20 = 670 and fit the 760 high view, while five
  // need 830 and have to scroll.
  layout->padding.top = layout->padding.bottom = 20.0f;
  layout->spacing = 10.0f;
  scroll->content = content->GetComponent<engine::RectTransform>();
  list->ContactItemParent = content->transform();
  AddRowTemplate(world, *list);
  return list;
}

// Makes the row as a template of the world, with the parts that differ between contacts left
// blank: white portrait and flag images and an empty name. The ContactItem on it holds references
// to those parts, so filling a row needs no search by name.
void ContactsPrefab::AddRowTemplate(engine::World& world, ConTactPanel& list) {
  engine::GameObject* row = world.CreateTemplate(kRowTemplateName);
  row->AddComponent<engine::RectTransform>()->sizeDelta = {kRowWidth, kRowHeight};
  engine::Image* face = row->AddComponent<engine::Image>();
  face->color = kRowColour;
  // The row's face lets the finger through, so a drag begun on a row reaches the scroll view
  // behind it.
  face->raycastTarget = false;
  auto* item = row->AddComponent<ContactItem>();
  engine::Transform& inside = *row->transform();
  item->AvatarImage = Decoration(world, "ContactPortrait", inside, {{0.0f, 0.5f}, {15.0f, 0.0f}, {128.0f, 128.0f}},
                                 engine::Color::White());
  item->NationImage =
      Decoration(world, "ContactFlag", inside, {{0.0f, 0.5f}, {165.0f, 0.0f}, {100.0f, 64.0f}}, engine::Color::White());
  engine::Text* name =
      UiWidgets::Label(world, "ContactName", inside, {{0.0f, 0.5f}, {290.0f, 0.0f}, {380.0f, 70.0f}}, "", 44);
  name->color = engine::Color::White();
  name->richText = false;  // a stored name is shown as stored
  item->NameText = name;
  // The button carries the bare prefix as its name, as the template belongs to no contact yet.
  engine::Button* call = UiWidgets::Button(world, ConTactPanel::kHangOutPrefix, inside,
                                           {{1.0f, 0.5f}, {-190.0f, 0.0f}, {200.0f, 100.0f}}, kHangOutColour, "Call");
  call->onClick.AddListener(item, &ContactItem::HangOutAlly);
  item->HangOutButton = call;
  // No listener is attached here, unlike the Call button; the item is just handed the button. Its
  // left edge lies 20 + 150 = 170 in from the right, which leaves 20 between it and Call.
  item->RemoveButton = UiWidgets::Button(world, ConTactPanel::kRemovePrefix, inside,
                                         {{1.0f, 0.5f}, {-20.0f, 0.0f}, {150.0f, 100.0f}}, kCloseColour, "Remove");
  list.ContactItemPrefab = row;
}

// In the HUD's right group beside the dance shop's button, so it hides and shows with it.
void ContactsPrefab::AddOpenButton(engine::World& world, UIManager& hub) {
  // Without the HUD or its right group no button is made, and the list screen stays registered in
  // the hub all the same.
  InGamePanel* hud = hub.InGamePanel.Get();
  engine::GameObject* right = hud ? hud->Right.Get() : nullptr;
  if (!right) return;  // the HUD is built first
  // The click goes to the HUD's own handler and not to the list.
  UiWidgets::Button(world, kOpenButtonName, *right->transform(), {{1.0f, 1.0f}, {-25.0f, -410.0f}, {110.0f, 100.0f}},
                    kOpenColour, "Pals")
      ->onClick.AddListener(hud, &InGamePanel::OnConTactPanel);
}
