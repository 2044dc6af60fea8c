#pragma once

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class LeaderBoardItem;
class LeaderBoardManager;
class LeaderBoardPanel;
class UIManager;

// The leaderboard's manager and its screen over the HUD ("LeaderBoardPanel"
// with the list "LeaderboardList", rows "LeaderboardRow_<index>", the rank
// label "LeaderboardRank", the grown copy "LeaderboardPlayerCopy" and the close
// button "BtnCloseLeaderboard"), and the HUD's button beside the rank label
// that opens it ("BtnLeaderboard").
class LeaderboardPrefab {
 public:
  static constexpr const char* kPanelName = "LeaderBoardPanel";
  static constexpr const char* kOpenButtonName = "BtnLeaderboard";
  static constexpr const char* kCloseButtonName = "BtnCloseLeaderboard";
  static constexpr const char* kRowName = "LeaderboardRow";
  // Sizes of the list in layout units.
  static constexpr float kRowHeight = 120.0f;
  static constexpr float kRowSpacing = 10.0f;
  static constexpr float kListPadding = 20.0f;
  static constexpr float kViewportHeight = 800.0f;

  static LeaderBoardPanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static LeaderBoardPanel* AddPanel(engine::World& world, engine::GameObject& canvas, LeaderBoardManager& manager);
  static void AddList(engine::World& world, LeaderBoardPanel& panel, engine::Transform& window);
  static LeaderBoardItem* AddRow(engine::World& world, engine::Transform& parent, const char* name);
  static void AddOpenButton(engine::World& world, UIManager& hub);
};
