/*
 * Builds the game's manager objects. One Build function per manager does the wiring, and it is
 * used twice: Register runs it on a template in the resources, while AddStartManagers and
 * AddTownManagers run it on objects in a scene. Both take the object's name from the manager's
 * singletonAttribute, so the two routes cannot drift apart. Data comes from the ContentAsset in
 * Resources::Current, mostly as pointers into its tables, so that asset must be loaded before a
 * builder runs and must outlive the managers. The sound clips are generated from code rather than
 * read from recordings.
 */
#include "scenes/ManagerPrefabs.h"

#include <functional>
#include <string>

#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/SoundManager.h"
#include "core/Runtime/TickableManager/TickManager.h"
#include "engine/audio/ClipSynth.h"
#include "engine/object/World.h"
#include "engine/scene/Resources.h"
#include "jobs/board/JobManager.h"
#include "scenes/ContentAsset.h"
#include "scenes/PoolPrefabs.h"
#include "scenes/SynthClips.h"
#include "services/ads/AdManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/rating/AppReviewManager.h"
#include "services/rating/NotificationManager.h"
#include "services/remoteconfig/RemoteConfigManager.h"

namespace {

using Synth = SynthClips::Synth;

// Returns the shared mixer, making it on first use. The template and the scene's SoundManager both
// come through here, and the second call finds what the first one stored, so a volume change
// reaches both. The raw pointer is taken before the move because the unique_ptr is empty
// afterwards; from then on the resources own the mixer.
engine::AudioMixer* Mixer(engine::Resources& resources) {
  if (auto* mixer = resources.Load<engine::AudioMixer>("AudioMixer")) return mixer;
  auto mixer = std::make_unique<engine::AudioMixer>();
  mixer->Expose("BGVolume");
  mixer->Expose("MusicVolume");
  engine::AudioMixer* kept = mixer.get();
  resources.AddAsset("AudioMixer", std::move(mixer));
  return kept;
}

// Wraps the seed in a function that makes the sound later, once it is given a length. The seed is
// captured by value, since the parameter is gone by the time the function runs.
Synth TuneOf(int seed) {
  return [seed](float seconds) { return engine::ClipSynth::Tune(seed, seconds); };
}

Synth GrooveOf(int seed) {
  return [seed](float seconds) { return engine::ClipSynth::Groove(seed, seconds); };
}

// A beat on every lane of every row of the song's chart; lanes left, down, up, right from low to high.
Synth BeatsOf(const RawTrackMusicDataData& charts, MusicTrack track) {
  // A lane counts when its value is above zero. A row at time 2.0 with Left and Up set gives two
  // notes, {2.0, 0} and {2.0, 2}; a row of zeros gives none. The notes are moved into the returned
  // function, which therefore does not depend on the charts staying alive.
  std::vector<engine::ClipSynth::Note> notes;
  for (const RawTrackMusicData& row : charts.GetChart(track)) {
    const float lanes[] = {row.Left, row.Down, row.Up, row.Right};
    for (int lane = 0; lane < 4; ++lane)
      if (lanes[lane] > 0.0f) notes.push_back({row.Time, lane});
  }
  return [notes = std::move(notes)](float seconds) { return engine::ClipSynth::Beats(notes, seconds); };
}

Synth EffectOf(MusicSoundType type) {
  switch (type) {
    case MusicSoundType::click: return engine::ClipSynth::Click;
    case MusicSoundType::success: return engine::ClipSynth::Success;
    case MusicSoundType::fail: return engine::ClipSynth::Failure;
    case MusicSoundType::clean: return engine::ClipSynth::Sweep;
    case MusicSoundType::chest: return engine::ClipSynth::Chime;
    case MusicSoundType::money: return engine::ClipSynth::Coin;
    case MusicSoundType::Jump: return engine::ClipSynth::Jump;
  }
  // Reached when the value matches none of the cases above, for instance a type added to the enum
  // later: it sounds as a click.
  return engine::ClipSynth::Click;
}

using Builder = std::function<void(engine::GameObject&)>;

// The single source of the object's name, for the template and the scene object alike. The
// singleton's fallback looks up that name, so a name typed by hand could miss it.
template <typename Manager>
std::string TemplateName() {
  return std::string(Manager::singletonAttribute.Name);
}

template <typename Manager>
void AddTemplate(engine::Resources& resources, const Builder& build) {
  build(*resources.CreateTemplate(TemplateName<Manager>()));
}

// The builder must add a Manager to the object, because the result of GetComponent is dereferenced
// without a test. A builder paired with the wrong type would compile and fail here.
template <typename Manager>
Manager& AddToScene(engine::World& world, const Builder& build) {
  engine::GameObject& object = *world.CreateObject(TemplateName<Manager>());
  build(object);
  return *object.GetComponent<Manager>();
}

}  // namespace

// The builders run during this call, and several read Resources::Current rather than the argument.
// The content asset and the pool catalogue therefore have to be in place first. The GameController
// template comes without a jobManager, which is set just for the town's object.
void ManagerPrefabs::Register(engine::Resources& resources) {
  AddTemplate<ZorvGame::Tracking::TrackingManager>(resources, BuildTrackingManager);
  AddTemplate<ZorvGame::Core::Runtime::TickManager::TickManager>(resources, BuildTickManager);
  AddTemplate<Kelt::Ads::AdManager>(resources, BuildAdManager);
  AddTemplate<GameManager>(resources, BuildGameManager);
  AddTemplate<SoundManager>(resources, BuildSoundManager);
  AddTemplate<GameController>(resources, BuildGameController);
  AddTemplate<ZorvGame::RemoteConfig::RemoteConfigManager>(resources, BuildRemoteConfigManager);
  AddTemplate<AppReviewManager>(resources, BuildAppReviewManager);
  AddTemplate<NotificationManager>(resources, BuildNotificationManager);
}

void ManagerPrefabs::AddStartManagers(engine::World& world) {
  AddToScene<ZorvGame::Tracking::TrackingManager>(world, BuildTrackingManager);
  AddToScene<ZorvGame::Core::Runtime::TickManager::TickManager>(world, BuildTickManager);
  AddToScene<Kelt::Ads::AdManager>(world, BuildAdManager);
  AddToScene<ZorvGame::RemoteConfig::RemoteConfigManager>(world, BuildRemoteConfigManager);
  AddToScene<AppReviewManager>(world, BuildAppReviewManager);
  AddToScene<NotificationManager>(world, BuildNotificationManager);
}

// The right side of an assignment is evaluated first, so the JobManager object is created before
// the GameController that will point to it. It is wired here and not in BuildGameController
// because a template has no scene object to point to.
void ManagerPrefabs::AddTownManagers(engine::World& world) {
  AddToScene<GameManager>(world, BuildGameManager);
  AddToScene<SoundManager>(world, BuildSoundManager);
  // Before any job's manager, so a job switch cancels the old job before the new one starts.
  AddToScene<GameController>(world, BuildGameController).jobManager =
      world.CreateObject("JobManager")->AddComponent<JobManager>();
}

void ManagerPrefabs::BuildTrackingManager(engine::GameObject& object) {
  object.AddComponent<ZorvGame::Tracking::TrackingManager>()->trackerTypes = {ZorvGame::Tracking::TrackerType::Firebase};
}

void ManagerPrefabs::BuildTickManager(engine::GameObject& object) {
  object.AddComponent<ZorvGame::Core::Runtime::TickManager::TickManager>();
}

void ManagerPrefabs::BuildAdManager(engine::GameObject& object) {
  object.AddComponent<Kelt::Ads::AdManager>()->Configure(ContentAsset::Of(engine::Resources::Current()).tables->ads);
}

void ManagerPrefabs::BuildRemoteConfigManager(engine::GameObject& object) {
  object.AddComponent<ZorvGame::RemoteConfig::RemoteConfigManager>()->remoteConfigData =
      &ContentAsset::Of(engine::Resources::Current()).tables->remoteConfig;
}

void ManagerPrefabs::BuildGameController(engine::GameObject& object) { object.AddComponent<GameController>(); }

// Hands the manager its data. Fields set with & or get() borrow from the content asset, which
// stays the owner, so they must not be freed or kept beyond it. Pool is the exception in where it
// comes from: it is looked up in the resources by its catalogue name, so the pool must be
// registered before this runs.
void ManagerPrefabs::BuildGameManager(engine::GameObject& object) {
  engine::Resources& resources = engine::Resources::Current();
  ContentAsset& content = ContentAsset::Of(resources);
  GameContent& tables = *content.tables;
  auto* manager = object.AddComponent<GameManager>();
  manager->RawRifleData = &tables.rifles;
  manager->RawAnimationData = &tables.animations;
  manager->RawPetData = &tables.pets;
  manager->RawCarData = &tables.cars;
  manager->PlayerDataConfig = content.playerConfig;
  manager->spriteCollection = content.sprites.get();
  manager->PetScaleData = &content.petScales;
  manager->RawBaloData = &tables.balos;
  manager->RawHatData = &tables.hats;
  manager->RawShirtData = &tables.shirts;
  manager->RawPantData = &tables.pants;
  manager->RawFaceData = &tables.faces;
  manager->RawChatData = &tables.chats;
  manager->MaterialCollection = content.materials.get();
  manager->VibrationData = content.vibration.get();
  manager->RawRewardInterData = &tables.idleOfferRewards;
  manager->RawRewardRemoveData = &tables.advertLadderRewards;
  manager->Pool = resources.Load<ObjectPool>(PoolPrefabs::kCatalogueName);
  manager->RawPoliceMissonData = &tables.policeMissions;
  manager->RawDriverMissonData = &tables.driverMissions;
  manager->RawCashierMissonData = &tables.cashierMissions;
  manager->RawDancerMissonData = &tables.dancerMissions;
  manager->RawTrackMusicData = &tables.charts;
  manager->RawDancerInfoData = &tables.songs;
  manager->JobDatabase = &tables.jobDatabase;
  manager->FlagDataCollection = &content.flags;
  manager->rawNameAI = &content.botNames;
  manager->rawChestRewardData = &tables.chestRewards;
  manager->rawTrashRewardData = &tables.trashRewards;
  manager->rawJobCashierData = &tables.products;
  manager->rawChainQuestData = &tables.chainQuests;
  manager->rawHouseData = &tables.houses;
  manager->rawHouseUnlockData = &tables.houseUnlocks;
}

void ManagerPrefabs::BuildSoundManager(engine::GameObject& object) {
  engine::Resources& resources = engine::Resources::Current();
  const RawTrackMusicDataData& charts = ContentAsset::Of(resources).tables->charts;
  engine::AudioClip* menu = SynthClips::Get(resources, "BGMenu", 96.0f, TuneOf(0));
  // Two sources, so an effect can play without cutting off the looping background. The group names
  // must match those exposed in Mixer, as the volumes are set through them.
  auto* background = object.AddComponent<engine::AudioSource>();
  background->SetClip(menu);
  background->loop = true;
  background->playOnAwake = true;
  background->outputGroup = "BGVolume";
  auto* effects = object.AddComponent<engine::AudioSource>();
  effects->outputGroup = "MusicVolume";
  auto* sound = object.AddComponent<SoundManager>();
  sound->BGMenu = menu;
  sound->BGGamePlay = {SynthClips::Get(resources, "BGTownDay", 128.0f, TuneOf(1)),
                       SynthClips::Get(resources, "BGTownNight", 112.0f, TuneOf(2))};
  sound->DanceMusicClips = {SynthClips::Get(resources, "DanceGroove", 74.0f, GrooveOf(0)),
                            SynthClips::Get(resources, "DanceBounce", 81.0f, GrooveOf(1))};
  sound->danceClips[MusicTrack::BreakIt] =
      SynthClips::Get(resources, "BreakIt", 96.0f, BeatsOf(charts, MusicTrack::BreakIt));
  const std::pair<MusicSoundType, float> effectLengths[] = {
      {MusicSoundType::click, 0.1f}, {MusicSoundType::success, 1.4f}, {MusicSoundType::fail, 1.1f},
      {MusicSoundType::clean, 0.8f}, {MusicSoundType::chest, 1.6f},   {MusicSoundType::money, 0.9f},
      {MusicSoundType::Jump, 0.3f}};
  // Each entry needs a length above and a sound in EffectOf; a type left out of the table gets no
  // clip. The clip name is built from the enum, so click becomes "Sfx_click".
  for (const auto& [type, seconds] : effectLengths)
    sound->musicClips[type] = SynthClips::Get(resources, "Sfx_" + EnumName(type), seconds, EffectOf(type));
  // Mind the names: sound_source is the looping background in group "BGVolume", and music_source
  // is the effects source in group "MusicVolume". Swapping them to suit their names would send
  // effects through the background's volume.
  sound->sound_source = background;
  sound->music_source = effects;
  sound->mixer = Mixer(resources);
}

void ManagerPrefabs::BuildAppReviewManager(engine::GameObject& object) { object.AddComponent<AppReviewManager>(); }

void ManagerPrefabs::BuildNotificationManager(engine::GameObject& object) {
  object.AddComponent<NotificationManager>();
}
