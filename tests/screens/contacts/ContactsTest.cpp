/*
 * Checks contacts from end to end: tapping an ally opens a popup, the popup saves the ally with a
 * portrait into the profile, and the contact list shows the saved rows, removes them or calls a
 * contact over. The fixture builds the HUD and the camera rig in one batch and spawns an ally
 * named Priya. The tests act through the panels' handlers and check that the panels, the profile,
 * the store and the town's allies agree. A derived fixture adds off-screen painting to look at the
 * portrait's pixels.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/Content/TownLayout.h"
#include "Scripts/Data/PlayerProfile.h"
#include "Scripts/GameManger/UIManager.h"
#include "engine/platform/OffscreenCameraPainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "scenes/CameraRigPrefab.h"
#include "scenes/HudPrefab.h"
#include "screens/contacts/AIInteractPanel.h"
#include "screens/contacts/ConTactPanel.h"
#include "screens/contacts/ContactItem.h"
#include "screens/profile/FlagDataCollection.h"
#include "tests/Scripts/AIBot/AllyTown.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The ally town with its HUD, its screens, the camera rig and two flags to draw from.
class ContactsTest : public ally_test::AllyTown {
 protected:
  ContactsTest() {
    {
      // The inner braces end the batch before the first frame, with the hub, the rig and the flags
      // all in place by then.
      engine::World::Batch batch(world());
      hub = HudPrefab::Add(world());
      rig = CameraRigPrefab::Add(world(), TownLayout{});
      // The flags have ids but null sprites, which is enough for tests that look at FlagId alone.
      flags.FlagDictionary = {{"Chile", nullptr}, {"Peru", nullptr}};
      GameManager::Instance()->FlagDataCollection = &flags;
    }
    Frame();
    popup = hub->AIInteractPanel.Get();
    list = hub->ConTactPanel.Get();
    ally = Spawn(AIType::Stay, {3, 0, 3});
    // The label is the ally's name for contacts: it becomes the contact's name, part of the row's
    // name and part of the store key.
    ally->textName->text = "Priya";
    Frame();
  }

  PlayerProfile& Profile() { return *GameManager::Instance()->PlayerProfile; }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const ContactData& contact : Profile().GetContacts()) names.push_back(contact.Name);
    return names;
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    // A destroyed row can remain among the children until the destruction is carried out, so
    // pending rows are left out. Counting them would show old and new rows together after a
    // rebuild.
    for (engine::Transform* row : list->ContactItemParent->children())
      if (!row->gameObject()->IsPendingDestroy()) rows.push_back(row->gameObject()->Name());
    return rows;
  }
  void SaveContacts(int count) {
    for (int i = 0; i < count; ++i) Profile().AddContact("Friend" + std::to_string(i), "Chile");
  }
  void TapAlly() {
    ally->OnClicked();
    Frame();
  }

  FlagDataCollection flags;
  UIManager* hub = nullptr;
  CameraController* rig = nullptr;
  AIInteractPanel* popup = nullptr;
  ConTactPanel* list = nullptr;
  Ally* ally = nullptr;
};

TEST_F(ContactsTest, TappingAnAllyOpensThePopupWithTheHangOutButtonThatFits) {
  TapAlly();
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_FALSE(hub->InGamePanel->IsVisible());
  EXPECT_TRUE(popup->hangOutButton->activeSelf());
  EXPECT_FALSE(popup->stopHangOutButton->activeSelf());
  popup->OnClickHangOut();
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_TRUE(ally->IsHangingOut());
  EXPECT_FALSE(ally->IsInteractingWithPlayer());
  TapAlly();
  EXPECT_FALSE(popup->hangOutButton->activeSelf()) << "an ally hanging out shows only the stop button";
  EXPECT_TRUE(popup->stopHangOutButton->activeSelf());
}

// The portrait is what the camera shows of the ally, square and stored as PNG in Base64.
TEST_F(ContactsTest, AnAddedContactKeepsItsPortraitThroughASaveAndALoad) {
  TapAlly();
  popup->AddContact();
  EXPECT_FALSE(popup->IsVisible());
  EXPECT_FALSE(ally->IsInteractingWithPlayer());
  ASSERT_THAT(Names(), ElementsAre("Priya"));
  const ContactData& added = Profile().GetContacts()[0];
  ASSERT_NE(added.AvatarSprite, nullptr);
  EXPECT_EQ(added.AvatarSprite->texture()->width(), 256);
  EXPECT_EQ(added.AvatarSprite->texture()->height(), 256);
  EXPECT_EQ(added.AvatarSprite->pivot(), engine::Vector2(0.5f, 0.5f));
  EXPECT_THAT(added.FlagId, ::testing::AnyOf("Chile", "Peru"));
  EXPECT_EQ(rig->camera->targetTexture(), nullptr) << "the camera goes back to the screen";
  // The contact and the store must hold the same Base64 text, because the reload below gets its
  // portrait from the store.
  EXPECT_EQ(store.GetString("contacts_Avatar_Priya", ""), added.AvatarBase64);
  EXPECT_THAT(Rows(), ElementsAre("Contact_Priya"));

  PlayerProfile reloaded;
  reloaded.Load();
  ASSERT_EQ(reloaded.GetContacts().size(), 1u);
  const engine::Texture2D& before = *added.AvatarSprite->texture();
  const engine::Texture2D& after = *reloaded.GetContacts()[0].AvatarSprite->texture();
  ASSERT_EQ(after.width(), 256);
  // PNG loses nothing, so the pixels must match exactly. The point 17,201 lies off both diagonals,
  // so a flipped or transposed picture can show there.
  for (const auto& [x, y] : {std::pair{0, 0}, {128, 128}, {255, 255}, {17, 201}})
    EXPECT_EQ(after.GetPixel32(x, y), before.GetPixel32(x, y)) << x << "," << y;
}

// Priya with a body in her shirt's colour, in an engine whose cameras paint through off-screen GL.
class OffscreenPortraitTest : public ContactsTest {
 protected:
  // Red, green and blue are well apart and in falling order, so the shirt can be told by that
  // order after lighting has changed its brightness.
  static constexpr engine::Color kShirt{0.9f, 0.5f, 0.1f, 1.0f};

  OffscreenPortraitTest() {
    engine.System<engine::OffscreenCameraPainter>();
    shirt.SetColor(kShirt);
    engine::GameObject* body = world().CreateObject("Body", ally->transform());
    // A capsule 1.8 high centred at 0.9 reaches from the ally's origin up to 1.8.
    body->transform()->SetLocalPosition({0, 0.9f, 0});
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::make_shared<engine::Mesh>(
        engine::MeshPrimitives::Create(engine::PrimitiveType::Capsule, {0.6f, 1.8f, 0.6f})));
    renderer->SetSharedMaterial(&shirt);
  }

  engine::Material shirt;
};

// The portrait is the close-up the popup shows: the ally in the middle, the sky round it.
TEST_F(OffscreenPortraitTest, ThePortraitShowsTheTappedAllyInTheMiddleAndTheSkyAtTheCorners) {
  TapAlly();
  Frames(60);  // the camera's glide onto the ally
  popup->AddContact();
  // Without off-screen GL the portrait can't be painted, so the test is skipped. The warning is
  // looked for after AddContact, which takes the picture.
  for (const std::string& warning : log.Texts(engine::LogLevel::Warning))
    if (warning.find("no off-screen GL") != std::string::npos) GTEST_SKIP() << warning;
  ASSERT_EQ(Profile().GetContacts().size(), 1u);
  const engine::Texture2D& portrait = *Profile().GetContacts()[0].AvatarSprite->texture();
  EXPECT_EQ(portrait.format(), engine::TextureFormat::RGB24);
  EXPECT_FALSE(portrait.mipmaps());
  for (const auto& [x, y] : {std::pair{128, 128}, {120, 100}, {124, 160}}) {  // the body, not a dot at its centre
    // Light changes how bright the shirt is, so the test asks for the order red, green, blue and
    // for a red above 120, not for exact values.
    const engine::Color32 shirtLit = portrait.GetPixel32(x, y);
    EXPECT_GT(shirtLit.r, shirtLit.g) << x << "," << y;
    EXPECT_GT(shirtLit.g, shirtLit.b) << x << "," << y;
    EXPECT_GT(shirtLit.r, 120) << x << "," << y;
  }
  const engine::Color32 sky = engine::Color32::From(rig->camera->backgroundColor);
  for (const auto& [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) {
    const engine::Color32 corner = portrait.GetPixel32(x, y);
    // Both alphas are set to 255 because the colours alone are compared; the RGB24 picture stores
    // no alpha.
    EXPECT_EQ((engine::Color32{corner.r, corner.g, corner.b, 255}), (engine::Color32{sky.r, sky.g, sky.b, 255}))
        << x << "," << y;
  }
}

TEST_F(ContactsTest, TheContactListTakesTwentyFiveAndRefusesMoreWithAFadingWarning) {
  // The cap is 25: 24 saved contacts leave one place, 25 leave none, and 40 shows that a list
  // already beyond the cap is refused as well.
  const struct {
    const char* name;
    int saved;
    bool added;
  } cases[] = {{"TheTwentyFifthFits", 24, true},
               {"TheTwentySixthIsRefused", 25, false},
               {"AListPastItsCapTakesNoMore", 40, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names returns a copy, so removing contacts does not disturb the loop. Each case starts from
    // an empty list.
    for (const std::string& name : Names()) Profile().RemoveContact(name);
    SaveContacts(c.saved);
    TapAlly();
    popup->AddContact();
    const std::vector<std::string> names = Names();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Priya"), c.added ? 1 : 0);
    EXPECT_EQ(popup->IsVisible(), !c.added) << "a refusal leaves the popup open";
    EXPECT_EQ(popup->warningText->gameObject()->activeSelf(), !c.added);
    if (!c.added) {
      EXPECT_EQ(popup->warningText->text, "Your contact list is full");
      // At 60 frames a second, 130 frames last about 2.17 s, a little longer than the fade.
      Frames(130);
      EXPECT_FALSE(popup->warningText->gameObject()->activeSelf()) << "gone after its 2 s fade";
      EXPECT_EQ(popup->warningText->color, engine::Color(1, 0, 0, 1)) << "ready to show again";
      // After a refusal the popup is still open, so it is closed here before the next case taps
      // the ally again.
      popup->OnClickClose();
    }
  }
}

// The profile keeps the first contact of a name; a second row for it used to appear all the same.
TEST_F(ContactsTest, AnAllyWhoseNameIsSavedAddsNeitherAContactNorARow) {
  // This contact goes straight into the profile without a row, so a row found below would have
  // come from the popup.
  Profile().AddContact("Priya", "Peru");
  TapAlly();
  popup->AddContact();
  EXPECT_THAT(Names(), ElementsAre("Priya"));
  EXPECT_EQ(Profile().GetContacts()[0].FlagId, "Peru");
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(popup->IsVisible());
}

TEST_F(ContactsTest, TheListIsRebuiltFromTheProfileAndARowRemovesItsContact) {
  SaveContacts(2);
  hub->InGamePanel->OnConTactPanel();
  EXPECT_TRUE(list->IsVisible());
  EXPECT_THAT(Rows(), ElementsAre("Contact_Friend0", "Contact_Friend1"));
  hub->InGamePanel->OnConTactPanel();
  Frame();
  EXPECT_THAT(Rows(), ElementsAre("Contact_Friend0", "Contact_Friend1")) << "opening again builds the rows anew";
  // The frame above has cleared away the old rows, so child 0 is Friend0's new row.
  auto* row = list->ContactItemParent->children()[0]->gameObject()->GetComponent<ContactItem>();
  EXPECT_EQ(row->RemoveButton->gameObject()->Name(), "ContactRemove_Friend0");
  row->RemoveButton->onClick.Invoke();
  Frame();
  EXPECT_THAT(Names(), ElementsAre("Friend1"));
  EXPECT_FALSE(store.HasKey("contacts_FlagId_Friend0"));
  EXPECT_THAT(Rows(), ElementsAre("Contact_Friend1"));
}

TEST_F(ContactsTest, ACalledContactNotInTownIsSpawnedBesideThePlayerIntoTheGroup) {
  Profile().AddContact("Omar", "Chile");
  hub->InGamePanel->OnConTactPanel();
  auto* row = list->ContactItemParent->children()[0]->gameObject()->GetComponent<ContactItem>();
  row->HangOutAlly();
  Ally* omar = ContactItem::FindAllyByName("Omar");
  ASSERT_NE(omar, nullptr);
  EXPECT_TRUE(omar->IsContactAlly());
  EXPECT_TRUE(omar->IsHangingOut());
  // The contact appears at most 2 units from the player; the extra 0.01 allows for rounding.
  EXPECT_LE(engine::Vector3::Distance(omar->transform()->position(), player->transform()->position()), 2.01f);
  EXPECT_FALSE(list->IsVisible());
  EXPECT_FALSE(player->isCannotMove);
  // The count is taken after the first call, so a second Omar would raise it.
  const std::size_t allies = map->activeAllies.size();
  hub->InGamePanel->OnConTactPanel();
  list->ContactItemParent->children()[0]->gameObject()->GetComponent<ContactItem>()->HangOutAlly();
  EXPECT_EQ(map->activeAllies.size(), allies) << "called again, it is found by its label";
}

// With the group full the list stays open; the HUD used to come back under it, with the player free to walk.
TEST_F(ContactsTest, AFullGroupCallsNobodyOverAndTheHudStaysHidden) {
  // Three allies at x -3, -4 and -5 fill the group before Omar is called.
  for (int i = 0; i < 3; ++i) game->AddHangingOutAlly(Spawn(AIType::Stay, {-3.0f - i, 0, -3}));
  Profile().AddContact("Omar", "Chile");
  hub->InGamePanel->OnConTactPanel();
  list->ContactItemParent->children()[0]->gameObject()->GetComponent<ContactItem>()->HangOutAlly();
  Ally* omar = ContactItem::FindAllyByName("Omar");
  ASSERT_NE(omar, nullptr) << "the contact is spawned and stays";
  EXPECT_FALSE(omar->IsHangingOut());
  EXPECT_TRUE(list->IsVisible());
  EXPECT_TRUE(player->isCannotMove);
  EXPECT_FALSE(hub->InGamePanel->Left->activeSelf());
}

TEST_F(ContactsTest, ACallWithNoWalkableGroundBesideThePlayerSpawnsNobody) {
  // The player is put where there is no walkable ground, so no place can be found for Omar beside
  // them.
  player->transform()->SetPosition({500, 0, 500});
  Profile().AddContact("Omar", "Chile");
  hub->InGamePanel->OnConTactPanel();
  list->ContactItemParent->children()[0]->gameObject()->GetComponent<ContactItem>()->HangOutAlly();
  EXPECT_EQ(ContactItem::FindAllyByName("Omar"), nullptr);
  EXPECT_THAT(log.Texts(engine::LogLevel::Warning).back(), HasSubstr("no walkable ground beside the player"));
}

}  // namespace
