#pragma once

#include <array>
#include <optional>
#include <string>

#include "Scripts/Data/Enums/DanceHitType.h"
#include "Scripts/Jobs/Dancer/NoteType.h"
#include "core/ui/BaseUI.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Handle.h"
#include "engine/object/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class DanceHitEvent;
class DancerMissionManager;
class NoteBehavior;

// The dance screen: four lanes of falling notes, each with its spawn point, its
// bad, good and perfect zones, a highlight shown while its button is held and
// an effect; the song's name, author, running score and progress bar; the
// judgement labels. A press judges the best note in reach of its lane; the
// points go to the dance manager, which also spawns and clears the notes.
class JobDancePanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(JobDancePanel, "JobDancePanel")

 public:
  // What the screen holds of one lane, indexed by NoteType.
  struct Lane {
    engine::Handle<engine::GameObject> perfectZone;
    engine::Handle<engine::GameObject> goodZone;
    engine::Handle<engine::GameObject> badZone;
    engine::Handle<engine::Transform> spawn;
    engine::Handle<engine::Image> bright;  // shown while the lane's button is down
    engine::Handle<engine::ParticleSystem> vfx;
  };

  engine::Handle<engine::Text> SongName;
  engine::Handle<engine::Text> Author;
  engine::Handle<engine::Text> MaxScore;  // the running score against the song's best
  engine::Handle<engine::Image> FillSongTime;
  std::array<Lane, 4> lanes;
  engine::Handle<engine::RectTransform> ImageDance;  // the marker travelling along the song's bar
  engine::Handle<engine::Image> imageDanceImage;
  engine::Handle<DancerMissionManager> manager;
  engine::Handle<engine::Text> missText;
  engine::Handle<engine::Text> badText;
  engine::Handle<engine::Text> goodText;
  engine::Handle<engine::Text> perfectText;

  // How long a judgement label stays, seconds.
  static constexpr float kLabelSeconds = 1.0f;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Shows the screen for a song, its progress empty and no label up.
  void SetInfo(const std::string& songName, const std::string& author, const std::string& scoreLine);
  void SetScoreLine(const std::string& text);
  void SetSongProgress(float fraction);

  // A lane button's press and release.
  void Press(NoteType lane);
  void Release(NoteType lane);

  // Points for a judgement, and its label through DanceHitEvent.
  void ScoreHit(DanceHitType hit, NoteBehavior* note);
  void HitMiss(NoteBehavior* note) { ScoreHit(DanceHitType::Miss, note); }
  // The second share of a completed hold: points, no label.
  void AddHoldPoints(int points);

  // The best unjudged note of the lane in a zone and in reach, or none.
  NoteBehavior* FindNearestNote(NoteType lane) const;
  NoteBehavior* FindHeldNote(NoteType lane) const;
  // The height of the lane's "perfect", "good" or "bad" zone; the largest float for any other name.
  float GetZoneY(NoteType lane, const std::string& zoneType) const;
  void PlayHoldEffect(NoteType lane);
  void StopHoldEffect(NoteType lane);
  // A note leaves the screen for its pool.
  void ReturnNote(NoteBehavior& note);

  // The close button: the show is abandoned, the job stays chosen.
  void Close();

 private:
  void OnDanceHit(const DanceHitEvent& e);
  void HideLabels();
  engine::Routine HideLabelLater();
  const Lane* LaneOf(NoteType lane) const;

  float markerStartX_ = 0.0f;
  float markerEndX_ = 0.0f;
  std::optional<engine::RoutineHandle> labelTimer_;
};

// Handles are copied with the component that holds them, so the classes they
// point to must be complete wherever this header is.
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"  // IWYU pragma: keep
