#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/Data/Content/ContentLoader.h"
#include "tests/Scripts/Data/Content/ContentCopy.h"

// Every problem loading a content folder finds, as check-content prints them.
inline std::vector<std::string> ProblemsIn(const std::filesystem::path& directory) {
  std::vector<ContentProblem> problems;
  ContentLoader::Load(directory, problems);
  std::vector<std::string> lines;
  for (const auto& problem : problems) lines.push_back(problem.ToString());
  return lines;
}

// A suite reading the shipped content once; any problem in it fails the suite.
class ShippedContentSuite : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<ContentProblem> problems;
    content_ = ContentLoader::Load(ContentCopy::Shipped(), problems).release();
    for (const auto& problem : problems) ADD_FAILURE() << problem.ToString();
  }
  static void TearDownTestSuite() {
    delete content_;
    content_ = nullptr;
  }
  static const GameContent& Content() { return *content_; }

 private:
  static inline GameContent* content_ = nullptr;
};
