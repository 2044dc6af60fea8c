#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/store/SqliteSettingsStore.h"
#include "support/TempFolder.h"

namespace enginetest {

// A new player picks an avatar before anything else: the choice covers the town until then.
inline constexpr const char* kChooseAvatar =
    "0 wait screen name=SelectAvaPanel shown=true within 10\n+0.1 tap BtnConfirmAvatar\n";

// Runs the built game in a scratch folder of its own: its save in data/, its standard error in stderr.txt,
// the trace of a played script in trace.jsonl. The end-to-end tests of tests/app derive from it.
class TownRun : public ::testing::Test {
 protected:
  // One run of the built game with these arguments and the test's data folder. environment: "NAME=VALUE "
  // settings or "env -u NAME " before the command. A run that hangs is cut off after timeoutSeconds and counts
  // as a failure (-1).
  int Run(const std::string& args, const std::string& environment = "", int timeoutSeconds = 60) const {
    const std::string command = environment + " timeout " + std::to_string(timeoutSeconds) + " " + TOWN_BINARY + " " +
                                args + " --data " + Path("data") + " 2>" + Path("stderr.txt");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A script played headless and fast from script.txt with this seed, traced to trace.jsonl; more: other
  // options of the run.
  int Play(const std::string& script, int seed, const std::string& more = "", const std::string& environment = "",
           int timeoutSeconds = 60) const {
    Write("script.txt", script);
    return Run("--headless --fast --seed " + std::to_string(seed) + " " + more + " --script " + Path("script.txt") +
                   " --trace " + Path("trace.jsonl"),
               environment, timeoutSeconds);
  }

  std::string Path(const std::string& name) const { return folder.File(name); }
  // text with each "DIR" made the test's folder
  std::string InFolder(std::string text) const {
    for (std::size_t at; (at = text.find("DIR")) != std::string::npos;) text.replace(at, 3, folder.path().string());
    return text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(folder.path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(folder.path() / name) << text; }
  // Writes script.txt and gives its path.
  std::string Script(const std::string& text) const {
    Write("script.txt", text);
    return Path("script.txt");
  }
  std::string Stderr() const { return Read("stderr.txt"); }

  // Every record of a trace file of the folder, in order.
  std::vector<nlohmann::json> TraceFile(const std::string& name) const {
    std::vector<nlohmann::json> records;
    std::ifstream in(folder.path() / name);
    for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
    return records;
  }
  std::vector<nlohmann::json> Trace() const { return TraceFile("trace.jsonl"); }
  // The records of one kind ("probe", "screen", ...) of trace.jsonl.
  std::vector<nlohmann::json> Trace(const std::string& kind) const {
    std::vector<nlohmann::json> found;
    for (nlohmann::json& record : Trace())
      if (record["kind"] == kind) found.push_back(std::move(record));
    return found;
  }

  // A player's save before the run: these values stored in a new data folder.
  void Seed(const std::map<std::string, int>& values) const {
    std::filesystem::create_directories(Path("data"));
    engine::SqliteSettingsStore store(Path("data/settings.db"));
    for (const auto& [key, value] : values) store.SetInt(key, value);
    ASSERT_TRUE(store.Flush());
  }
  // The save the last run left.
  engine::SqliteSettingsStore Store() const { return engine::SqliteSettingsStore(Path("data/settings.db")); }
  // The next run starts from no save, as a new player's does.
  void ForgetTheSave() const { std::filesystem::remove_all(Path("data")); }

  // The first of two runs with one seed, for a job whose mission lands on a place drawn from the generator
  // the townsfolk share: look takes the job and stops, the place its first mission waits at is read from the
  // trace as a player reads the guide line, and the save is cleared so that a second run with the same seed
  // plays the same start and can walk there. manager: the job's mission manager, whose log line reads
  // "<manager>: mission at <place>, ...".
  std::string ReadTheMissionPlace(const std::string& manager, const std::function<int()>& look) const {
    EXPECT_EQ(look(), 0) << Stderr();
    const std::string place = MissionPlace(Trace(), manager);
    if (place.empty()) ADD_FAILURE() << "no " << manager << " mission started";
    ForgetTheSave();
    return place;
  }
  // Where the first mission of the manager's job waits, from its log line; empty when none started.
  static std::string MissionPlace(const std::vector<nlohmann::json>& trace, const std::string& manager) {
    const std::string said = manager + ": mission at ";
    for (const auto& record : trace)
      if (const std::string text = record.value("text", ""); text.rfind(said, 0) == 0)
        return text.substr(said.size(), text.find(',') - said.size());
    return "";
  }
  // The probes of the object with this name, in order.
  static std::vector<nlohmann::json> Probes(const std::vector<nlohmann::json>& trace, const std::string& name) {
    std::vector<nlohmann::json> found;
    for (const auto& record : trace)
      if (record["kind"] == "probe" && record["name"] == name) found.push_back(record);
    return found;
  }
  // Each completed job as "Job salary experience", in order.
  static std::vector<std::string> Completions(const std::vector<nlohmann::json>& trace) {
    std::vector<std::string> found;
    for (const auto& record : trace)
      if (record["kind"] == "event" && record["name"] == "JobCompletionEvent")
        found.push_back(record["jobType"].get<std::string>() + " " + std::to_string(record["salary"].get<int>()) + " " +
                        std::to_string(record["experience"].get<int>()));
    return found;
  }

  TempFolder folder;
};

}  // namespace enginetest
