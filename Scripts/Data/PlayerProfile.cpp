/*
 * Keeps the player's progress in memory and moves it to and from the settings store. Load has to
 * come first: it creates BuildHomeProfile and ProfileMe, and Save refuses to write while either is
 * absent. Equipping, contacts and experience end in Save, whereas ChangeGold, ChangeGem, SetCup
 * and SetUnlock change memory only and need a later Save. Money and cup changes also raise events
 * for listeners. Portraits are kept as Base64 text of a PNG beside each contact.
 */
#include "Scripts/Data/PlayerProfile.h"

#include <algorithm>
#include <limits>

#include "Scripts/Data/JobDatabase.h"
#include "Scripts/Data/JobProgressText.h"
#include "Scripts/Data/PlayerPrefParamater.h"
#include "Scripts/Data/PlayerPrefsExtension.h"
#include "Scripts/Event/AddCupEvent.h"
#include "Scripts/Event/CoinCheckBuildHouseEvent.h"
#include "Scripts/Event/CupChangeEvent.h"
#include "Scripts/Event/GemEvent.h"
#include "Scripts/Event/GoldEvent.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/UI/InGame/CupPanel.h"
#include "Scripts/UI/InGame/ParticleImageController.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/render/Base64.h"
#include "engine/render/RenderTexture.h"
#include "engine/store/SettingsStore.h"

namespace {

using P = PlayerPrefParamater;
using Prefs = PlayerPrefsExtension;

// Returned as the requirement once a job is at its top level, where there is no next level to
// reach.
constexpr int kMaxLevelRequirement = std::numeric_limits<int>::max();

engine::SettingsStore& Store() { return engine::SettingsStore::Current(); }

template <typename E>
void Raise(const E& event) {
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(event);
}

using PlayBurst = void (ParticleImageController::*)(ParticleImageController::Callback);

// Takes the burst as a member pointer so the three callers share one check. Without a controller
// only the effect is lost; the amount has already changed.
void Burst(PlayBurst play, const char* what) {
  if (ParticleImageController* bursts = ParticleImageController::Instance()) (bursts->*play)(nullptr);
  else engine::Log::WarningF("PlayerProfile: no ParticleImageController; the {0} burst is skipped", what);
}

// A missing HUD and a HUD without the panel both end up as a null rank and take the warning path.
void CountRank() {
  const InGamePanel* hud = UIManager::Hud();
  if (CupPanel* rank = hud ? hud->cupPanel.Get() : nullptr) rank->OnAddCup();
  else engine::Log::Warning("PlayerProfile: no rank label on the HUD; the rank count is skipped");
}

void PlayMoneySound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusic(MusicSoundType::money);
  else engine::Log::Warning("PlayerProfile: no SoundManager; the money sound is skipped");
}

// Stored numbers of worn items; a number the enum lacks is dropped, the rest keep their order.
template <GameEnum E>
std::vector<E> ReadEquipped(const std::string& key) {
  std::vector<E> items;
  // Uses the reader that leaves bad pieces out: a 0 put in their place could be taken for the item
  // with number 0.
  for (const int number : Prefs::GetListInt(key)) {
    if (const auto value = EnumTraits<E>::FromNumber(number)) {
      items.push_back(*value);
    } else {
      engine::Log::WarningF("{0}: {1} is no {2}; dropped", key, number, EnumTraits<E>::TypeName());
    }
  }
  return items;
}

template <GameEnum E>
void WriteEquipped(const std::string& key, const std::vector<E>& items) {
  std::vector<int> numbers;
  numbers.reserve(items.size());
  for (const E item : items) numbers.push_back(EnumTraits<E>::ToNumber(item));
  Prefs::SetListInt(key, numbers);
}

template <GameEnum E>
void Equip(std::vector<E>& worn, E item, bool unlocked, PlayerProfile& profile) {
  // A locked or already worn item changes nothing and saves nothing, so each item is added at most
  // once.
  if (!unlocked || std::find(worn.begin(), worn.end(), item) != worn.end()) return;
  worn.push_back(item);
  profile.Save();
}

template <GameEnum E>
void Unequip(std::vector<E>& worn, E item, PlayerProfile& profile) {
  const auto it = std::find(worn.begin(), worn.end(), item);
  if (it != worn.end()) worn.erase(it);
  // Saves even when the item was not worn, unlike Equip.
  profile.Save();
}

// What drawing a texture into a render target gives, whether or not its pixels may be read.
void DrawInto(const engine::Texture2D& source, engine::RenderTexture& target) {
  const std::vector<std::uint8_t>& pixels = source.RawPixels();
  const int bytes = engine::BytesPerPixel(source.format());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      // Byte offset of the pixel: in a texture 4 wide with 4 bytes per pixel, x = 1 and y = 2 give
      // (2 * 4 + 1) * 4 = 36. The cast comes first so that the product is not computed in int.
      const std::size_t at = (static_cast<std::size_t>(y) * source.width() + x) * bytes;
      // Formats without a fourth byte have no alpha, so their pixels count as opaque.
      const std::uint8_t alpha = bytes == 4 ? pixels[at + 3] : 255;
      target.SetPixel(x, y, engine::Color32{pixels[at], pixels[at + 1], pixels[at + 2], alpha});
    }
  }
}

}  // namespace

// Only stores the two pointers; reading starts in Load. A null jobDatabase is accepted, and
// GetRequiredExpForLevel then uses its own formula.
PlayerProfile::PlayerProfile(const RawHouseData* houseTable, const JobDatabase* jobDatabase)
    : houseTable_(houseTable), jobDatabase_(jobDatabase) {}

// Also works as a reload: both sub-profiles are made anew and each step overwrites its fields from
// the store, so unsaved changes are dropped.
void PlayerProfile::Load() {
  BuildHomeProfile = std::make_unique<::BuildHomeProfile>(houseTable_);
  ProfileMe = std::make_unique<::ProfileMe>();
  SetShopInfo();
  LoadItems();
  LoadContacts();
  LoadEquipped();
  LoadJobProgress();
  LoadFlags();
}

// Each list comes back with at least one element per enum value, so an item added to an enum
// starts as locked instead of being out of range for SetUnlock.
void PlayerProfile::SetShopInfo() {
  Shirts = Prefs::LoadOrInitializeItemList<::ShirtType>(P::SHIRT_SHOP);
  Pants = Prefs::LoadOrInitializeItemList<::PantsType>(P::PANT_SHOP);
  Balo = Prefs::LoadOrInitializeItemList<::BaloType>(P::BALO_SHOP);
  Hats = Prefs::LoadOrInitializeItemList<::HatType>(P::HAIR_SHOP);
  Pets = Prefs::LoadOrInitializeItemList<::PetType>(P::PET_SHOP);
  Faces = Prefs::LoadOrInitializeItemList<::FaceType>(P::FACE_SHOP);
  Cars = Prefs::LoadOrInitializeItemList<::Cars>(P::CAR_SHOP);
}

void PlayerProfile::LoadItems() {
  // The field is a plain int, but the value goes through the enum first, so a stored number
  // without a gun is replaced by the first one.
  _persistentIDGun = static_cast<int>(Prefs::GetEnum<GunType>(P::IDGun));
  _persistentIDPet = static_cast<int>(Prefs::GetEnum<::PetType>(P::IDPet));
  Gold = Store().GetInt(P::GOLD, 0);
  Gem = Store().GetInt(P::GEM, 0);
  ShirtType = Prefs::GetEnum<::ShirtType>(P::SHIRT_TYPE);
  PantsType = Prefs::GetEnum<::PantsType>(P::PANT_TYPE);
  HatType = Prefs::GetEnum<::HatType>(P::HAIR_TYPE);
  AvatarType = Prefs::GetEnum<::AvatarType>(P::AVATAR_TYPE);
  PetType = Prefs::GetEnum<::PetType>(P::PET_TYPE);
  CarType = Prefs::GetEnum<::Cars>(P::CAR_TYPE);
  HasSelectedAvatar = Prefs::GetFlag(P::HAS_SELECTED_AVATAR);
}

void PlayerProfile::LoadContacts() {
  Contacts.clear();
  for (const std::string& name : Prefs::GetListString(P::CONTACTS)) {
    // A missing list element reads as empty text, and a contact without a name would have no keys
    // of its own.
    if (name.empty()) continue;
    const std::string avatarKey = P::ContactAvatar(name);
    const std::string portrait = Store().GetString(avatarKey, "");
    // The reference is valid only until the next emplace_back, so it must not be kept beyond this
    // turn of the loop.
    ContactData& contact =
        Contacts.emplace_back(name, Store().GetString(P::ContactFlagId(name), ""), DecodeSprite(avatarKey, portrait));
    // The text is kept only if it decoded. Otherwise it stays empty, and the next SaveContacts
    // deletes the stored portrait.
    if (contact.AvatarSprite) contact.AvatarBase64 = portrait;
  }
}

void PlayerProfile::LoadEquipped() {
  EquippedBalos = ReadEquipped<::BaloType>(P::EQUIPPED_BALOS);
  EquippedFaces = ReadEquipped<::FaceType>(P::EQUIPPED_FACES);
}

void PlayerProfile::LoadJobProgress() {
  JobProgress = JobProgressText::Read(Store().GetString(P::JOB_PROGRESS, P::JOB_PROGRESS_DEFAULT));
  // Adds a starting entry only for jobs the stored text lacks; entries already read are left as
  // they are.
  for (const auto& entry : EnumTraits<JobType>::Entries()) JobProgress.try_emplace(entry.value, 1, 0);
}

void PlayerProfile::LoadFlags() {
  Cup = Store().GetInt(P::CUP, 0);
  Rank = Store().GetInt(P::RANK, 0);
  LevelChainQuest = Store().GetInt(P::LevelChainQuest, 0);
  currentProgressChainQuest = Store().GetInt(P::CURRENT_PROGRESS_CHAIN_QUEST, 0);
  HasAcceptedQuest = Prefs::GetFlag(P::HasAcceptedQuest);
  HasClaimedQuest = Prefs::GetFlag(P::HasClaimedQuest);
  noAds = Prefs::GetFlag(P::NoAds);
  notify = Prefs::GetFlag(P::NOTIFY);
}

void PlayerProfile::Save() {
  // The fields hold no stored data until Load has run, and methods such as EquipBalo or
  // AddExperience can get here before that.
  if (!BuildHomeProfile || !ProfileMe) {
    engine::Log::Warning("PlayerProfile: saved before it was loaded; skipped so the stored progress stays");
    return;
  }
  Store().SetInt(P::IDGun, _persistentIDGun);
  Store().SetInt(P::IDPet, _persistentIDPet);
  Store().SetInt(P::GOLD, Gold);
  Store().SetInt(P::GEM, Gem);
  Store().SetInt(P::CUP, Cup);
  Store().SetInt(P::RANK, Rank);
  SaveItems();
  Store().SetString(P::JOB_PROGRESS, JobProgressText::Write(JobProgressText::Table(JobProgress)));
  WriteEquipped(P::EQUIPPED_BALOS, EquippedBalos);
  WriteEquipped(P::EQUIPPED_FACES, EquippedFaces);
  SaveContacts();
  Store().SetInt(P::HasAcceptedQuest, HasAcceptedQuest ? 1 : 0);
  Store().SetInt(P::HasClaimedQuest, HasClaimedQuest ? 1 : 0);
  Store().SetInt(P::LevelChainQuest, LevelChainQuest);
  Store().SetInt(P::CURRENT_PROGRESS_CHAIN_QUEST, currentProgressChainQuest);
  Store().SetInt(P::NoAds, noAds ? 1 : 0);
  Store().SetInt(P::NOTIFY, notify ? 1 : 0);
  BuildHomeProfile->Save();
  ProfileMe->Save();
  // One flush after all values, including those of the two sub-profiles, instead of one per value.
  Store().Flush();
}

// Writes the same keys that SetShopInfo and LoadItems read, so a new item field has to be added on
// both sides.
void PlayerProfile::SaveItems() const {
  Prefs::SetListInt(P::SHIRT_SHOP, Shirts);
  Prefs::SetListInt(P::PANT_SHOP, Pants);
  Prefs::SetListInt(P::BALO_SHOP, Balo);
  Prefs::SetListInt(P::HAIR_SHOP, Hats);
  Prefs::SetListInt(P::PET_SHOP, Pets);
  Prefs::SetListInt(P::FACE_SHOP, Faces);
  Prefs::SetListInt(P::CAR_SHOP, Cars);
  Store().SetInt(P::AVATAR_TYPE, static_cast<int>(AvatarType));
  Store().SetInt(P::HAS_SELECTED_AVATAR, HasSelectedAvatar ? 1 : 0);
  Store().SetInt(P::PET_TYPE, static_cast<int>(PetType));
  Store().SetInt(P::CAR_TYPE, static_cast<int>(CarType));
  Store().SetInt(P::SHIRT_TYPE, static_cast<int>(ShirtType));
  Store().SetInt(P::PANT_TYPE, static_cast<int>(PantsType));
  Store().SetInt(P::HAIR_TYPE, static_cast<int>(HatType));
}

// The name list decides which contacts exist on the next load; flag and portrait are then found by
// name, which is why names must be unique.
void PlayerProfile::SaveContacts() const {
  std::vector<std::string> names;
  names.reserve(Contacts.size());
  for (const ContactData& contact : Contacts) names.push_back(contact.Name);
  Prefs::SetListString(P::CONTACTS, names);
  for (const ContactData& contact : Contacts) {
    Store().SetString(P::ContactFlagId(contact.Name), contact.FlagId);
    // A portrait that could not be read back is dropped, so it is not warned about at every start.
    if (contact.AvatarBase64.empty()) {
      Store().DeleteKey(P::ContactAvatar(contact.Name));
    } else {
      Store().SetString(P::ContactAvatar(contact.Name), contact.AvatarBase64);
    }
  }
}

// A negative value spends. The balance is not checked here, so the caller decides whether the
// player can afford it.
void PlayerProfile::ChangeGold(int value) {
  Gold = SaturatingMath::Add(Gold, value);
  // Only a gain gets the effect and sound; spending is silent.
  if (value > 0) {
    Burst(&ParticleImageController::PlayCashEffect, "cash");
    PlayMoneySound();
  }
  // Raised after Gold is updated, so listeners see the new total, and raised for spending too.
  Raise(GoldEvent(Gold));
  Raise(CoinCheckBuildHouseEvent());
}

void PlayerProfile::ChangeGem(int value) {
  Gem = SaturatingMath::Add(Gem, value);
  if (value > 0) {
    Burst(&ParticleImageController::PlayGemEffect, "gem");
    PlayMoneySound();
  }
  Raise(GemEvent(Gem));
}

// Adds to the total in spite of its name: with Cup at 10, SetCup(3) gives 13. The effect plays
// whatever the sign of the value.
void PlayerProfile::SetCup(int cup) {
  engine::Log::Info("SetCup");
  Cup = SaturatingMath::Add(Cup, cup);
  Burst(&ParticleImageController::PlayCupEffect, "cup");
  Raise(CupChangeEvent(Cup));
  Raise(AddCupEvent());
  CountRank();
}

// An index outside the list is ignored without a message.
void PlayerProfile::SetUnlock(std::vector<int>& list, int index) {
  if (index >= 0 && index < static_cast<int>(list.size())) list[index] = 1;
}

// Only an exact 1 counts as unlocked; an index outside the list reads as locked.
bool PlayerProfile::IsUnlocked(const std::vector<int>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) && list[index] == 1;
}

void PlayerProfile::EquipBalo(::BaloType type) { Equip(EquippedBalos, type, GetBaloUnlock(type), *this); }

void PlayerProfile::UnequipBalo(::BaloType type) { Unequip(EquippedBalos, type, *this); }

void PlayerProfile::EquipFace(::FaceType type) { Equip(EquippedFaces, type, GetFaceUnlock(type), *this); }

void PlayerProfile::UnequipFace(::FaceType type) { Unequip(EquippedFaces, type, *this); }

// Writes its two keys and flushes directly instead of calling Save, so the choice is stored at
// once even before Load, and no other field is written.
void PlayerProfile::SetAvatarType(::AvatarType type) {
  AvatarType = type;
  HasSelectedAvatar = true;
  Store().SetInt(P::AVATAR_TYPE, static_cast<int>(type));
  Store().SetInt(P::HAS_SELECTED_AVATAR, 1);
  Store().Flush();
}

bool PlayerProfile::AddContact(const std::string& contactName, const std::string& flagId,
                               std::shared_ptr<engine::Sprite> avatarSprite) {
  if (contactName.empty()) {
    engine::Log::Warning("AddContact: a contact needs a name; refused");
    return false;
  }
  const auto sameName = [&](const ContactData& contact) { return contact.Name == contactName; };
  // The store keys are built from the name, so a second contact of that name would overwrite the
  // flag and portrait of the first.
  if (std::any_of(Contacts.begin(), Contacts.end(), sameName)) return false;
  ContactData& contact = Contacts.emplace_back(contactName, flagId, avatarSprite);
  // If encoding fails the text stays empty: the contact is kept and shows its sprite for now, but
  // after the next load it has no portrait.
  contact.AvatarBase64 = EncodeSprite(P::ContactAvatar(contactName), avatarSprite.get());
  Save();
  engine::Log::Info("Added contact: " + contactName + " with flag ID: " + flagId);
  return true;
}

void PlayerProfile::RemoveContact(const std::string& contactName) {
  std::erase_if(Contacts, [&](const ContactData& contact) { return contact.Name == contactName; });
  // These keys have to be deleted here, because SaveContacts touches only the contacts still in
  // the list.
  Store().DeleteKey(P::ContactFlagId(contactName));
  Store().DeleteKey(P::ContactAvatar(contactName));
  Save();
  engine::Log::Info("Removed contact: " + contactName);
}

void PlayerProfile::SaveSpriteToPlayerPrefs(const std::string& key, const engine::Sprite* sprite) {
  const std::string text = EncodeSprite(key, sprite);
  // A failed encoding leaves a portrait stored earlier under this key in place.
  if (!text.empty()) Store().SetString(key, text);
}

std::shared_ptr<engine::Sprite> PlayerProfile::LoadSpriteFromPlayerPrefs(const std::string& key) {
  return DecodeSprite(key, Store().GetString(key, ""));
}

// The key is used only in the warnings; storing the result is up to the caller. Empty text means
// there is nothing to store.
std::string PlayerProfile::EncodeSprite(const std::string& key, const engine::Sprite* sprite) {
  if (!sprite) return {};
  const std::shared_ptr<engine::Texture2D> readable = MakeTextureReadable(sprite->texture());
  if (!readable) {
    engine::Log::Warning("Failed to save sprite for key " + key + ": Texture is not readable and could not be copied.");
    return {};
  }
  // The same limit DecodeSprite passes to LoadImage, so no portrait is stored that would be
  // refused for its size on reading.
  if (readable->width() > kPortraitMaxSize || readable->height() > kPortraitMaxSize) {
    engine::Log::WarningF("Failed to save sprite for key {0}: {1} x {2} is larger than {3} x {3}.", key,
                          readable->width(), readable->height(), kPortraitMaxSize);
    return {};
  }
  return engine::Base64::Encode(readable->EncodeToPNG());
}

// Only strict Base64 of a PNG within the portrait size becomes a sprite; anything else is no portrait.
std::shared_ptr<engine::Sprite> PlayerProfile::DecodeSprite(const std::string& key, const std::string& text) {
  // Having no portrait is an ordinary case, so it returns null without a warning.
  if (text.empty()) return nullptr;
  const auto png = engine::Base64::Decode(text);
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  // The Base64 result is tested first, since *png may only be used when decoding succeeded.
  if (!png || !texture->LoadImage(*png, kPortraitMaxSize, kPortraitMaxSize)) {
    engine::Log::WarningF("{0}: the stored portrait cannot be read; shown without one", key);
    return nullptr;
  }
  // Taken after LoadImage, because the texture was created as 2 x 2 and the sprite must cover the
  // loaded image.
  const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  // The sprite keeps its texture alive: the texture is only referenced weakly by it.
  return std::shared_ptr<engine::Sprite>(new engine::Sprite(texture.get(), whole, engine::Vector2(0.5f, 0.5f)),
                                         [texture](engine::Sprite* sprite) { delete sprite; });
}

std::shared_ptr<engine::Texture2D> PlayerProfile::MakeTextureReadable(engine::Texture2D* source) {
  if (!source) return nullptr;
  // The pointer is paired with an empty owner: it tests as non-null but owns nothing, so the
  // caller's texture is not deleted. The result must therefore not outlive source.
  if (source->isReadable()) return std::shared_ptr<engine::Texture2D>(std::shared_ptr<void>(), source);
  engine::RenderTexture target(source->width(), source->height());
  DrawInto(*source, target);
  // ReadPixels takes its pixels from the active target, so target is made active for the copy. The
  // previous one must be put back before returning, because target is a local and would leave a
  // dangling pointer behind.
  engine::RenderTexture* previous = engine::RenderTexture::active();
  engine::RenderTexture::SetActive(&target);
  auto copy =
      std::make_shared<engine::Texture2D>(source->width(), source->height(), engine::TextureFormat::RGBA32, false);
  copy->ReadPixels(engine::Rect(0, 0, static_cast<float>(source->width()), static_cast<float>(source->height())), 0, 0);
  copy->Apply();
  engine::RenderTexture::SetActive(previous);
  return copy;
}

// Returns the stored entry itself, so changes through the reference are changes to the profile. An
// unknown job is first added with the values 1 and 0.
JobProgressData& PlayerProfile::GetJobProgress(JobType jobType) {
  return JobProgress.try_emplace(jobType, 1, 0).first->second;
}

// A row asking for no experience at all would let the level run away; it counts as missing.
int PlayerProfile::GetRequiredExpForLevel(JobType jobType, int level) const {
  // Comes before the table lookup, so a row for the top level cannot lower this value.
  if (level >= JobProgressData::kMaxLevel) return kMaxLevelRequirement;
  const BaseJobData* table = jobDatabase_ ? jobDatabase_->GetJobData(jobType) : nullptr;
  // A missing database, a job without a table and a level without a row all end in the formula
  // below, where level 3 needs 300.
  const auto row = table ? table->GetLevelInfo(level) : std::nullopt;
  if (row && row->requiredExp > 0) return row->requiredExp;
  return level * 100;
}

// Experience counts from the start of the current level, and one call can climb several. Without a
// table, level 1 with 0 experience plus 350 pays 100 and then 200, and stops at level 3 with 50
// left, as long as the top level is not lower.
void PlayerProfile::AddExperience(JobType jobType, int amount) {
  JobProgressData& progress = GetJobProgress(jobType);
  // At the top level nothing is collected and nothing is saved.
  if (progress.Level >= JobProgressData::kMaxLevel) return;
  progress.Experience = SaturatingMath::Add(progress.Experience, amount);
  // The cap is tested again on each turn, because a large amount can reach it inside the loop;
  // what is left over then stays in Experience.
  while (progress.Level < JobProgressData::kMaxLevel) {
    const int required = GetRequiredExpForLevel(jobType, progress.Level);
    if (progress.Experience < required) break;
    progress.Experience -= required;
    ++progress.Level;
  }
  // Saved once after all level-ups, and also when no level was gained.
  Save();
}
