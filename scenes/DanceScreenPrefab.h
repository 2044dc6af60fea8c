#pragma once

#include <string>

#include "Scripts/Jobs/Dancer/NoteType.h"

namespace engine {
class GameObject;
class Resources;
class Transform;
class World;
}  // namespace engine

class JobDancePanel;
class NoteObject;
class UIManager;

// The dance screen over the HUD ("JobDancePanel"): four lanes, left, down, up
// and right across the screen, each with its zones ("<lane>BadZone",
// "<lane>GoodZone", "<lane>PerfectZone"), its spawn point ("<lane>ArrowSpawn")
// and its held button at the bottom ("Lane<lane>"); the song's name, author,
// score and progress bar at the top; the judgement labels; the close button
// "BtnCloseDance". Also the pooled note templates drawn in its lanes.
class DanceScreenPrefab {
 public:
  static constexpr const char* kPanelName = "JobDancePanel";
  static constexpr const char* kCloseButtonName = "BtnCloseDance";
  static constexpr const char* kLanePrefix = "Lane";

  static JobDancePanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);
  // A lane's note template, registered by name.
  static NoteObject* AddNoteTemplate(engine::Resources& resources, const std::string& name, NoteType lane);

 private:
  static void AddLane(engine::World& world, JobDancePanel& panel, engine::Transform& area, NoteType lane);
  static void AddSongInfo(engine::World& world, JobDancePanel& panel, engine::Transform& screen);
  static void AddLabels(engine::World& world, JobDancePanel& panel, engine::Transform& area);
};
