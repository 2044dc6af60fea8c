/*
 * Fills the contact list from the player's profile and swaps it with the HUD. SetInfo clears the
 * old rows, adds one through AddRow for each named contact, then hides the HUD and shows the
 * panel; OnClickClose reverses that swap.
 */
#include "screens/contacts/ConTactPanel.h"

#include <vector>

#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "screens/contacts/ContactItem.h"

namespace {

// A contact called Ann gives Contact_Ann, ContactRemove_Ann and ContactHangOut_Ann; a button that
// is not set is passed over.
void Rename(engine::GameObject& row, const ContactItem& item, const std::string& name) {
  row.SetName(ConTactPanel::kRowPrefix + name);
  if (engine::Button* remove = item.RemoveButton.Get())
    remove->gameObject()->SetName(ConTactPanel::kRemovePrefix + name);
  if (engine::Button* call = item.HangOutButton.Get()) call->gameObject()->SetName(ConTactPanel::kHangOutPrefix + name);
}

}  // namespace

void ConTactPanel::SetInfo() {
  if (engine::Transform* parent = ContactItemParent.Get()) {
    // Held as a copy, so destroying rows cannot disturb the loop.
    const std::vector<engine::Transform*> rows = parent->children();
    for (engine::Transform* row : rows) engine::Destroy(row->gameObject());
  }
  const GameManager* game = GameManager::Instance();
  // Without a profile the panel opens empty. A nameless contact gets no row, since a row's buttons
  // find their contact by name. The portrait is lent as a raw pointer and stays owned by the
  // contact's data.
  if (PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr)
    for (const ContactData& contact : profile->GetContacts())
      if (!contact.Name.empty())
        AddRow(contact.Name, game->GetFlagSpriteById(contact.FlagId), contact.AvatarSprite.get());
  if (InGamePanel* hud = UIManager::Hud()) hud->Hide();
  Show();
}

void ConTactPanel::OnClickClose() {
  Hide();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
  if (InGamePanel* hud = UIManager::Hud()) {
    hud->ShowInteractPanel();
    hud->Show();
  }
}

ContactItem* ConTactPanel::AddRow(const std::string& name, engine::Sprite* flagSprite, engine::Sprite* avatarSprite) {
  engine::GameObject* prefab = ContactItemPrefab.Get();
  engine::Transform* parent = ContactItemParent.Get();
  if (!prefab || !parent) return nullptr;
  engine::GameObject* row = engine::Instantiate(*prefab, parent);
  ContactItem* item = row ? row->GetComponent<ContactItem>() : nullptr;
  if (!item) return nullptr;
  Rename(*row, *item, name);
  item->SetInfo(name, flagSprite, avatarSprite);
  return item;
}
