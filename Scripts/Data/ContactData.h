#pragma once

#include <string>

// A townsperson the player has saved as a contact.
class ContactData {
 public:
  ContactData(std::string name, std::string flagId) : Name(std::move(name)), FlagId(std::move(flagId)) {}

  std::string Name;
  std::string FlagId;
};
