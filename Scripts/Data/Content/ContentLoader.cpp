/*
 * Fills a GameContent from a directory of JSON files and gathers what is wrong in one list instead
 * of stopping at the first problem. Shared templates open a file, read its rows and run that
 * table's check; a table that cannot be read stays empty while loading goes on with the next. The
 * layout comes last, because its check is given all the content loaded before it. The job database
 * holds pointers to level tables inside the same GameContent, so that object must stay where it
 * was built.
 */
#include "Scripts/Data/Content/ContentLoader.h"

#include <algorithm>
#include <map>
#include <string>

#include "Scripts/Data/Content/AdsContentFile.h"
#include "Scripts/Data/Content/JobContentChecks.h"
#include "Scripts/Data/Content/LoggedProblems.h"
#include "Scripts/Data/Content/RemoteConfigContentFile.h"
#include "Scripts/Data/Content/ShopContentChecks.h"
#include "Scripts/Data/Content/TableFile.h"
#include "Scripts/Data/Content/TownContentChecks.h"
#include "Scripts/Data/Content/TownLayoutChecks.h"
#include "Scripts/Data/Content/TownLayoutFile.h"
#include "Scripts/Data/Content/TownNavMeshBake.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace {
namespace fs = std::filesystem;
using Lookup = ShopContentChecks::Lookup;

// Reads one table and runs its check. Row is deduced from the check's parameter, so a call needs
// no template argument.
template <typename Row>
std::vector<Row> Read(const fs::path& directory, const std::string& file, const std::string& listName,
                      std::vector<ContentProblem>& all, void (*check)(const std::vector<Row>&, ProblemList&)) {
  // The name given here also selects the file: ReadRows receives no other file name than the one
  // in the problem list.
  ProblemList problems(all, file);
  auto rows = TableFile::ReadRows<Row>(directory, listName, problems);
  if (!rows) return {};
  // The check sees the rows as const and can only report, so rows it objects to are still
  // returned.
  check(*rows, problems);
  return *rows;
}

// Does the same for tables whose rows are keyed by an enum. key points to the member holding that
// enum, and lookup is passed on to the price check.
template <GameEnum E, typename Row>
std::vector<Row> ReadPrices(const fs::path& directory, const std::string& file, const std::string& listName,
                            E Row::*key, Lookup lookup, std::vector<ContentProblem>& all) {
  ProblemList problems(all, file);
  auto rows = TableFile::ReadRows<Row>(directory, listName, problems);
  if (!rows) return {};
  ShopContentChecks::CheckPrices(*rows, key, lookup, problems);
  return *rows;
}

// What a catalogue's reader says it left out is a problem too. One that is
// missing or not JSON is read as null, so its reader keeps its defaults; that
// it says so adds nothing to the problem already reported.
template <typename Catalogue>
Catalogue ReadCatalogue(const fs::path& directory, const std::string& file, Catalogue (*read)(const nlohmann::json&),
                        std::vector<ContentProblem>& all) {
  ProblemList problems(all, "catalogues/" + file);
  const auto root = TableFile::Open(directory, problems);
  // The reader's messages go to a list of their own, so they can be dropped when the file itself
  // was not read.
  std::vector<ContentProblem> said;
  ProblemList sayings(said, problems.File());
  // Has to be constructed before the reader runs, so that it is in place for what the reader says.
  LoggedProblems logged(sayings);
  Catalogue catalogue = read(root ? nlohmann::json(*root) : nlohmann::json());
  if (root) all.insert(all.end(), said.begin(), said.end());
  return catalogue;
}

// Serves the job level tables, which differ in row type and in the member that holds the rows;
// list points to that member.
template <typename Table, typename Row>
void ReadLevels(const fs::path& directory, const std::string& file, const std::string& listName, Table& table,
                std::vector<Row> Table::*list, std::vector<ContentProblem>& all) {
  ProblemList problems(all, file);
  auto rows = TableFile::ReadRows<Row>(directory, listName, problems);
  if (!rows) return;
  // The rows must be in the table before the next step, because the check works on the common
  // JobLevelInfo form that only the table can produce.
  table.*list = std::move(*rows);
  const std::vector<JobLevelInfo> levels = table.GetAllLevelInfo();
  JobContentChecks::CheckLevels(levels, problems);
  // A level that needs no experience would be passed the moment it is reached.
  const auto free = [](const JobLevelInfo& level) { return level.requiredExp <= 0; };
  // One such row empties the whole list: levels needing 0, 100 and 250 leave none. The table
  // object itself remains, so the job database can still point to it.
  if (std::any_of(levels.begin(), levels.end(), free)) (table.*list).clear();
}
}  // namespace

// Adds to problems without clearing it and returns a content object even when files fail, so
// callers learn of trouble only from the list.
std::unique_ptr<GameContent> ContentLoader::Load(const fs::path& directory, std::vector<ContentProblem>& problems) {
  // Built on the heap because the job database will hold addresses of tables inside this object.
  // Passing the unique_ptr on keeps them valid; copying or moving the GameContent itself would
  // leave the new one pointing into the old.
  auto content = std::make_unique<GameContent>();
  LoadShops(directory, *content, problems);
  LoadJobs(directory, *content, problems);
  LoadLevels(directory, *content, problems);
  LoadTown(directory, *content, problems);
  LoadCatalogues(directory, *content, problems);
  LoadAds(directory, *content, problems);
  LoadRemoteConfig(directory, *content, problems);
  // Stays last: the layout check reads the content filled by the steps above.
  LoadLayout(directory, *content, problems);
  return content;
}

// Logs each problem and returns the content all the same; the result does not show whether there
// were any.
std::unique_ptr<GameContent> ContentLoader::LoadAndReport(const fs::path& directory) {
  std::vector<ContentProblem> problems;
  auto content = Load(directory, problems);
  for (const ContentProblem& problem : problems) engine::Log::Error("Content " + problem.ToString());
  return content;
}

fs::path ContentLoader::DefaultDirectory() { return TOWN_CONTENT_DIR; }

// The row and enum types of each price table follow from the member pointer in its call. A new
// shop table needs its file, its list name and its key member.
void ContentLoader::LoadShops(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  content.shirts.rawShirtDatas =
      ReadPrices(directory, "shirts.json", "rawShirtDatas", &RawShirtData::ShirtType, Lookup::FirstByKey, all);
  content.pants.rawPantDatas =
      ReadPrices(directory, "pants.json", "rawPantDatas", &RawPantData::PantsType, Lookup::FirstByKey, all);
  content.hats.rawHatDatas =
      ReadPrices(directory, "hats.json", "rawHatDatas", &RawHatData::HatType, Lookup::FirstByKey, all);
  content.balos.rawBaloDatas =
      ReadPrices(directory, "balos.json", "rawBaloDatas", &RawBaloData::BaloType, Lookup::FirstByKey, all);
  content.faces.rawFaceDatas =
      ReadPrices(directory, "faces.json", "rawFaceDatas", &RawFaceData::FaceType, Lookup::FirstByKey, all);
  content.cars.rawCarDatas =
      ReadPrices(directory, "cars.json", "rawCarDatas", &RawCarData::Cars, Lookup::FirstByKey, all);
  // Animations are checked with ByIndex, while the other price tables here use FirstByKey.
  content.animations.rawAnimationDatas = ReadPrices(directory, "animations.json", "rawAnimationDatas",
                                                    &RawAnimationData::AnimationType, Lookup::ByIndex, all);
  // Pets and rifles have checks of their own instead of the shared price check, so they go through
  // Read.
  content.pets.rawPetDatas = Read(directory, "pets.json", "rawPetDatas", all, &ShopContentChecks::CheckPets);
  content.rifles.rawRifleDatas = Read(directory, "rifles.json", "rawRifleDatas", all, &ShopContentChecks::CheckRifles);
}

void ContentLoader::LoadJobs(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  content.policeMissions.rawPoliceMissonDatas =
      Read(directory, "police_missions.json", "rawPoliceMissonDatas", all, &JobContentChecks::CheckPolice);
  content.driverMissions.rawDriverMissonDatas =
      Read(directory, "driver_missions.json", "rawDriverMissonDatas", all, &JobContentChecks::CheckDriver);
  content.cashierMissions.rawCashierMissonDatas =
      Read(directory, "cashier_missions.json", "rawCashierMissonDatas", all, &JobContentChecks::CheckCashier);
  content.products.rawJobCashiers =
      Read(directory, "cashier_products.json", "rawJobCashiers", all, &JobContentChecks::CheckProducts);
  content.dancerMissions.rawDancerMissonDatas =
      Read(directory, "dancer_missions.json", "rawDancerMissonDatas", all, &JobContentChecks::CheckDancer);
  content.charts.rawTrackMusicDatas =
      Read(directory, "song_charts.json", "rawTrackMusicDatas", all, &JobContentChecks::CheckChart);
  // Songs do not go through Read, because their check takes a second table, the charts, which
  // therefore have to be loaded above. The same problem list serves both reading and checking.
  ProblemList songProblems(all, "songs.json");
  auto songs = TableFile::ReadRows<RawDancerInfoData>(directory, "rawDancerInfoDatas", songProblems);
  // Leaves the songs empty and skips the comparison with the charts. A step added below would be
  // skipped as well, so independent tables belong above.
  if (!songs) return;
  content.songs.rawDancerInfoDatas = std::move(*songs);
  JobContentChecks::CheckSongs(content.songs.rawDancerInfoDatas, content.charts.rawTrackMusicDatas, songProblems);
}

void ContentLoader::LoadLevels(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  ReadLevels(directory, "levels_cashier.json", "rawJobCashierLevelDatas", content.cashierLevels,
             &RawJobCashierLevelDataData::rawJobCashierLevelDatas, all);
  ReadLevels(directory, "levels_dancer.json", "rawJobDancerLevelDatas", content.dancerLevels,
             &RawJobDancerLevelDataData::rawJobDancerLevelDatas, all);
  ReadLevels(directory, "levels_driver.json", "rawJobDriverLevelDatas", content.driverLevels,
             &RawJobDriverLevelDataData::rawJobDriverLevelDatas, all);
  ReadLevels(directory, "levels_police.json", "rawJobPoliceLevelDatas", content.policeLevels,
             &RawJobPoliceLevelDataData::rawJobPoliceLevelDatas, all);
  LoadJobDatabase(directory, content, all);
}

// Each check here sees only its own rows, so the order of these reads affects nothing but the
// order of the reported problems.
void ContentLoader::LoadTown(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  content.chestRewards.rawChestRewards =
      Read(directory, "chest_rewards.json", "rawChestRewards", all, &TownContentChecks::CheckChestRewards);
  content.trashRewards.rawTrashRewards =
      Read(directory, "trash_rewards.json", "rawTrashRewards", all, &TownContentChecks::CheckTrashRewards);
  content.idleOfferRewards.rawRewardInterDatas =
      Read(directory, "idle_offer_rewards.json", "rawRewardInterDatas", all, &TownContentChecks::CheckIdleOffer);
  content.advertLadderRewards.rawRewardRemoveDatas =
      Read(directory, "advert_ladder_rewards.json", "rawRewardRemoveDatas", all, &TownContentChecks::CheckAdvertLadder);
  content.houses.rawHouses = Read(directory, "houses.json", "rawHouses", all, &TownContentChecks::CheckHouses);
  content.houseUnlocks.rawHouseUnlocks =
      Read(directory, "house_unlocks.json", "rawHouseUnlocks", all, &TownContentChecks::CheckHouseUnlocks);
  content.chats.rawChatDatas = Read(directory, "chats.json", "rawChatDatas", all, &TownContentChecks::CheckChats);
  content.flags.rawFlags = Read(directory, "flags.json", "rawFlags", all, &TownContentChecks::CheckFlags);
  content.chainQuests.rawChainQuests =
      Read(directory, "chain_quests.json", "rawChainQuests", all, &TownContentChecks::CheckChainQuests);
  LoadBotNames(directory, content, all);
}

// Links jobs to the level tables by name: an entry "Police": "levels_police" makes that job point
// at content.policeLevels. No rows are copied, so a table emptied by ReadLevels is seen as empty
// through the link too.
void ContentLoader::LoadJobDatabase(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  // The names a job entry may use. A new level table has to be added here before the file can
  // refer to it.
  const std::map<std::string, const BaseJobData*> tables = {{"levels_cashier", &content.cashierLevels},
                                                            {"levels_dancer", &content.dancerLevels},
                                                            {"levels_driver", &content.driverLevels},
                                                            {"levels_police", &content.policeLevels}};
  ProblemList problems(all, "job_database.json");
  const auto root = TableFile::Open(directory, problems);
  if (!root) return;
  const auto it = root->find("JobDataAssets");
  // Returning here also skips the check per job below, so a missing object gives one message and
  // not one more for each job.
  if (it == root->end() || !it->is_object()) return problems.AddFile("has no object \"JobDataAssets\"");
  for (const auto& [jobName, tableName] : it->items()) {
    const auto job = EnumTraits<JobType>::Parse(jobName);
    // A value that is no text ends up as end(), the same as an unknown name, so one test below
    // covers both.
    const auto table = tableName.is_string() ? tables.find(tableName.get<std::string>()) : tables.end();
    const std::string shown = engine::Json::Prefix(jobName);
    // The two tests are independent: an entry with a wrong job and a wrong table gets both
    // messages, and only an entry that passes both is linked.
    if (!job) problems.AddFile("unknown JobType name \"" + shown + "\"");
    if (table == tables.end()) problems.AddFile(shown + " names no level table: " + engine::Json::Excerpt(tableName));
    if (job && table != tables.end()) content.jobDatabase.JobDataAssets[*job] = table->second;
  }
  // Looks at the finished links and not at the file, so a job that was left out, misspelt or tied
  // to an unknown table is reported here.
  for (const JobType job : {JobType::Police, JobType::Driver, JobType::Cashier, JobType::Dancer}) {
    if (!content.jobDatabase.GetJobData(job)) problems.AddFile("no level table for " + EnumName(job));
  }
}

void ContentLoader::LoadBotNames(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  ProblemList problems(all, "bot_names.json");
  const auto root = TableFile::Open(directory, problems);
  // An unread file gives a null list as well, so the next line handles both cases.
  const auto* list = root ? TableFile::List(*root, "nameAiCollections", problems) : nullptr;
  if (!list) return;
  for (std::size_t i = 0; i < list->size(); ++i) {
    const auto& entry = (*list)[i];
    // find is used only on an object. Any other entry gets end(), and the condition below tests
    // from left to right, so name is dereferenced only when it was found.
    const auto name = entry.is_object() ? entry.find("Name") : entry.end();
    if (problems.Require(entry.is_object() && name != entry.end() && name->is_string(), static_cast<int>(i),
                         "must be {\"Name\": text}")) {
      // A bad entry is skipped and the names after it move up: A, a bad entry, B give A at 0 and B
      // at 1.
      content.botNames.push_back(name->get<std::string>());
    }
  }
  TownContentChecks::CheckBotNames(content.botNames, problems);
}

// A catalogue that could not be read still goes through its FromJson, with null, so playerConfig
// and vibration point to an object either way.
void ContentLoader::LoadCatalogues(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  content.playerConfig = std::make_shared<PlayerDataConfig>(
      ReadCatalogue(directory, "player_config.json", &PlayerDataConfig::FromJson, all));
  content.sprites = ReadCatalogue(directory, "sprites.json", &SpriteCollection::FromJson, all);
  content.materials = ReadCatalogue(directory, "materials.json", &MaterialCollection::FromJson, all);
  content.vibration =
      std::make_unique<VibrationData>(ReadCatalogue(directory, "vibration.json", &VibrationData::FromJson, all));
}

void ContentLoader::LoadAds(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  ProblemList problems(all, AdsContentFile::kFile);
  // Assigned even when the file cannot be opened; the ads then keep their default setup.
  content.ads = AdsContentFile::Read(directory, problems);
}

void ContentLoader::LoadRemoteConfig(const fs::path& directory, GameContent& content,
                                     std::vector<ContentProblem>& all) {
  // Named after the reader's own constant, as Read is given only the directory and this list.
  ProblemList problems(all, RemoteConfigContentFile::kFile);
  content.remoteConfig = RemoteConfigContentFile::Read(directory, problems);
}

void ContentLoader::LoadLayout(const fs::path& directory, GameContent& content, std::vector<ContentProblem>& all) {
  ProblemList problems(all, TownLayoutFile::kFile);
  content.town = TownLayoutFile::Read(directory, problems);
  // Comes after the layout is read, because the stored mesh is looked up for that town. The mesh
  // itself lives only until the end of this function, for the check below.
  const std::unique_ptr<engine::NavMeshData> baked = TownNavMeshBake::LoadMatching(directory, content.town, problems);
  // Content keeps just the path of the mesh file, and only when a mesh was loaded; otherwise the
  // field stays as the layout reader left it.
  if (baked) content.town.bakedNavMesh = (directory / TownNavMeshBake::kMeshFile).string();
  // Runs without a mesh too, so the check must accept a null pointer for it.
  TownLayoutChecks::Check(content.town, content, baked.get(), problems);
}
