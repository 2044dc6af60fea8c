#pragma once

#include <string>

#include "Scripts/AIBot/AllyGun.h"
#include "Scripts/Data/Tables/RawChatDataData.h"
#include "Scripts/Player/PlayerAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "tests/Scripts/AIBot/AllyTown.h"

namespace ally_test {

// The ally town with one chat line and a dressed player: allies taken from here carry an
// animator, a chat bubble and a body others can see, as the town's templates do.
class AllyActionTown : public AllyTown {
 protected:
  AllyActionTown() {
    chats.rawChatDatas.push_back({1, "Nice day!"});
    GameManager::Instance()->RawChatData = &chats;
    player->playerAnimator = player->gameObject()->AddComponent<PlayerAnimator>();
  }

  // An ally out of the pool with what the actions work on; standing allies bring no companions.
  Ally* Dressed(AIType type, engine::Vector3 at) {
    Ally* ally = Spawn(type, at);
    engine::GameObject* body = ally->gameObject();
    if (!ally->Animator) {
      ally->Animator = body->AddComponent<PlayerAnimator>();
      ally->Animator->animator = body->AddComponent<engine::Animator>();
      body->AddComponent<engine::CapsuleCollider>();
      engine::GameObject* bubble = world().CreateObject("ChatBubble", body->transform());
      ally->chatBubble = bubble;
      ally->textBoxChat = bubble->AddComponent<engine::Text>();
      bubble->SetActive(false);
    }
    ally->maxCompanions = 0;
    return ally;
  }

  bool Stopped(const Ally& ally) const { return ally.navAgent->isStopped(); }
  bool Chatting(const Ally& ally) const { return ally.chatBubble->activeSelf(); }

  RawChatDataData chats;
};

}  // namespace ally_test
