#pragma once

#include <vector>

#include "Scripts/Data/Enums/AvatarType.h"
#include "Scripts/Data/Enums/BaloType.h"
#include "Scripts/Data/Enums/FaceType.h"
#include "Scripts/Data/Enums/HatType.h"
#include "Scripts/Data/Enums/PantsType.h"
#include "Scripts/Data/Enums/ShirtType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"

class PlayerProfile;

// Dresses the avatar from the player profile: shirt and pants are materials of
// the body mesh, the hair follows the body, and the hat, backpacks and face
// accessories are child objects switched on and off. Rebuilt on every SetInfo;
// the shops, the avatar choice and the map pick-ups call it again.
class PlayerOutFit : public engine::Behaviour {
  ENGINE_BEHAVIOUR(PlayerOutFit, "PlayerOutFit")

 public:
  using Objects = std::vector<engine::Handle<engine::GameObject>>;

  engine::Handle<engine::SkinnedMeshRenderer> skinMesh;
  // Indexed by HatType, BaloType and FaceType value; an entry may be missing.
  Objects Hats;
  Objects balos;
  Objects Faces;
  engine::Handle<engine::Material> maleDefaultShirtMaterial;
  engine::Handle<engine::Material> maleDefaultPantsMaterial;
  engine::Handle<engine::Material> femaleDefaultShirtMaterial;
  engine::Handle<engine::Material> femaleDefaultPantsMaterial;
  // The base hair of each body.
  engine::Handle<engine::GameObject> maleHair;
  engine::Handle<engine::GameObject> femaleHair;

  // Everything the profile says the avatar wears; saves the profile (through ActiveHat).
  void SetInfo();
  void ChangeBody(::ShirtType shirt, ::PantsType pants, ::AvatarType avatar);
  void UpdateHair(::AvatarType avatar);
  // Several backpacks and faces can show at once; Default shows nothing.
  void ChangeBalo(::BaloType balo);
  void DisableBalo(::BaloType balo);
  void ClearAllBalos();
  void ChangeFace(::FaceType face);
  void ClearAllFaces();
  // Shows one hat and stores it in the profile; a hat without its object falls
  // back to HairSmoke on a male body and Default on a female one.
  void ActiveHat(::HatType hat);
  // The body's default shirt and pants with the stored hat, for previewing a body.
  void SetDefaultOutfit(::AvatarType avatar);

 private:
  static PlayerProfile* Profile();
  engine::Material* DefaultShirt(::AvatarType avatar) const;
  engine::Material* DefaultPants(::AvatarType avatar) const;
  engine::Material* ShirtFor(::ShirtType shirt, ::AvatarType avatar) const;
  engine::Material* PantsFor(::PantsType pants, ::AvatarType avatar) const;
};
