/*
 * Starts the whole game as a player would, from the loading scene into the town, and checks that
 * the scenes come out completely wired. The fixture sets up a fresh store and registers the
 * scenes; most tests then call ReachTheTown and walk from GameManager, GameController or UIManager
 * to the object they are about. They check handles, list sizes against the content tables or
 * enums, which screens start shut, and a few reactions to input and events. Many end by requiring
 * a log without warnings or errors, so a manager that reports a missing reference fails them as
 * well.
 */
#include <algorithm>
#include <string>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Car/UICarMove.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"
#include "Scripts/Jobs/Driver/DriverMissionManager.h"
#include "Scripts/Jobs/Driver/MissionTrigger.h"
#include "Scripts/Player/Player.h"
#include "Scripts/UI/InGame/ParticleImageController.h"
#include "Scripts/UI/Loading/Loading.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "core/Runtime/FastPool/FastPoolManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/input/Screen.h"
#include "engine/log/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshHit.h"
#include "engine/object/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/services/AdMediation.h"
#include "engine/store/MemorySettingsStore.h"
#include "engine/ui/Canvas.h"
#include "jobs/board/JobPanel.h"
#include "jobs/board/LeftBar.h"
#include "jobs/completion/JobCompletePanel.h"
#include "scenes/ContentAsset.h"
#include "scenes/JobBoardPrefab.h"
#include "scenes/PoolPrefabs.h"
#include "scenes/SceneCatalog.h"
#include "scenes/ShopPrefabs.h"
#include "screens/contacts/AIInteractPanel.h"
#include "screens/contacts/ConTactPanel.h"
#include "screens/contacts/ContactItem.h"
#include "screens/leaderboard/LeaderBoardPanel.h"
#include "screens/network/NetworkErrorPanel.h"
#include "screens/profile/ProfilePanel.h"
#include "services/analytics/TrackingManager.h"
#include "services/rating/AppReviewManager.h"
#include "services/rating/NotificationManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"
#include "support/EngineFixture.h"
#include "support/TownStart.h"
#include "town/clock/Weather.h"
#include "town/house/ButtonBuildHome.h"
#include "town/house/DoorAutoOpen.h"
#include "town/house/HomeItem.h"
#include "town/house/HouseManager.h"
#include "town/house/HousePanel.h"

namespace {

using engine::LogLevel;

// The game's two scenes, from the loading scene to the town, on a fresh store, with an advert key.
class GameStartScenesTest : public enginetest::EngineTest {
 protected:
  GameStartScenesTest() {
    engine.System<engine::AdMediation>().SetSdkKey("start-test-key");
    // The key, the store and the scene catalogue come before the loading scene, because its
    // managers start with it and read their settings then.
    engine::SettingsStore::SetCurrent(&store);
    SceneCatalog::RegisterAll(engine);
    engine.LoadSceneNow(SceneCatalog::kLoadingScene);
  }
  ~GameStartScenesTest() override {
    // Switches the log back on, so that a run which turned it off does not silence the tests that
    // follow.
    engine::Log::SetEnabled(true);
    // The store belongs to this fixture, so the global setting must not keep pointing at it.
    engine::SettingsStore::SetCurrent(nullptr);
  }

  void ReachTheTown() {
    // The helper steps the game through this fixture's own Frame, so time and log are handled as
    // in the rest of the test.
    enginetest::ReachTheTown(engine, [this] { Frame(); });
  }

  engine::MemorySettingsStore store;
};

TEST_F(GameStartScenesTest, TheLoadingSceneStartsItsManagersAndLoadsTheTown) {
  EXPECT_NE(ZorvGame::Tracking::TrackingManager::Instance(), nullptr);
  EXPECT_NE(ZorvGame::Core::Runtime::TickManager::TickManager::Instance(), nullptr);
  EXPECT_EQ(ZorvGame::Tracking::TrackingManager::Trackers().size(), 1u);
  ReachTheTown();
  EXPECT_EQ(engine.scenes().activeSceneIndex(), SceneCatalog::kTownScene);
  // Asked for again after the scene change: these managers come from the loading scene and have to
  // be there in the town too.
  EXPECT_NE(ZorvGame::Tracking::TrackingManager::Instance(), nullptr);
  EXPECT_NE(ZorvGame::Core::Runtime::TickManager::TickManager::Instance(), nullptr);
  EXPECT_NE(GameController::Instance(), nullptr);
  EXPECT_NE(SoundManager::Instance(), nullptr);
  EXPECT_NE(ZorvGame::Core::Runtime::Pool::FastPoolManager::Instance(), nullptr);
  // The text after the check is evaluated only when the check fails, so front is not called on an
  // empty log. It prints the first line logged, which need not be the warning itself.
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Lines().front().text;
}

TEST_F(GameStartScenesTest, TheGameManagerHasEveryTableCatalogueAndItsProfile) {
  ReachTheTown();
  GameManager* game = GameManager::Instance();
  ASSERT_NE(game, nullptr);
  // The handles are joined into groups, so a failure names the group and not the member that is
  // missing.
  EXPECT_TRUE(game->RawRifleData && game->RawAnimationData && game->RawPetData && game->RawCarData);
  EXPECT_TRUE(game->PlayerDataConfig && game->spriteCollection && game->PetScaleData);
  EXPECT_TRUE(game->RawBaloData && game->RawHatData && game->RawShirtData && game->RawPantData && game->RawFaceData);
  EXPECT_TRUE(game->RawChatData && game->MaterialCollection && game->VibrationData);
  EXPECT_TRUE(game->RawRewardInterData && game->RawRewardRemoveData && game->Pool);
  EXPECT_TRUE(game->RawPoliceMissonData && game->RawDriverMissonData && game->RawCashierMissonData &&
              game->RawDancerMissonData && game->RawTrackMusicData && game->RawDancerInfoData);
  EXPECT_TRUE(game->JobDatabase && game->FlagDataCollection && game->rawNameAI && game->PlayerProfile);
  EXPECT_TRUE(game->rawChestRewardData && game->rawTrashRewardData && game->rawJobCashierData &&
              game->rawChainQuestData && game->rawHouseData && game->rawHouseUnlockData);
  // A table can be present and still have no rows, so these two are also checked for content.
  EXPECT_FALSE(game->rawNameAI->nameAiCollections.empty());
  EXPECT_FALSE(game->FlagDataCollection->FlagDictionary.empty());
}

TEST_F(GameStartScenesTest, TheTownStandsOnItsLayoutAndWalksOnItsBakedMesh) {
  ReachTheTown();
  const TownLayout& town = ContentAsset::Of(engine.resources()).tables->town;
  // Without a baked mesh the sampling below would say nothing about the layout, so the test stops
  // here if it is empty.
  ASSERT_FALSE(town.bakedNavMesh.empty());
  // The names come from the layout, so renaming a marker in the content needs no change here as
  // long as the scene follows it.
  for (const std::string& name : {town.playerSpawn, town.ground, town.cashierShop.stand})
    EXPECT_NE(engine.world().Find(name), nullptr) << name;
  engine::NavMeshHit hit;
  // The spawn must lie within half a unit of the walkable mesh, or the avatar would start where
  // nothing can walk.
  EXPECT_TRUE(engine::NavMesh::SamplePosition(town.FindMarker(town.playerSpawn)->position, hit, 0.5f));
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, TheMainCameraShowsThePlayersSpawnInTheMiddleOfTheScreen) {
  ReachTheTown();
  const TownLayout& town = ContentAsset::Of(engine.resources()).tables->town;
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  const engine::Vector3 seen = camera->WorldToScreenPoint(town.FindMarker(town.playerSpawn)->position);
  const engine::Screen& screen = engine::Screen::Current();
  const engine::Vector2 size{static_cast<float>(screen.width()), static_cast<float>(screen.height())};
  // Depth is checked as well, because a point behind the camera can also project to the middle of
  // the screen.
  EXPECT_GT(seen.z, 0.0f) << "in front of the camera";
  // A tenth of the width is allowed to either side: on a screen 1000 pixels wide the spawn must
  // appear between 400 and 600.
  EXPECT_NEAR(seen.x, size.x / 2, size.x / 10);
  EXPECT_GT(seen.y, 0.0f);
  // Vertically the spawn must fall between zero and half the height, so the middle named by the
  // test is meant across the screen only.
  EXPECT_LT(seen.y, size.y / 2);
}

TEST_F(GameStartScenesTest, TheCameraRigIsWiredAndFollowsTheAvatarOnceItIsSetUp) {
  ReachTheTown();
  const CameraController* rig = CameraController::Instance();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->camera.Get(), engine::Camera::main());
  // Stops the test if the collider is missing, since the next checks follow that handle.
  ASSERT_TRUE(rig->cameraCollider && rig->po);
  EXPECT_EQ(rig->cameraCollider->cam.Get(), rig->camera->transform());
  EXPECT_FALSE(rig->cameraCollider->IsCarMode());
  const UIManager* hub = UIManager::Instance();
  ASSERT_TRUE(hub && hub->TouchField);
  EXPECT_EQ(hub->TouchField->transform()->GetSiblingIndex(), 0) << "under every stick and button of the HUD";
  Frames(12);  // past the avatar's set-up
  const Player* avatar = GameController::Instance()->player.Get();
  ASSERT_TRUE(avatar && avatar->pointLookAt);
  // The rig follows the avatar's look-at point and not its root. The link is made when the avatar
  // is set up, which is why frames are run first.
  EXPECT_EQ(rig->target.Get(), avatar->pointLookAt.Get());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Lines().front().text;
}

TEST_F(GameStartScenesTest, TheHudHasItsClockAndTheTownItsWeather) {
  ReachTheTown();
  ASSERT_NE(UIManager::Instance(), nullptr);
  const TimerPanel* clock = UIManager::Instance()->TimerPanel.Get();
  ASSERT_NE(clock, nullptr);
  EXPECT_TRUE(clock->skyboxDay && clock->skyboxAfternoon && clock->skyboxNight);
  EXPECT_TRUE(clock->timeText && clock->icon && clock->sun && clock->rain && clock->snow);
  // A new game's clock stands at nine in the morning, so the day skybox must be the one in use.
  EXPECT_EQ(clock->timeText->text, "09:00");
  EXPECT_EQ(engine::RenderSettings::skybox(), clock->skyboxDay.Get());
  EXPECT_NE(clock->icon->sprite.Get(), nullptr);
  const Weather* weather = GameController::Instance()->weather.Get();
  ASSERT_NE(weather, nullptr);
  ASSERT_TRUE(weather->rain && weather->snow);
  // Both effects exist from the start but are switched off, so the town opens in dry weather.
  EXPECT_FALSE(weather->rain->activeSelf() || weather->snow->activeSelf());
}

TEST_F(GameStartScenesTest, TheAvatarStandsWiredAtTheSpawnAndTheGameControllerSetsItUp) {
  ReachTheTown();
  const TownLayout& town = ContentAsset::Of(engine.resources()).tables->town;
  engine::GameObject* avatar = engine.world().Find("Player");
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->tag(), "Player");
  EXPECT_EQ(avatar->layer(), town.LayerIndex("Player"));
  // Compared with a small tolerance, because positions that pass through transforms may differ in
  // their last digits.
  EXPECT_LT(engine::Vector3::Distance(avatar->transform()->position(), town.FindMarker(town.playerSpawn)->position),
            1e-3f);
  const Player* player = avatar->GetComponent<Player>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(GameController::Instance()->player.Get(), player);
  EXPECT_TRUE(player->rb && player->collider && player->pointLookAt && player->playerAnimator &&
              player->playerAnimator->animator && player->playerMove && player->PlayerHealth && player->PlayerGun &&
              player->playerCar && player->effRespawn && player->CarSpawnPos && player->CurrentJobImage);
  EXPECT_TRUE(player->missText && player->badText && player->goodText && player->perfectText);
  EXPECT_EQ(player->posRandomForPetMove.size(), 6u);
  const PlayerMove& move = *player->playerMove;
  EXPECT_TRUE(move.player && move.boxForward && move.sfxRun && move.sfxClimb && move.effectMove && move.shadowFake);
  EXPECT_TRUE(move.joystick && move.inGamePanel && move.player_trans && move.came_trans);
  // Turns a layer's index into its mask bit: index 3 becomes 8. Looking the index up by name keeps
  // the test right when the layout renumbers its layers.
  const auto bit = [&town](const char* name) { return 1 << town.LayerIndex(name); };
  // The ground mask includes buildings and stairs as well, so the avatar can stand on roofs and
  // steps.
  EXPECT_EQ(move.groundLayer.value, bit("Ground") | bit("Building") | bit("Stair"));
  // Masks are compared for equality, so an extra layer fails the test just as a missing one does.
  EXPECT_EQ(move.forwardLayer.value, bit("Building") | bit("Car"));
  EXPECT_EQ(move.ladderLayer.value, bit("Ladder"));
  EXPECT_EQ(move.stairLayer.value, bit("Stair"));
  EXPECT_EQ(move.playerConfig, nullptr) << "set up a tenth of a second after the start";
  Frames(10);
  EXPECT_NE(move.playerConfig, nullptr);
  // Current health equals the full value after set-up, so the avatar does not begin wounded or
  // dead.
  EXPECT_EQ(player->PlayerHealth->healthCur, player->PlayerHealth->health);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, EveryManagerIsAlsoATemplateUnderItsName) {
  // The town is not needed, as the templates are there once the loading scene is. The names are
  // lookup keys and must match letter for letter, including the spelling AdManger.
  for (const char* name : {"TrackingManager", "UpdateManager", "AdManger", "GameManager", "SoundManager",
                           "GameController", "RemoteConfigManager"})
    EXPECT_NE(engine.resources().LoadTemplate(name), nullptr) << name;
}

TEST_F(GameStartScenesTest, TheTownsPoolsHandOutEveryKindOfItsCatalogue) {
  ReachTheTown();
  ObjectPool* pool = GameManager::Instance()->Pool.Get();
  ASSERT_NE(pool, nullptr);
  const engine::Vector3 at{1, 0, 1};
  EXPECT_NE(pool->InstantiateBot(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateBotDriver(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateBotDancer(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateEffectPickUP(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateDownArrow(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateTrash(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateChest(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateThief(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateWater(at, {}), nullptr);
  EXPECT_NE(pool->InstantiateSnow(at, {}), nullptr);
  EXPECT_NE(pool->InstantiatePet(PetType::WickedEmpyreanDragon, at), nullptr);
  EXPECT_NE(pool->InstantiateAlly(AIType::Stay, at), nullptr);
  // Takes the last gun kind, which assumes that the values run from zero without gaps: with five
  // kinds the last has the value 4. A pool filled one kind short would fail here.
  EXPECT_NE(pool->InstantiateGunReward(static_cast<GunType>(EnumTraits<GunType>::Count() - 1), at), nullptr);
  EXPECT_NE(pool->InstantiateBalo(at), nullptr);
  EXPECT_NE(pool->InstantiateFace(at), nullptr);
  Car* car = pool->InstantiateCar(Cars::Car14, at, {});
  ASSERT_NE(car, nullptr);
  // Not being null is not enough for a car: the pool must hand out the kind that was asked for.
  EXPECT_EQ(car->carType, Cars::Car14);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, TheJobBoardHasARowPerJobWithEveryWidgetAndTheSideBarOpensIt) {
  ReachTheTown();
  ASSERT_NE(GameController::Instance(), nullptr);
  const JobManager* jobs = GameController::Instance()->jobManager.Get();
  ASSERT_NE(jobs, nullptr);
  ASSERT_NE(GameController::Instance()->player.Get(), nullptr);
  EXPECT_NE(jobs->playerLine.Get(), nullptr);
  // Both handles must lead to the same arrow. Two separate arrows would pass the null checks,
  // while the job manager steered one that the player does not show.
  EXPECT_EQ(jobs->playerLine.Get(), GameController::Instance()->player->scrollArrow.Get());
  auto* side = engine.world().FindFirst<LeftBar>();
  ASSERT_NE(side, nullptr);
  EXPECT_NE(side->notify.Get(), nullptr);
  const JobPanel* board = side->jobPanel.Get();
  ASSERT_NE(board, nullptr);
  // The sizes have to agree before the loop, which uses one index for both lists.
  ASSERT_EQ(board->jobItems.size(), std::size(JobBoardPrefab::kRows));
  for (std::size_t i = 0; i < board->jobItems.size(); ++i) {
    const JobItem* row = board->jobItems[i].Get();
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(EnumName(row->jobType));
    // The order matters too: the board shows its rows in the order of the prefab's list.
    EXPECT_EQ(row->jobType, JobBoardPrefab::kRows[i]);
    EXPECT_EQ(row->gameObject()->Name(), "JobItem_" + EnumName(row->jobType));
    EXPECT_TRUE(row->jobNameText && row->levelText && row->FillExp && row->jobIcon && row->border);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, TheJobCompletionScreenIsWiredShutAndAmongTheOtherScreens) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_NE(hub, nullptr);
  const JobCompletePanel* screen = hub->JobCompletePanel.Get();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->currentLevelText && screen->NextLevelText && screen->currentMissonSalaryText &&
              screen->currentJobTitleText && screen->fillExp && screen->currentJobIcon && screen->playerProfile);
  EXPECT_FALSE(screen->IsVisible());
  EXPECT_FALSE(screen->UiElement()->disableWhenHidden) << "it must hear the next completion while shut";
  // The screen has to be in the list of other screens and absent from the popups; finding the end
  // of a list means that it is not in it.
  EXPECT_NE(std::find(hub->otherScreens.begin(), hub->otherScreens.end(), screen), hub->otherScreens.end());
  EXPECT_EQ(std::find(hub->popupScreens.begin(), hub->popupScreens.end(), screen), hub->popupScreens.end());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, TheNoInternetScreenIsWiredShutOnItsOwnCanvasOverTheHud) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_NE(hub, nullptr);
  const NetworkErrorPanel* screen = hub->NetworkErrorPanel.Get();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->IsVisible());
  const engine::Canvas* canvas = screen->UiElement()->canvas();
  ASSERT_NE(canvas, nullptr);
  // The canvas with the higher order is drawn on top, so the message covers the HUD whatever their
  // places in the hierarchy are.
  EXPECT_GT(canvas->sortingOrder, hub->InGamePanel->UiElement()->canvas()->sortingOrder);
  EXPECT_NE(std::find(hub->otherScreens.begin(), hub->otherScreens.end(), screen), hub->otherScreens.end());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, TheLoadingScreenWaitsForTheRemoteSettingsBuiltFromTheContent) {
  // Looked up before the town is reached, because the loading screen belongs to the scene that is
  // then replaced.
  const auto* loading = engine.world().FindFirst<Loading>();
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->slider && loading->loadingTxt);
  EXPECT_FALSE(loading->loadings.empty());
  EXPECT_EQ(loading->nextSceneIndex, SceneCatalog::kTownScene);
  const auto* settings = ZorvGame::RemoteConfig::RemoteConfigManager::Instance();
  ASSERT_NE(settings, nullptr);
  // Compares addresses: the remote settings must work on the content's own table, so that fetched
  // values reach whoever reads the content.
  EXPECT_EQ(settings->remoteConfigData, &ContentAsset::Of(engine.resources()).tables->remoteConfig);
  ReachTheTown();
  // The pointer was taken in the loading scene and is still used here, so this also relies on the
  // manager outliving that scene.
  EXPECT_TRUE(settings->isFetchSuccess);
  EXPECT_FALSE(settings->remoteConfigData->RemoteConfigDict.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Lines().front().text;
}

TEST_F(GameStartScenesTest, TheAvatarChoiceAndTheSettingsAreWiredToTheHub) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_TRUE(hub->SelectAvaPanel && hub->SettingPanel);
  const SelectAvaPanel& choice = *hub->SelectAvaPanel;
  ASSERT_TRUE(choice.maleItem && choice.femaleItem);
  EXPECT_TRUE(choice.maleItem->imageSelect && choice.femaleItem->imageSelect);
  EXPECT_EQ(choice.femaleItem->avatarType, AvatarType::Female);
  EXPECT_TRUE(choice.IsVisible()) << "a new player is asked";
  const SettingPanel& settings = *hub->SettingPanel;
  EXPECT_TRUE(settings.i_sound && settings.i_music && settings.i_vibra);
  for (const SettingPanel::Sprites* sprites :
       {&settings._spritesSounds, &settings._spritesMusic, &settings._spritesVibra}) {
    // The size is asserted first because both entries are read next. They must also differ, or the
    // two states of a setting would look the same to the player.
    ASSERT_EQ(sprites->size(), 2u);
    EXPECT_TRUE((*sprites)[0] && (*sprites)[1] && (*sprites)[0].Get() != (*sprites)[1].Get());
  }
  EXPECT_FALSE(settings.IsVisible());
  EXPECT_NE(std::find(hub->otherScreens.begin(), hub->otherScreens.end(),
                      engine::Handle<ZorvGame::UI::BaseUI>(hub->SettingPanel.Get())),
            hub->otherScreens.end());
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0) << log.Lines().front().text;
}

// What a job's manager, made after the town's managers, sees when it hears a switch.
class LaterJobListener : public engine::Behaviour {
  ENGINE_BEHAVIOUR(LaterJobListener, "Tests.LaterJobListener")

 public:
  JobType seenCurrentJob = JobType::None;
  void OnEnable() override {
    ZorvGame::Core::Runtime::EventManager::EventManager::Instance().AddListener(this, &LaterJobListener::OnJob);
  }
  // Records the job manager's state at the moment the event arrives. It shows the new job only if
  // the job manager has handled the same event before this listener.
  void OnJob(const JobEvent& /*e*/) { seenCurrentJob = GameController::Instance()->jobManager->currentJob; }
};

TEST_F(GameStartScenesTest, TheDanceJobIsWiredToItsStagesItsScreenAndTheBoard) {
  ReachTheTown();
  const GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  const DancerMissionManager* dance = controller->dancerMissionManager.Get();
  ASSERT_NE(dance, nullptr);
  EXPECT_TRUE(dance->missions && dance->songs && dance->charts && dance->pool && dance->jobManager);
  ASSERT_NE(dance->dancePanel.Get(), nullptr);
  EXPECT_EQ(dance->dancePanel.Get(), UIManager::Instance()->JobDancePanel.Get());
  // Checked in both directions: the manager drives the panel and the panel reports back, so a link
  // missing on one side would break the job halfway through.
  EXPECT_EQ(dance->dancePanel->manager.Get(), dance);
  EXPECT_NE(UIManager::Hud()->TakeJobBtn.Get(), nullptr);
  const DancerMissionController* stages = dance->dancerController.Get();
  // The mission manager and the game controller must share one stage controller, or a stage chosen
  // by one would be unknown to the other.
  ASSERT_EQ(stages, controller->dancerMissionController.Get());
  for (const auto& entry : EnumTraits<DanceStage>::Entries()) {
    SCOPED_TRACE(entry.name);
    const engine::GameObject* pad = stages->StageMarker(entry.value);
    ASSERT_NE(pad, nullptr);
    EXPECT_FALSE(pad->activeSelf());  // shown only while it is the target
    // Every stage must offer at least nine spawn points; a stage with fewer fails under its own
    // name.
    EXPECT_GE(stages->SpawnPoints(entry.value).size(), 9u);
  }
  for (const JobDancePanel::Lane& lane : dance->dancePanel->lanes)
    EXPECT_TRUE(lane.perfectZone && lane.goodZone && lane.badZone && lane.spawn && lane.bright && lane.vfx);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, TheJobManagerHearsASwitchBeforeTheManagersMadeAfterIt) {
  ReachTheTown();
  // Created after the town, so its subscription comes after the job manager's.
  auto* later = engine.world().CreateObject("LaterJobManager")->AddComponent<LaterJobListener>();
  ZorvGame::Core::Runtime::EventManager::EventManager::Instance().Raise(JobEvent{JobType::Police});
  EXPECT_EQ(later->seenCurrentJob, JobType::Police);
}

// Every row of the house table has one pad and one model; the house list has
// a row per house with every widget; the doors and the manager are wired.
TEST_F(GameStartScenesTest, EveryHousePieceHasItsPadAndModelAndTheHouseListIsWired) {
  ReachTheTown();
  const GameManager* game = GameManager::Instance();
  ASSERT_NE(game, nullptr);
  std::size_t pads = 0;
  std::size_t models = 0;
  for (const engine::GameObject* root : engine.world().Roots()) {  // most pads hide once set up
    // The comparison counts as 0 or 1, so this adds up the roots that carry a house model. Pads
    // and models are separate roots and are counted independently.
    models += root->GetComponent<HomeItem>() != nullptr;
    const ButtonBuildHome* pad = root->GetComponent<ButtonBuildHome>();
    if (!pad) continue;
    ++pads;
    SCOPED_TRACE(root->Name());
    EXPECT_TRUE(pad->red && pad->green && pad->tPrice);
  }
  // The totals must equal the number of table rows: a row without its pad lowers the count and a
  // doubled pad raises it.
  EXPECT_EQ(pads, game->rawHouseData->rawHouses.size());
  EXPECT_EQ(models, game->rawHouseData->rawHouses.size());
  for (const DoorAutoOpen* door : engine.world().FindAll<DoorAutoOpen>()) {
    SCOPED_TRACE(door->gameObject()->Name());
    // The size is asserted because the next check reads the first entry.
    ASSERT_EQ(door->rotate.size(), 1u);
    EXPECT_TRUE(door->rotate[0]);
  }
  EXPECT_EQ(engine.world().FindAll<DoorAutoOpen>().size(), 3u);
  const HouseManager* houses = engine.world().FindFirst<HouseManager>();
  ASSERT_NE(houses, nullptr);
  EXPECT_TRUE(houses->ceiling && houses->pointHouse1 && houses->pointHouse2 && houses->house1);
  const HousePanel* list = UIManager::Instance()->housePanel.Get();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->items.size(), 2u);
  for (const auto& handle : list->items) {
    const ItemHouse* row = handle.Get();
    ASSERT_NE(row, nullptr);
    SCOPED_TRACE(EnumName(row->type));
    EXPECT_TRUE(row->bGo && row->bBuy && row->txtAds && row->Name && row->locked && row->txtPercent && row->icon);
    // Every row must point at the one manager in the scene, as a purchase made from the list has
    // to open the same house that the pads belong to.
    EXPECT_EQ(row->houseManager.Get(), houses);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

}  // namespace

TEST_F(GameStartScenesTest, TheHudHasEveryWidgetWiredAndCountersFromTheProfile) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_NE(hub, nullptr);
  const InGamePanel* hud = hub->InGamePanel.Get();
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(hub->JoyStick && hub->cashEffect && hub->gemEffect && hub->cupEffect);
  EXPECT_TRUE(hud->ShootBtn && hud->BtnStopDance && hud->CrossHair && hud->GunTut);
  EXPECT_TRUE(hud->Left && hud->Right && hud->Bottom && hud->cup && hud->CarBtn);
  EXPECT_TRUE(hud->GoldText && hud->GemText && hud->MissionHolder);
  EXPECT_TRUE(hud->TextMissionCount && hud->TextMissionTime && hud->TextMissionSalary && hud->ImgMissionJobIcon);
  EXPECT_TRUE(hud->gunImage && hud->avatarImage && hud->cupPanel && hud->cupPanel->txGold && hud->tName &&
              hud->iconFlag);
  const ParticleImageController* bursts = ParticleImageController::Instance();
  ASSERT_NE(bursts, nullptr);
  EXPECT_TRUE(bursts->cashEffect && bursts->gemEffect && bursts->cupEffect);
  // The store is fresh, so the counter shows no gold and the name is the default given to a new
  // player.
  EXPECT_EQ(hud->GoldText->text, "0");
  EXPECT_EQ(hud->tName->text, "Player #1000");
  EXPECT_NE(hud->avatarImage->sprite.Get(), nullptr);
  // No job has been taken yet, so the mission display must stay hidden.
  EXPECT_FALSE(hud->MissionHolder->activeSelf());
}

TEST_F(GameStartScenesTest, ACupGainBurstsAndCountsTheRankLabelToTheStoredRank) {
  ReachTheTown();
  PlayerProfile& profile = *GameManager::Instance()->PlayerProfile;
  const UIManager* hub = UIManager::Instance();
  const engine::Text& rank = *hub->InGamePanel->cupPanel->txGold;
  EXPECT_EQ(rank.text, "#0");
  // The rank is stored before the cup is added, since the cup gain starts the count and takes the
  // stored rank as its goal. In the other order the label would head for the old rank.
  profile.SetRank(7);
  profile.SetCup(1);
  EXPECT_TRUE(hub->cupEffect->isPlaying());
  // A hundred frames of 0.02 seconds are two seconds, enough for the burst and the counting to end
  // at 7.
  Frames(100, 0.02);
  EXPECT_EQ(rank.text, "#7");
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Lines().back().text;
}

namespace {
TEST_F(GameStartScenesTest, TheTaxiJobAndTheCarsAreWired) {
  ReachTheTown();
  GameController* controller = GameController::Instance();
  ASSERT_NE(controller, nullptr);
  const DriverMissionManager* taxi = controller->driverMissonManager.Get();
  ASSERT_NE(taxi, nullptr);
  ASSERT_NE(taxi->driverController.Get(), nullptr);
  const std::vector<RoutePair>& pairs = taxi->driverController->RoutePairs;
  ASSERT_EQ(pairs.size(), 6u);
  for (const RoutePair& pair : pairs) {
    SCOPED_TRACE(pair.routeId);
    ASSERT_TRUE(pair.pickupPoint && pair.destinationPoint);
    // The two ends of a route are told apart by their trigger type alone, so a swapped pair would
    // pass the null checks and fail here.
    EXPECT_EQ(pair.pickupPoint->GetComponent<MissionTrigger>()->triggerType, MissionTriggerType::Pickup);
    EXPECT_EQ(pair.destinationPoint->GetComponent<MissionTrigger>()->triggerType, MissionTriggerType::Destination);
  }
  EXPECT_GT(taxi->CarButtonDistanceThreshold, 1.0f) << "the car zone's reach, so the zone's button is not hidden";
  const UICarMove* overlay = UIManager::Hud()->uiCarMove.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->btn_Throttle && overlay->btn_Reverse && overlay->btn_TurnLeft && overlay->btn_TurnRight &&
              overlay->btn_Handbrake);
  for (const char* name : {"ParkedCar1", "ParkedCar2"}) {
    SCOPED_TRACE(name);
    const engine::GameObject* parked = engine.world().Find(name);
    ASSERT_NE(parked, nullptr);
    const Car* car = parked->GetComponent<Car>();
    ASSERT_NE(car, nullptr);
    ASSERT_NE(car->carController.Get(), nullptr);
    EXPECT_EQ(car->carController->wheels.size(), 4u);
    EXPECT_TRUE(car->outline && car->scrollArrow && car->exitPoint && car->carCam);
    // The door is a separate object named after its car, such as ParkedCar1Door, so renaming a car
    // means renaming its door.
    EXPECT_NE(engine.world().Find(std::string(name) + "Door"), nullptr);
  }
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

// Every tile is wired to its marks, is named after its kind and value, and has the value it sells.
template <typename Tile, typename E>
void ExpectTiles(const std::vector<engine::Handle<Tile>>& tiles, const char* kind, E Tile::*field, std::size_t rows) {
  SCOPED_TRACE(kind);
  // One tile per table row is expected; a row added to the content without a tile shows up here.
  EXPECT_EQ(tiles.size(), rows);
  for (const engine::Handle<Tile>& tile : tiles) {
    // A failed assertion leaves this helper only, so the other kinds of tile are still checked by
    // the caller.
    ASSERT_NE(tile.Get(), nullptr);
    // The field is a pointer to member that picks the tile's own enum value, so one template
    // serves every shop. The handle is dereferenced first, and the name is then built from the
    // kind and that value.
    EXPECT_EQ(tile->gameObject()->Name(), ShopPrefabs::TileName(kind, EnumName((*tile).*field)));
    EXPECT_TRUE(tile->itemImg && tile->glow && tile->videoIcon && tile->DiamondHolder && tile->DollarHolder &&
                tile->LockIcon && tile->DollarText && tile->DiamondText && tile->adcountText && tile->CupText);
  }
}

TEST_F(GameStartScenesTest, TheProfileAndTheContactScreensAreWiredAndOpenFromTheHud) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_NE(hub, nullptr);
  const ProfilePanel* profile = hub->profilePanel.Get();
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->tTimeSpent && profile->tRanking && profile->tDistance && profile->tChestOpened &&
              profile->tGarbageRemoved && profile->tJobDone && profile->inputField);
  // The lists are measured against their enums, so a new tab, flag or zodiac sign without a widget
  // fails at once.
  EXPECT_EQ(profile->bar.size(), EnumTraits<TabProfile>::Count());
  EXPECT_EQ(profile->flagItems.size(), EnumTraits<FlagType>::Count());
  EXPECT_EQ(profile->zodiacs.size(), EnumTraits<ZodiacType>::Count());
  const AIInteractPanel* popup = hub->AIInteractPanel.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->hangOutButton && popup->stopHangOutButton && popup->warningText);
  ConTactPanel* contacts = hub->ConTactPanel.Get();
  ASSERT_NE(contacts, nullptr);
  ASSERT_TRUE(contacts->ContactItemPrefab && contacts->ContactItemParent);
  // The widgets are checked on the prefab, because the rows of the contact list are copies of it.
  const ContactItem* row = contacts->ContactItemPrefab->GetComponent<ContactItem>();
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->NationImage && row->NameText && row->RemoveButton && row->AvatarImage && row->HangOutButton);
  // Both screens are opened through the HUD's own methods and not directly, which shows that the
  // HUD can reach them.
  hub->InGamePanel->OpenProfilePanel();
  EXPECT_TRUE(profile->IsVisible());
  hub->InGamePanel->OnConTactPanel();
  EXPECT_TRUE(contacts->IsVisible());
}

// The idle offer waits shut with its rungs, the ladder and the rating prompt are wired and among the hub's
// screens, and the review and push managers run for the whole game.
TEST_F(GameStartScenesTest, TheIdleOfferTheLadderAndTheRatingPromptAreWiredShutToTheHub) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_NE(hub, nullptr);
  const IdleInterPanel* offer = hub->idleInterPanel.Get();
  const RemoveRewardPanel* ladder = hub->removeRewardPanel.Get();
  const RatingPanel* rating = hub->ratingPanel.Get();
  ASSERT_TRUE(offer && ladder && rating);
  EXPECT_TRUE(offer->txCoolDown && offer->btnClaim && offer->btnUclaim && offer->AlredyClaim && offer->CountDownText &&
              offer->btnNoAd && offer->policeController);
  // Asserted before the first reward item is read below.
  ASSERT_EQ(offer->rewardItems.size(), 6u);
  EXPECT_EQ(offer->rewardItems[0]->priceText->text, "100") << "filled from the shipped table";
  EXPECT_EQ(ladder->rewardItems.size(), 10u);
  EXPECT_EQ(ladder->txAdCount->text, "10");
  EXPECT_EQ(rating->stars.size(), 5u);
  EXPECT_FALSE(offer->IsVisible() || ladder->IsVisible() || rating->IsVisible());
  EXPECT_TRUE(offer->isCoolDown()) << "the first cooldown runs from the start";
  // The list is passed in, so the same search serves the popups and the other screens.
  const auto among = [](const UIManager::Screens& screens, const ZorvGame::UI::BaseUI* screen) {
    return std::find(screens.begin(), screens.end(), screen) != screens.end();
  };
  EXPECT_TRUE(among(hub->popupScreens, offer) && among(hub->popupScreens, ladder) && among(hub->popupScreens, rating));
  EXPECT_FALSE(among(hub->otherScreens, offer)) << "the offer does not wait for itself";
  EXPECT_TRUE(among(hub->otherScreens, ladder) && among(hub->otherScreens, rating));
  EXPECT_NE(AppReviewManager::Instance(), nullptr);
  EXPECT_NE(NotificationManager::Instance(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

}  // namespace

TEST_F(GameStartScenesTest, TheShopsHaveATilePerRowEveryPageAndTabAndJoinTheHubsLists) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_NE(hub, nullptr);
  // The expected counts come from the loaded content itself, so adding a row to a table asks for a
  // new tile but for no new number here.
  const GameContent& content = *ContentAsset::Of(engine::Resources::Current()).tables;
  const SkinShopPanel* skins = hub->SkinShopPanel.Get();
  ASSERT_NE(skins, nullptr);
  ExpectTiles(skins->shirtShopItems, "Shirt", &ShirtShopItem::shirtType, content.shirts.rawShirtDatas.size());
  ExpectTiles(skins->pantShopItems, "Pant", &PantShopItem::pantsType, content.pants.rawPantDatas.size());
  ExpectTiles(skins->hatShopItems, "Hat", &HatShopItem::hatType, content.hats.rawHatDatas.size());
  ExpectTiles(skins->baloShopItems, "Balo", &BaloShopItem::baloType, content.balos.rawBaloDatas.size());
  ExpectTiles(skins->faceShopItems, "Face", &FaceShopItem::faceType, content.faces.rawFaceDatas.size());
  EXPECT_EQ(skins->BarGameObjects.size(), EnumTraits<ShopTabType>::Count());
  EXPECT_EQ(skins->tabShops.size(), EnumTraits<ShopTabType>::Count());
  const InventoryShopPanel* inventory = hub->InventoryShopPanel.Get();
  ASSERT_NE(inventory, nullptr);
  ExpectTiles(inventory->gunShopItems, "Gun", &GunShopItem::gunType, content.rifles.rawRifleDatas.size());
  ExpectTiles(inventory->petShopItems, "Pet", &PetShopItem::petType, content.pets.rawPetDatas.size());
  ExpectTiles(inventory->carShopItem, "Car", &CarShopItem::carType, content.cars.rawCarDatas.size());
  EXPECT_EQ(inventory->BarGameObjects.size(), EnumTraits<InventoryType>::Count());
  EXPECT_EQ(inventory->tabInventorys.size(), EnumTraits<InventoryType>::Count());
  const AnimationShopPanel* dances = hub->AnimationShopPanel.Get();
  ASSERT_NE(dances, nullptr);
  // The base poses, running and holding the gun, are not sold.
  ExpectTiles(dances->animationShopItems, "Animation", &AnimationShopItem::animationType,
              content.animations.rawAnimationDatas.size() - 2);
  for (const auto& tile : dances->animationShopItems) EXPECT_NE(tile->nameAnimationText.Get(), nullptr);
  for (const ZorvGame::UI::BaseUI* shop :
       {static_cast<const ZorvGame::UI::BaseUI*>(skins), static_cast<const ZorvGame::UI::BaseUI*>(inventory),
        static_cast<const ZorvGame::UI::BaseUI*>(dances)}) {
    const auto listed = [shop](const UIManager::Screens& screens) {
      return std::count_if(screens.begin(), screens.end(), [shop](const auto& s) { return s.Get() == shop; });
    };
    // Counted instead of searched for: a shop registered twice is as wrong as one that was left
    // out.
    EXPECT_EQ(listed(hub->popupScreens), 1);
    EXPECT_EQ(listed(hub->otherScreens), 1);
    EXPECT_FALSE(shop->IsVisible());
  }
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

TEST_F(GameStartScenesTest, TheLeaderboardIsWiredAndTheHudButtonOpensIt) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  ASSERT_NE(hub, nullptr);
  LeaderBoardPanel* leaderboard = hub->leaderBoardPanel.Get();
  ASSERT_NE(leaderboard, nullptr);
  EXPECT_TRUE(leaderboard->leaderboardPanel1 && leaderboard->itemsContainer && leaderboard->scrollRect &&
              leaderboard->itemPrefab && leaderboard->grid && leaderboard->leaderboardManager && leaderboard->txtRank &&
              leaderboard->externalPlayerItem);
  // The manager must point back at the same inner panel that the screen shows, or its rows would
  // be filled in somewhere else.
  EXPECT_EQ(leaderboard->leaderboardManager->leaderboardPanel1.Get(), leaderboard->leaderboardPanel1.Get());
  const LeaderBoardItem* row = leaderboard->itemPrefab.Get();
  EXPECT_TRUE(row->nationImage && row->cupPointText && row->nameText && row->rankText && row->rect && row->Rank1Image &&
              row->Rank2Image && row->Rank3Image && row->playerIndicator);
  hub->InGamePanel->OpenLeaderBoard();
  EXPECT_TRUE(leaderboard->IsVisible());
  // The list is filled when the screen opens, so the rows are counted after the HUD method was
  // called and not before.
  EXPECT_EQ(leaderboard->items().size(), 31u);
  EXPECT_FALSE(hub->InGamePanel->cup->activeSelf()) << "the HUD steps aside";
  EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
}

// Once the leaderboard has rows, the label counts to the place the new cups give, not to the rank stored before.
TEST_F(GameStartScenesTest, AfterTheLeaderboardIsShownACupGainCountsTheRankLabelToTheNewPlace) {
  ReachTheTown();
  const UIManager* hub = UIManager::Instance();
  // Showing the board once gives it its rows, and closing it brings the HUD back. In the test
  // without this step there are no rows to compare with, and the label counts to the stored rank.
  hub->leaderBoardPanel->ShowLeaderBoard();
  hub->leaderBoardPanel->Close();
  Frames(10, 0.02);
  const engine::Text& rank = *hub->InGamePanel->cupPanel->txGold;
  GameManager::Instance()->PlayerProfile->SetCup(500);
  // Two seconds of frames let the label finish counting; 500 cups give place 50 among the shipped
  // rows.
  Frames(100, 0.02);
  EXPECT_EQ(rank.text, "#50");
  // The new place is also written to the profile, so the label and the stored rank agree
  // afterwards.
  EXPECT_EQ(GameManager::Instance()->PlayerProfile->GetRank(), 50);
}
