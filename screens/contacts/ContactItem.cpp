/*
 * Runs one contact row: it shows the contact, removes it from the profile, or calls its ally over
 * to the player. SetInfo stores the name that both actions later use as their key, so it must run
 * before either button is tapped. A call picks a walkable spot, looks for the ally in town by its
 * label, spawns one if none matches, and only then moves it and adds it to the group.
 */
#include "screens/contacts/ContactItem.h"

#include "Scripts/AIBot/AIType.h"
#include "Scripts/AIBot/Ally.h"
#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/ObjectPool.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Map/MapController.h"
#include "Scripts/Player/Player.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/object/World.h"
#include "engine/random/Random.h"

namespace {

void Click() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::click);
}

// On failure onMesh is left as it was. The spot comes in by value, so a caller may pass one
// variable for both arguments.
bool NearestMeshPoint(engine::Vector3 spot, engine::Vector3& onMesh) {
  engine::NavMeshHit hit;
  if (!engine::NavMesh::SamplePosition(spot, hit, ContactItem::kCallRadius)) return false;
  onMesh = hit.position;
  return true;
}

}  // namespace

void ContactItem::Awake() {
  if (engine::Button* button = RemoveButton.Get())
    removeListener_ = button->onClick.AddListener(*this, [this] { RemoveContact(); });
}

void ContactItem::OnDestroy() {
  // The callback captures a raw this, so it must not stay on the button after the row is gone.
  if (engine::Button* button = RemoveButton.Get()) button->onClick.RemoveListener(removeListener_);
}

void ContactItem::SetInfo(const std::string& name, engine::Sprite* flagSprite, engine::Sprite* avatarSprite) {
  contactName = name;
  if (engine::Text* label = NameText.Get()) {
    // With rich text off, a name holding markup is shown letter for letter instead of being
    // styled.
    label->richText = false;
    label->text = name;
  }
  if (engine::Image* flag = NationImage.Get()) flag->sprite = flagSprite;
  if (engine::Image* portrait = AvatarImage.Get()) portrait->sprite = avatarSprite;
}

void ContactItem::RemoveContact() {
  const GameManager* game = GameManager::Instance();
  if (PlayerProfile* profile = game ? game->PlayerProfile.get() : nullptr) {
    profile->RemoveContact(contactName);
    engine::Log::Info("ContactItem: Removed contact " + contactName + " and its sprite data.");
  }
  Click();
  // Only this row goes; the list is not rebuilt from the profile.
  engine::Destroy(gameObject());
}

Ally* ContactItem::FindAllyByName(const std::string& name) {
  const MapController* map = MapController::Instance();
  if (!map) return nullptr;
  // A handle whose ally is gone gives null and is skipped, as is an ally without a label.
  for (const auto& handle : map->activeAllies)
    if (Ally* ally = handle.Get(); ally && ally->textName && ally->textName->text == name) return ally;
  return nullptr;
}

Ally* ContactItem::SpawnContactAlly(const std::string& name, engine::Vector3 spot) {
  const GameManager* game = GameManager::Instance();
  ObjectPool* pool = game ? game->Pool.Get() : nullptr;
  MapController* map = MapController::Instance();
  if (!pool || !map) {
    engine::Log::WarningF("ContactItem: no ally pool or town map; {0} is not called over", name);
    return nullptr;
  }
  Ally* ally = pool->InstantiateAlly(AIType::Stay, spot);
  if (!ally) return nullptr;
  // The label and the map's list are what FindAllyByName searches, so both must be filled for the
  // next call to find this ally rather than spawn another.
  if (ally->textName) ally->textName->text = name;
  ally->SetAsContactAlly();
  ally->SetAIType(AIType::Stay, nullptr);
  ally->SetInfo();
  map->AddActiveAlly(ally);
  return ally;
}

// An off-mesh spot, a pool that gives nothing or a full group ends the call; a full group keeps
// the list open, with the HUD's controls still hidden under it.
void ContactItem::HangOutAlly() {
  Click();
  const Player* player = GameController::Avatar();
  GameController* game = GameController::Instance();
  if (!player || !game) return;
  // The disc lies flat on the ground: a random point (0.6, -0.8) becomes an offset of 1.2 in x and
  // -1.6 in z, at the player's height.
  const engine::Vector2 disc = engine::Random::InsideUnitCircle() * kCallRadius;
  engine::Vector3 spot = player->transform()->position() + engine::Vector3{disc.x, 0.0f, disc.y};
  if (!NearestMeshPoint(spot, spot)) {
    engine::Log::WarningF("ContactItem: no walkable ground beside the player; {0} is not called over", contactName);
    return;
  }
  Ally* ally = FindAllyByName(contactName);
  if (!ally) ally = SpawnContactAlly(contactName, spot);
  if (!ally || !game->CanAddHangingOutAlly()) return;
  // An ally already in town may be anywhere, so it is moved here too. Warp then puts the agent at
  // the same point, so the two agree before hanging out starts.
  ally->transform()->SetPosition(spot);
  if (engine::NavMeshAgent* agent = ally->navAgent.Get()) agent->Warp(spot);
  ally->StartHangingOut();
  game->AddHangingOutAlly(ally);
  const UIManager* hub = UIManager::Instance();
  if (::ConTactPanel* list = hub ? hub->ConTactPanel.Get() : nullptr) list->Hide();
  if (InGamePanel* hud = UIManager::Hud()) {
    hud->Show();
    hud->ShowInteractPanel();
  }
  if (CameraController* camera = CameraController::Instance()) camera->ResetCameraPlayer();
  if (Player* avatar = game->player.Get()) avatar->PlayerCanMove();
}
