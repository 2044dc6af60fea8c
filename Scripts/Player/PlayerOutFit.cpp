/*
 * Dresses the avatar from the stored profile, which is looked up afresh on each use. SetInfo goes
 * from body to hair, backpacks, faces and hat, clearing each accessory list before showing what is
 * equipped, since backpacks and faces only add up. The hat comes last because ActiveHat also
 * writes to the profile and saves it. Clothes resolve to a material in ShirtFor and PantsFor,
 * which hand over the body's default as a fallback.
 */
#include "Scripts/Player/PlayerOutFit.h"

#include "Scripts/Data/OutfitSlots.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/GameManager.h"
#include "engine/log/Log.h"

namespace {

template <GameEnum E>
long long Index(E value) {
  return EnumTraits<E>::ToNumber(value);
}

}  // namespace

PlayerProfile* PlayerOutFit::Profile() {
  GameManager* manager = GameManager::Instance();
  return manager ? manager->PlayerProfile.get() : nullptr;
}

void PlayerOutFit::SetInfo() {
  PlayerProfile* profile = Profile();
  // Returns before anything is cleared, so the current outfit stays whole.
  if (!profile) {
    engine::Log::Warning("PlayerOutFit: no player profile; the avatar keeps what it wears");
    return;
  }
  ChangeBody(profile->ShirtType, profile->PantsType, profile->AvatarType);
  UpdateHair(profile->AvatarType);
  ClearAllBalos();
  for (const ::BaloType balo : profile->EquippedBalos) ChangeBalo(balo);
  ClearAllFaces();
  for (const ::FaceType face : profile->EquippedFaces) ChangeFace(face);
  ActiveHat(profile->HatType);
}

engine::Material* PlayerOutFit::DefaultShirt(::AvatarType avatar) const {
  // Any avatar value other than Female gets the male material.
  return (avatar == ::AvatarType::Female ? femaleDefaultShirtMaterial : maleDefaultShirtMaterial).Get();
}

engine::Material* PlayerOutFit::DefaultPants(::AvatarType avatar) const {
  return (avatar == ::AvatarType::Female ? femaleDefaultPantsMaterial : maleDefaultPantsMaterial).Get();
}

// Default always means the male default and GirlDefault the female one, whatever the body.
engine::Material* PlayerOutFit::ShirtFor(::ShirtType shirt, ::AvatarType avatar) const {
  if (shirt == ::ShirtType::GirlDefault) return femaleDefaultShirtMaterial.Get();
  if (shirt == ::ShirtType::Default) return maleDefaultShirtMaterial.Get();
  // The two named defaults are settled above; other values are looked up with the body's own
  // default to fall back on.
  return OutfitSlots::Shirt(shirt, DefaultShirt(avatar));
}

engine::Material* PlayerOutFit::PantsFor(::PantsType pants, ::AvatarType avatar) const {
  if (pants == ::PantsType::GirlDefault) return femaleDefaultPantsMaterial.Get();
  if (pants == ::PantsType::Default) return maleDefaultPantsMaterial.Get();
  return OutfitSlots::Pants(pants, DefaultPants(avatar));
}

void PlayerOutFit::ChangeBody(::ShirtType shirt, ::PantsType pants, ::AvatarType avatar) {
  // Dress takes the pants before the shirt.
  OutfitSlots::Dress(skinMesh.Get(), PantsFor(pants, avatar), ShirtFor(shirt, avatar));
}

void PlayerOutFit::UpdateHair(::AvatarType avatar) {
  const bool female = avatar == ::AvatarType::Female;
  if (maleHair) maleHair->SetActive(!female);
  if (femaleHair) femaleHair->SetActive(female);
}

void PlayerOutFit::ChangeBalo(::BaloType balo) {
  // Leaves the other backpacks as they are; a caller wanting just one calls ClearAllBalos first.
  // Default never reaches the list, even if it holds an object at that position.
  if (balo != ::BaloType::Default) OutfitSlots::SetShown(balos, Index(balo), true);
}

void PlayerOutFit::DisableBalo(::BaloType balo) {
  if (balo != ::BaloType::Default) OutfitSlots::SetShown(balos, Index(balo), false);
}

void PlayerOutFit::ClearAllBalos() { OutfitSlots::HideAll(balos); }

void PlayerOutFit::ChangeFace(::FaceType face) {
  if (face != ::FaceType::Default) OutfitSlots::SetShown(Faces, Index(face), true);
}

void PlayerOutFit::ClearAllFaces() { OutfitSlots::HideAll(Faces); }

void PlayerOutFit::ActiveHat(::HatType hat) {
  PlayerProfile* profile = Profile();
  // Hiding everything first is what keeps it to one hat at a time.
  OutfitSlots::HideAll(Hats);
  // A false result means no object could be shown for this hat. The substitute then replaces hat
  // itself, so the fallback, not the request, is what gets stored below.
  if (!OutfitSlots::SetShown(Hats, Index(hat), true)) {
    const bool female = profile && profile->AvatarType == ::AvatarType::Female;
    hat = female ? ::HatType::Default : ::HatType::HairSmoke;
    OutfitSlots::SetShown(Hats, Index(hat), true);
  }
  if (!profile) {
    // The hat is already visible by now; only storing it needs the profile.
    engine::Log::WarningF("PlayerOutFit: no player profile; hat {0} is shown but not stored", EnumName(hat));
    return;
  }
  profile->HatType = hat;
  profile->Save();
}

void PlayerOutFit::SetDefaultOutfit(::AvatarType avatar) {
  // The default clothes go on the mesh only and are not written to the profile, so the next
  // SetInfo brings the stored ones back. The hat does pass through ActiveHat and is saved.
  OutfitSlots::Dress(skinMesh.Get(), DefaultPants(avatar), DefaultShirt(avatar));
  PlayerProfile* profile = Profile();
  ActiveHat(profile ? profile->HatType : ::HatType::Default);
  UpdateHair(avatar);
}
