/*
 * Copies the whole content folder to a temporary directory, lets a test alter files there and
 * deletes the copy when the object goes out of scope. A test edits the copy first and then gives
 * Directory() to the code it checks, all while the object is alive. Changes are on disk when an
 * edit method returns, so later edits build on earlier ones.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

// A private copy of the shipped content that a test may break.
class ContentCopy {
 public:
  using Json = nlohmann::ordered_json;

  static std::filesystem::path Shipped() { return std::filesystem::path(TOWN_SOURCE_DIR) / "content"; }

  // The name tells copies apart within one run, so two that are alive together need different
  // names.
  explicit ContentCopy(const std::string& name)
      : directory_(std::filesystem::temp_directory_path() /
                   ("town-content-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()))) {
    // A run that stopped early can leave its folder behind, and copy reports an error for a file
    // that already exists.
    std::filesystem::remove_all(directory_);
    std::filesystem::copy(Shipped(), directory_, std::filesystem::copy_options::recursive);
  }
  ~ContentCopy() { std::filesystem::remove_all(directory_); }
  // A second owner would delete the folder while the first still uses it.
  ContentCopy(const ContentCopy&) = delete;
  ContentCopy& operator=(const ContentCopy&) = delete;

  const std::filesystem::path& Directory() const { return directory_; }

  // Changes the row `index` of the file's only list.
  void EditRow(const std::string& file, std::size_t index, const std::function<void(Json&)>& edit) {
    // The list is taken as the first member of the root, whatever its key; at() throws for an
    // index past its end.
    Edit(file, [&](Json& root) { edit(root.begin()->at(index)); });
  }

  void Edit(const std::string& file, const std::function<void(Json&)>& edit) {
    Json root = Json::parse(std::ifstream(directory_ / file));
    edit(root);
    std::ofstream(directory_ / file) << root.dump(2);
  }

  void Write(const std::string& file, const std::string& text) { std::ofstream(directory_ / file) << text; }

  // Replaces the first `from` in the file's text, for faults a parsed edit cannot make.
  void ReplaceText(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(directory_ / file);
    std::string text{std::istreambuf_iterator<char>(in), {}};
    const std::size_t at = text.find(from);
    // A failed ASSERT leaves only this method: the file stays as it was and the calling test goes
    // on, already marked as failed.
    ASSERT_NE(at, std::string::npos) << from << " is not in " << file;
    Write(file, text.replace(at, from.size(), to));
  }

 private:
  std::filesystem::path directory_;
};
