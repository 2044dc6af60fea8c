#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "Scripts/Data/Content/ContentProblem.h"
#include "Scripts/Data/Content/GameContent.h"

// Reads every table and catalogue of content/ once and checks it. A table with
// a row that cannot be read is left empty; every problem is reported with its
// file and row.
class ContentLoader {
 public:
  static std::unique_ptr<GameContent> Load(const std::filesystem::path& directory,
                                           std::vector<ContentProblem>& problems);
  // As Load, with every problem as an error line of the log.
  static std::unique_ptr<GameContent> LoadAndReport(const std::filesystem::path& directory);
  // The content shipped with the game.
  static std::filesystem::path DefaultDirectory();

 private:
  static void LoadShops(const std::filesystem::path& directory, GameContent& content,
                        std::vector<ContentProblem>& problems);
  static void LoadJobs(const std::filesystem::path& directory, GameContent& content,
                       std::vector<ContentProblem>& problems);
  static void LoadLevels(const std::filesystem::path& directory, GameContent& content,
                         std::vector<ContentProblem>& problems);
  static void LoadTown(const std::filesystem::path& directory, GameContent& content,
                       std::vector<ContentProblem>& problems);
  static void LoadJobDatabase(const std::filesystem::path& directory, GameContent& content,
                              std::vector<ContentProblem>& problems);
  static void LoadCatalogues(const std::filesystem::path& directory, GameContent& content,
                             std::vector<ContentProblem>& problems);
  // After the tables, whose places and counts it must hold.
  static void LoadLayout(const std::filesystem::path& directory, GameContent& content,
                         std::vector<ContentProblem>& problems);
  static void LoadAds(const std::filesystem::path& directory, GameContent& content,
                      std::vector<ContentProblem>& problems);
  static void LoadRemoteConfig(const std::filesystem::path& directory, GameContent& content,
                               std::vector<ContentProblem>& problems);
  static void LoadBotNames(const std::filesystem::path& directory, GameContent& content,
                           std::vector<ContentProblem>& problems);
};
