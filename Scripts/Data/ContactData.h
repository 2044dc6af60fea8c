#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/render/Sprite.h"

// A townsperson the player has saved as a contact.
class ContactData {
 public:
  ContactData(std::string name, std::string flagId, std::shared_ptr<engine::Sprite> avatarSprite)
      : Name(std::move(name)), FlagId(std::move(flagId)), AvatarSprite(std::move(avatarSprite)) {}

  std::string Name;
  std::string FlagId;
  std::shared_ptr<engine::Sprite> AvatarSprite;
  // The portrait as stored (PNG in Base64), encoded once when the contact was added;
  // empty when there is none.
  std::string AvatarBase64;
};
