// A writer process is killed with SIGKILL at random points of its save loop;
// every time, the file must open clean and hold every flush that returned,
// whole: one generation across all keys, never a mix. A store salvaging a
// damaged file is killed the same way: the file is then either the damaged one
// or the whole salvage.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/store/SqliteSettingsStore.h"
#include "tests/engine/store/SqlRows.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int kKeys = 40;
constexpr int kKills = 200;
constexpr int kSalvageKills = 60;
constexpr int kPageMoveKills = 40;
// Spins before a kill, up to about as long as a salvage or a page size move takes.
constexpr std::uint32_t kSalvageSpin = 20'000'000;

std::string TextOf(int generation) { return std::string(static_cast<std::size_t>(generation % 300 + 1), 'a' + generation % 26) + std::to_string(generation); }

// One generation: every key changes, one changes kind, one comes and goes.
void WriteGeneration(engine::SettingsStore& store, int generation) {
  store.SetInt("gen", generation);
  for (int k = 0; k < kKeys; ++k) store.SetInt("k" + std::to_string(k), generation);
  store.SetString("text", TextOf(generation));
  if (generation % 3 == 0) store.SetInt("kind", generation);
  else if (generation % 3 == 1) store.SetFloat("kind", static_cast<float>(generation) + 0.5f);
  else store.SetString("kind", std::to_string(generation));
  if (generation % 2) store.DeleteKey("even");
  else store.SetInt("even", generation);
}

[[noreturn]] void RunWriter(const std::string& path, int ackFd) {
  engine::SqliteSettingsStore store(path);
  for (int generation = store.GetInt("gen") + 1;; ++generation) {
    WriteGeneration(store, generation);
    if (store.Flush() && write(ackFd, &generation, sizeof generation) != sizeof generation) _exit(3);
  }
}

void ExpectWholeGeneration(const engine::SettingsStore& store, int generation) {
  for (int k = 0; k < kKeys; ++k) ASSERT_EQ(store.GetInt("k" + std::to_string(k), -1), generation) << "key k" << k;
  if (generation == 0) return;
  ASSERT_EQ(store.GetString("text"), TextOf(generation));
  if (generation % 3 == 0) ASSERT_EQ(store.GetInt("kind", -1), generation);
  else if (generation % 3 == 1) ASSERT_EQ(store.GetFloat("kind"), static_cast<float>(generation) + 0.5f);
  else ASSERT_EQ(store.GetString("kind"), std::to_string(generation));
  ASSERT_EQ(store.HasKey("even"), generation % 2 == 0);
}

// What integrity_check says of the file: "ok" when it is whole.
std::string IntegrityOf(const std::string& path) {
  std::string result;
  for (const std::string& row : storetest::SqlRows(path, "PRAGMA integrity_check")) result += row;
  return result;
}

// Reads acknowledged generations; with a limit, stops after that many.
int ReadAcks(int fd, int& last, int limit) {
  int count = 0;
  int generation = 0;
  while ((limit < 0 || count < limit) && read(fd, &generation, sizeof generation) == sizeof generation) {
    last = generation;
    ++count;
  }
  return count;
}

TEST(SettingsCrashTest, AKilledWriterKeepsEveryReturnedFlushWhole) {
  enginetest::TempFolder folder;
  const std::string path = folder.File("settings.db");
  std::mt19937 random(20261227);
  int acknowledged = 0;
  int killedMidLoop = 0;
  for (int round = 0; round < kKills; ++round) {
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeFds[0]);
      engine::Log::SetEnabled(false);
      RunWriter(path, pipeFds[1]);
    }
    close(pipeFds[1]);
    int last = acknowledged;
    const int acks = ReadAcks(pipeFds[0], last, static_cast<int>(random() % 4));
    volatile std::uint32_t spin = random() % 200000;
    while (spin > 0) spin = spin - 1;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;
    ReadAcks(pipeFds[0], last, -1);
    close(pipeFds[0]);
    if (acks > 0) ++killedMidLoop;

    ASSERT_EQ(IntegrityOf(path), "ok") << "after kill " << round;
    engine::SqliteSettingsStore store(path);
    ASSERT_TRUE(store.MovedAsideTo().empty()) << "after kill " << round;
    const int generation = store.GetInt("gen");
    ASSERT_GE(generation, last) << "a returned flush was lost after kill " << round;
    ASSERT_LE(generation, last + 1) << "after kill " << round;
    ExpectWholeGeneration(store, generation);
    acknowledged = generation;
  }
  EXPECT_GT(acknowledged, kKills / 2);
  EXPECT_GT(killedMidLoop, kKills / 2);
}

// kKeys good rows and one whose type breaks the table's check.
void WriteDamagedSave(const std::string& path) {
  {
    engine::SqliteSettingsStore store(path);
    WriteGeneration(store, 7);
    ASSERT_TRUE(store.Flush());
  }
  storetest::SqlRows(path, "PRAGMA ignore_check_constraints=ON; INSERT INTO settings VALUES('Gem', 'i~t', 1)");
}

struct Round {
  int index;
  int count;
};

bool Salvaged(const engine::SqliteSettingsStore& store) { return !store.MovedAsideTo().empty(); }
bool Opened(const engine::SqliteSettingsStore& store) { return store.IsOpen(); }

// A copy of source in the round's own folder (its path in path), opened by a
// child that is killed after a random spin; the child exits 0 when it got to
// the end and what it did passes done. The first round kills before the
// opening can start and the last lets it finish, so both outcomes are seen
// however busy the machine is.
void KillWhileOpening(const enginetest::TempFolder& folder, const std::string& source, Round round,
                      std::mt19937& random, bool (*done)(const engine::SqliteSettingsStore&), std::string& path) {
  const std::filesystem::path data = folder.path() / ("round" + std::to_string(round.index));
  std::filesystem::create_directories(data);
  path = (data / "settings.db").string();
  std::filesystem::copy_file(source, path);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    engine::Log::SetEnabled(false);
    engine::Log::SetOutput(nullptr);
    engine::SqliteSettingsStore store(path);
    _exit(done(store) ? 0 : 4);
  }
  const bool last = round.index == round.count - 1;
  volatile std::uint32_t spin = round.index == 0 || last ? 0 : random() % kSalvageSpin;
  while (spin > 0) spin = spin - 1;
  if (!last) kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) || WEXITSTATUS(status) == 0) << "status " << status;
}

TEST(SettingsCrashTest, AKilledSalvageLeavesTheDamagedFileOrTheWholeSalvage) {
  enginetest::TempFolder folder;
  const std::string damaged = folder.File("damaged.db");
  WriteDamagedSave(damaged);
  const auto damagedRows = storetest::SqlRows(damaged, "SELECT key, type, value FROM settings ORDER BY key");
  std::vector<std::string> goodRows = damagedRows;
  std::erase(goodRows, "Gem|i~t|1");
  ASSERT_EQ(goodRows.size(), damagedRows.size() - 1);

  std::mt19937 random(20261228);
  int leftDamaged = 0;
  int salvaged = 0;
  for (int round = 0; round < kSalvageKills; ++round) {
    std::string path;
    ASSERT_NO_FATAL_FAILURE(KillWhileOpening(folder, damaged, {round, kSalvageKills}, random, Salvaged, path));

    const auto rows = storetest::SqlRows(path, "SELECT key, type, value FROM settings ORDER BY key");
    if (IntegrityOf(path) == "ok") {
      ASSERT_EQ(rows, goodRows) << "a partial salvage after kill " << round;
      ++salvaged;
    } else {
      ASSERT_EQ(rows, damagedRows) << "the damaged file changed after kill " << round;
      ++leftDamaged;
    }
    engine::SqliteSettingsStore store(path);
    ExpectWholeGeneration(store, 7);
  }
  EXPECT_GT(leftDamaged, 0);
  EXPECT_GT(salvaged, 0);
}

// A file of the earlier page size, big enough that moving it takes a while.
void WriteEarlierPageSizeSave(const std::string& path) {
  std::ofstream(path, std::ios::binary).flush();
  storetest::SqlRows(path,
                     "PRAGMA page_size=4096; PRAGMA journal_mode=WAL; CREATE TABLE settings("
                     "key TEXT PRIMARY KEY NOT NULL, "
                     "type TEXT NOT NULL CHECK (type = 'int' OR type = 'float' OR type = 'string'), "
                     "value NOT NULL) WITHOUT ROWID; "
                     "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
                     "INSERT INTO settings SELECT 'key' || i, 'string', printf('%0100d', i) FROM n");
}

TEST(SettingsCrashTest, AKilledPageSizeMoveLeavesEveryRowInOnePageSizeOrTheOther) {
  enginetest::TempFolder folder;
  const std::string earlier = folder.File("earlier.db");
  WriteEarlierPageSizeSave(earlier);
  const auto rows = storetest::SqlRows(earlier, "SELECT key, type, value FROM settings ORDER BY key");
  ASSERT_EQ(rows.size(), 3000u);

  std::mt19937 random(20261229);
  std::map<std::string, int> roundsByPageSize;
  for (int round = 0; round < kPageMoveKills; ++round) {
    std::string path;
    ASSERT_NO_FATAL_FAILURE(KillWhileOpening(folder, earlier, {round, kPageMoveKills}, random, Opened, path));

    ASSERT_EQ(IntegrityOf(path), "ok") << "after kill " << round;
    ASSERT_EQ(storetest::SqlRows(path, "SELECT key, type, value FROM settings ORDER BY key"), rows)
        << "after kill " << round;
    const auto pageSize = storetest::SqlRows(path, "PRAGMA page_size");
    ASSERT_EQ(pageSize.size(), 1u);
    ++roundsByPageSize[pageSize[0]];
    engine::SqliteSettingsStore store(path);
    ASSERT_TRUE(store.MovedAsideTo().empty()) << "after kill " << round;
    ASSERT_EQ(store.Values().size(), 3000u) << "after kill " << round;
  }
  EXPECT_GT(roundsByPageSize["4096"], 0) << ::testing::PrintToString(roundsByPageSize);
  EXPECT_GT(roundsByPageSize["8192"], 0) << ::testing::PrintToString(roundsByPageSize);
  EXPECT_EQ(roundsByPageSize["4096"] + roundsByPageSize["8192"], kPageMoveKills);
}

}  // namespace
