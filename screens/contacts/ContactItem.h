#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class Ally;

// One row of the contact list: the contact's flag, name and portrait, with a
// button that removes the contact and one that calls it over to hang out.
class ContactItem : public engine::Behaviour {
  ENGINE_BEHAVIOUR(ContactItem, "ContactItem")

 public:
  // Metres: a called contact turns up within this of the player, on the navigation mesh.
  static constexpr float kCallRadius = 2.0f;

  engine::Handle<engine::Image> NationImage;
  engine::Handle<engine::Text> NameText;  // a stored name, so rich text stays off
  engine::Handle<engine::Button> RemoveButton;
  engine::Handle<engine::Image> AvatarImage;
  engine::Handle<engine::Button> HangOutButton;  // wired by the scene to HangOutAlly
  std::string contactName;

  void SetInfo(const std::string& name, engine::Sprite* flagSprite, engine::Sprite* avatarSprite);
  void RemoveContact();
  // Brings the contact beside the player into the group; a contact not in town is spawned first.
  void HangOutAlly();
  // The first ally in town whose label shows exactly this name.
  static Ally* FindAllyByName(const std::string& name);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static Ally* SpawnContactAlly(const std::string& name, engine::Vector3 spot);

  engine::UiEvent<>::ListenerId removeListener_ = 0;
};
