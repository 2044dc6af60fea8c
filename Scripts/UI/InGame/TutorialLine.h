#pragma once

#include "Scripts/UI/InGame/OfferMaterial.h"
#include "engine/object/Transform.h"

// The scrolling line from the player to where a tutorial sends them.
class TutorialLine : public OfferMaterial {
  ENGINE_BEHAVIOUR(TutorialLine, "TutorialLine")

 public:
  engine::Handle<engine::Transform> player;
  engine::Handle<engine::Transform> destination;

  void Update() override;
};
