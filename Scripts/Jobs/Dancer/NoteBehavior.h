#pragma once

#include <optional>

#include "Scripts/Jobs/Dancer/NoteType.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Handle.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/routines/Routine.h"

class JobDancePanel;
class NoteObject;

// One rhythm note: it falls down its lane at the fixed rate, knows the
// judgement zone it is in, is judged once by a press of its lane's button
// and, for a hold note, counts its hold until it is complete or let go.
// Every way out (judged, missed at the bottom, cleared) ends in its lane's pool.
class NoteBehavior : public engine::Behaviour {
  ENGINE_BEHAVIOUR(NoteBehavior, "NoteBehavior")

 public:
  static constexpr float holdEffectDelay = 0.2f;  // seconds between the lane effect's replays while held

  NoteType noteType = NoteType::Left;
  float holdDuration = 0.0f;  // seconds; 0 for a tap note
  engine::Handle<JobDancePanel> dancePanel;
  bool isHeld = false;
  bool isProcessed = false;
  float holdTimer = 0.0f;
  int heldScore = 0;  // 0 to 3: the points given again when the hold completes
  bool isInPerfectZone = false;
  bool isInGoodZone = false;
  bool isInBadZone = false;
  engine::Handle<::NoteObject> noteObject;
  bool hasReachedBottom = false;
  engine::Handle<engine::Rigidbody2D> rb;
  float spawnTime = 0.0f;  // game seconds
  float lastHoldEffectTime = 0.0f;

  // A chart length above 1 is a hold of length - 1 seconds; 1 or less a tap.
  void Initialize(NoteType type, float length, JobDancePanel* panel);
  // Clears what a note taken again from its pool kept from its last fall.
  void Reset();
  // 3 in the perfect zone, 2 in the good, 1 in the bad, 0 in none.
  int ZoneRank() const;
  void ProcessHit();
  void OnButtonRelease();
  void PoolDestroy();
  void StopFalling();

  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 private:
  engine::Routine Fall();
  void StepHold(float dt);
  // The hold is over, completed or let go: the note is judged and goes back.
  void EndHold();
  void ShowFill(float amount);

  std::optional<engine::RoutineHandle> fall_;
};

// Handles are copied with the component that holds them, so the classes they
// point to must be complete wherever this header is.
#include "Scripts/Jobs/Dancer/JobDancePanel.h"  // IWYU pragma: keep
#include "Scripts/Jobs/Dancer/NoteObject.h"     // IWYU pragma: keep
