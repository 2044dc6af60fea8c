#include "app/town/CrashTest.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>

#include "app/town/SoakCheck.h"
#include "engine/store/SqliteSettingsStore.h"

namespace {
namespace fs = std::filesystem;

// A kill at "any moment" comes after this many trace records at most; a run of the script has some 170.
constexpr int kAnyRecordWithin = 160;
constexpr int kRichGold = 1000000;

std::string Kind(const nlohmann::json& record) { return record.value("kind", ""); }

// Whether the stored value is the one a store line wrote, as the trace writes it.
bool Holds(const engine::SettingsValue& value, const nlohmann::json& line) {
  const nlohmann::json& written = line["value"];
  if (const int* i = std::get_if<int>(&value)) return written.is_number_integer() && written.get<int>() == *i;
  if (const float* f = std::get_if<float>(&value))
    return written.is_number() ? written.get<float>() == *f : !std::isfinite(*f);
  const std::string& text = std::get<std::string>(value);
  return written.is_string() &&
         (line.contains("length") ? text.starts_with(written.get<std::string>()) : text == written.get<std::string>());
}

std::string StoredText(const engine::SettingsValue& value) {
  return std::visit([](const auto& v) { return nlohmann::json(v).dump(); }, value);
}

// The rich player every group of runs starts from: an avatar chosen and gold to spend.
void LayDownRichPlayer(const fs::path& data) {
  std::error_code ignored;  // what cannot be cleared shows as a problem of the store below
  fs::remove_all(data, ignored);
  fs::create_directories(data, ignored);
  engine::SqliteSettingsStore store((data / engine::SqliteSettingsStore::kFileName).string());
  store.SetInt("Gold", kRichGold);
  store.SetInt("Gem", 1000);
  store.SetInt("HasSelectedAvatar", 1);
  store.Flush();
}

struct Killed {
  std::vector<nlohmann::json> trace;
  bool killed = false;
  bool exitedOk = false;
};

// Runs the game with its trace on a pipe and kills it once the record numbered
// killAt, counted from where moment's save begins, has been read.
Killed RunAndKill(const CrashTest::Options& options, const fs::path& data, const fs::path& script,
                  CrashTest::Moment moment, int killAt) {
  int ends[2];
  Killed run;
  if (::pipe(ends) != 0) return run;
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[0]);
    const int devNull = ::open("/dev/null", O_WRONLY);
    ::dup2(devNull, STDERR_FILENO);
    ::setenv("TOWN_TEST_HOOKS", "1", 1);
    ::execl(options.town.c_str(), options.town.c_str(), "--headless", "--fast", "--seed", "1", "--data", data.c_str(),
            "--script", script.c_str(), "--trace", "/dev/stdout", static_cast<char*>(nullptr));
    std::_Exit(127);
  }
  ::close(ends[1]);
  std::FILE* in = ::fdopen(ends[0], "r");
  std::string line;
  int counted = -1;  // records since the moment began; -1 before
  if (moment == CrashTest::Moment::Anywhere) counted = 0;
  bool armed = moment != CrashTest::Moment::Claim;  // the claim's pay follows the job's completion
  for (int c; (c = std::fgetc(in)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    nlohmann::json record = nlohmann::json::parse(line, nullptr, false);
    line.clear();
    if (record.is_discarded()) continue;  // the kill cut the line short
    armed = armed || (Kind(record) == "event" && record.value("name", "") == "JobCompletionEvent");
    if (counted < 0 && armed && CrashTest::Begins(moment, record)) counted = 0;
    run.trace.push_back(std::move(record));
    if (!run.killed && counted >= 0 && counted++ == killAt) run.killed = ::kill(child, SIGKILL) == 0;
  }
  std::fclose(in);
  int status = 0;
  ::waitpid(child, &status, 0);
  run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  run.exitedOk = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return run;
}

bool Spent(const std::vector<nlohmann::json>& trace) {
  for (const nlohmann::json& record : trace)
    if (CrashTest::Begins(CrashTest::Moment::Purchase, record) || CrashTest::Begins(CrashTest::Moment::Build, record))
      return true;
  return false;
}
}  // namespace

const char* CrashTest::Name(Moment moment) {
  switch (moment) {
    case Moment::Purchase: return "purchase";
    case Moment::Build: return "build";
    case Moment::Claim: return "claim";
    case Moment::Quit: return "quit";
    case Moment::Anywhere: return "anywhere";
  }
  return "anywhere";
}

bool CrashTest::Begins(Moment moment, const nlohmann::json& record) {
  const std::string kind = Kind(record);
  const std::string name = record.value("name", "");
  switch (moment) {
    case Moment::Purchase: return kind == "analytics" && name.starts_with("buy_");
    case Moment::Build: return kind == "event" && name == "BuildHomeEvent";
    case Moment::Claim: return kind == "event" && name == "GoldEvent";
    case Moment::Quit: return kind == "probe" && name == "Player";
    case Moment::Anywhere: return true;
  }
  return false;
}

std::string CrashTest::Script() {
  return "0 wait scene index=1 within 10\n"
         "+1 tap BtnSkinShop\n"
         "+0 wait screen name=SkinShopPanel shown=true within 5\n"
         "+0.5 tap ShopShirt_BlueFlyShirt\n"
         "+0.5 tap BtnCloseSkinShop\n"
         "+0.5 walk-to HousePad_House1_Floor_1_Entrance_1 within 40\n"
         "+1 complete-job Driver 150 120\n"
         "+0.5 tap BtnClaim\n"
         "+0 wait screen name=JobCompletePanel shown=false within 10\n"
         "+1 probe Player\n"
         "+0 quit\n";
}

std::vector<std::string> CrashTest::LostWrites(const std::vector<nlohmann::json>& trace,
                                               const engine::SettingsValues& stored, bool& inFlight) {
  // Each key's last line, and the save it came in: a save's lines follow one another in one frame.
  std::map<std::string, std::pair<const nlohmann::json*, int>> last;
  std::map<std::string, std::vector<const nlohmann::json*>> earlier;
  int save = 0;
  const nlohmann::json* previous = nullptr;
  for (const nlohmann::json& record : trace) {
    const bool sameSave = previous && Kind(*previous) == "store" && (*previous)["frame"] == record["frame"];
    previous = &record;
    if (Kind(record) != "store") continue;
    if (!sameSave) ++save;
    const std::string key = record.value("key", "");
    if (last.count(key)) earlier[key].push_back(last[key].first);
    last[key] = {&record, save};
  }
  const auto holdsLast = [&](const std::string& key) {
    const auto held = stored.find(key);
    return held != stored.end() && Holds(held->second, *last[key].first);
  };
  // Whether another key whose last line came in that save still holds it: the save itself was kept.
  const auto kept = [&](int which, const std::string& besides) {
    return std::any_of(last.begin(), last.end(), [&](const auto& entry) {
      return entry.first != besides && entry.second.second == which && holdsLast(entry.first);
    });
  };
  // A save's lines come in key order after its commit: keys after the trace's
  // last line may belong to the save the kill cut short.
  const bool endsInSave = !trace.empty() && Kind(trace.back()) == "store";
  const std::string lastKey = endsInSave ? trace.back().value("key", "") : "";
  inFlight = false;
  std::vector<std::string> lost;
  for (const auto& [key, line] : last) {
    if (holdsLast(key)) continue;
    const auto held = stored.find(key);
    // An earlier value is a loss, unless the rest of its save was kept and a later save set it back.
    const bool older =
        held != stored.end() && !kept(line.second, key) &&
        std::any_of(earlier[key].begin(), earlier[key].end(), [&](const auto* e) { return Holds(held->second, *e); });
    const bool cutShort = held != stored.end() && !older && (!endsInSave || key > lastKey);
    if (cutShort) {
      inFlight = true;
      continue;
    }
    lost.push_back("lost write: " + key + " = " + (*line.first)["value"].dump() +
                   (held == stored.end() ? std::string(", not stored") : ", stored " + StoredText(held->second)));
  }
  return lost;
}

CrashTest::Result CrashTest::Run(const Options& options, std::ostream& progress) {
  const fs::path folder(options.folder);
  const fs::path data = folder / "data";
  const fs::path script = folder / "crash.txt";
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  std::ofstream(script) << Script();
  std::mt19937_64 random(options.seed);
  Result result;
  bool fresh = true;
  for (int run = 0; result.kills < options.kills && run < options.kills * 3; ++run) {
    if (fresh) LayDownRichPlayer(data);
    const Moment moment = static_cast<Moment>(run % kMoments);
    const int within = moment == Moment::Anywhere ? kAnyRecordWithin : 8;
    const int killAt = std::uniform_int_distribution<int>(0, within)(random);
    const Killed killed = RunAndKill(options, data, script, moment, killAt);
    const std::string tag = "run " + std::to_string(run + 1) + " (" + Name(moment) + "): ";
    if (killed.killed) {
      ++result.kills;
      ++result.byMoment[moment];
    } else if (killed.exitedOk) {
      ++result.finishedFirst;
    } else {
      result.problems.push_back(tag + "the game failed before the kill");
    }
    for (const std::string& problem : SoakCheck::StoreProblems(data.string())) result.problems.push_back(tag + problem);
    engine::SqliteSettingsStore store((data / engine::SqliteSettingsStore::kFileName).string());
    bool inFlight = false;
    for (const std::string& lost : LostWrites(killed.trace, store.Values(), inFlight))
      result.problems.push_back(tag + lost);
    result.inFlight += inFlight;
    fresh = Spent(killed.trace);
    progress << tag << (killed.killed ? "killed" : "ended") << " after " << killed.trace.size() << " records\n";
  }
  return result;
}
