/*
 * Moves a note down its lane in fixed steps, tracks its judgement zone through trigger events and
 * turns a press into a score. Initialize starts each use of a pooled note; ProcessHit then ends a
 * tap at once or begins a hold, which StepHold counts per frame until it completes or
 * OnButtonRelease cuts it short. Points, effects and the return to the pool go through the panel,
 * and isProcessed keeps a note from being judged by two presses.
 */
#include "Scripts/Jobs/Dancer/NoteBehavior.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "Scripts/Jobs/Dancer/DanceLanes.h"
#include "Scripts/Jobs/Dancer/JobDancePanel.h"
#include "Scripts/Jobs/Dancer/NoteObject.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"

namespace {

enum class Zone { None, Perfect, Good, Bad };

// The first of "perfect", "good", "bad" that the zone's name holds, in any case.
Zone ZoneOf(const engine::Collider2D& zone) {
  std::string name = zone.gameObject()->Name();
  // Taken as unsigned char because tolower is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (name.find("perfect") != std::string::npos) return Zone::Perfect;
  if (name.find("good") != std::string::npos) return Zone::Good;
  if (name.find("bad") != std::string::npos) return Zone::Bad;
  return Zone::None;
}

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void NoteBehavior::Initialize(NoteType type, float length, JobDancePanel* panel) {
  noteType = type;
  // A length of 3 holds for 2 seconds, 1.5 for half a second; 1 gives 0, which marks a tap
  // everywhere below.
  holdDuration = length > 1.0f ? length - 1.0f : 0.0f;
  dancePanel = panel;
  spawnTime = Now();
  // Must follow holdDuration, which sets the fill, and precede the new fall, since Reset stops
  // whichever fall is running.
  Reset();
  fall_ = StartRoutine(Fall());
}

void NoteBehavior::Reset() {
  isHeld = false;
  isProcessed = false;
  holdTimer = 0.0f;
  heldScore = 0;
  isInPerfectZone = false;
  isInGoodZone = false;
  isInBadZone = false;
  hasReachedBottom = false;
  lastHoldEffectTime = 0.0f;
  ShowFill(holdDuration > 0.0f ? 1.0f : 0.0f);
  StopFalling();
}

int NoteBehavior::ZoneRank() const {
  if (isInPerfectZone) return 3;
  if (isInGoodZone) return 2;
  if (isInBadZone) return 1;
  return 0;
}

void NoteBehavior::StopFalling() {
  if (fall_) StopRoutine(*std::exchange(fall_, std::nullopt));
}

void NoteBehavior::ShowFill(float amount) {
  const ::NoteObject* visual = noteObject.Get();
  if (engine::Image* fill = visual ? visual->noteLengthFill.Get() : nullptr) fill->SetFillAmount(amount);
}

engine::Routine NoteBehavior::Fall() {
  if (!engine::Camera::main()) {
    engine::Log::Warning("Main camera is missing!");
    co_return;
  }
  for (;;) {
    engine::Rigidbody2D* body = rb.Get();
    if (!body) co_return;  // a note template without a body was said by the scene check
    const engine::Vector2 at = body->position();
    const engine::Vector2 target{at.x, DanceLanes::kBottom};
    // MoveTowards does not overshoot, so the note settles on the bottom and this distance test is
    // met.
    if (engine::Vector2::Distance(at, target) <= 0.01f || hasReachedBottom) {
      // Dropped first, so that PoolDestroy below does not stop this routine from inside itself.
      fall_.reset();
      // A note already judged, such as one being held, only stops here; its hold goes on and
      // returns it to the pool.
      if (!isProcessed && gameObject()->activeInHierarchy()) {
        hasReachedBottom = true;
        if (JobDancePanel* panel = dancePanel.Get()) panel->HitMiss(this);
        PoolDestroy();
      }
      co_return;
    }
    body->MovePosition(
        engine::Vector2::MoveTowards(at, target, DanceLanes::kNoteSpeed * engine::Time::fixedDeltaTime()));
    co_await engine::NextFixedStep();
  }
}

void NoteBehavior::OnTriggerEnter2D(engine::Collider2D& other) {
  const Zone zone = ZoneOf(other);
  if (zone == Zone::None) return;
  // Entering a zone replaces the one before, so at most one flag is set; the exit handler clears
  // only its own zone's flag, and a late exit from the old zone leaves the new one standing.
  isInPerfectZone = zone == Zone::Perfect;
  isInGoodZone = zone == Zone::Good;
  isInBadZone = zone == Zone::Bad;
}

void NoteBehavior::OnTriggerExit2D(engine::Collider2D& other) {
  switch (ZoneOf(other)) {
    case Zone::Perfect: isInPerfectZone = false; break;
    case Zone::Good: isInGoodZone = false; break;
    case Zone::Bad:
      isInBadZone = false;
      if (!isInPerfectZone && !isInGoodZone && !isProcessed && !isHeld)
        if (JobDancePanel* panel = dancePanel.Get()) panel->HitMiss(this);
      break;
    case Zone::None: break;
  }
}

void NoteBehavior::ProcessHit() {
  if (isProcessed) return;
  isProcessed = true;
  JobDancePanel* panel = dancePanel.Get();
  if (!panel) return;
  const int rank = ZoneRank();
  // The rank is cast directly, so DanceHitType's numbers must keep the order of ZoneRank. A hold
  // keeps the same rank as its bonus.
  panel->ScoreHit(static_cast<DanceHitType>(rank), this);
  if (holdDuration > 0.0f) {
    isHeld = true;
    heldScore = rank;
  } else {
    PoolDestroy();
  }
}

void NoteBehavior::Update() {
  if (isHeld && holdDuration > 0.0f && gameObject()->activeInHierarchy()) StepHold(engine::Time::deltaTime());
}

void NoteBehavior::StepHold(float dt) {
  JobDancePanel* panel = dancePanel.Get();
  holdTimer += dt;
  // The fill drops from full to 0.3, not to empty: a 2 second hold shows 0.65 after 1 second.
  ShowFill(std::clamp(1.0f - 0.7f * holdTimer / holdDuration, 0.0f, 1.0f));
  if (Now() - lastHoldEffectTime >= holdEffectDelay) {
    if (panel) panel->PlayHoldEffect(noteType);
    lastHoldEffectTime = Now();
  }
  if (holdTimer < holdDuration) return;
  // The rank is paid a second time on completion: a hold begun in the perfect zone adds 3 more
  // points here.
  if (panel) panel->AddHoldPoints(heldScore);
  EndHold();
}

void NoteBehavior::OnButtonRelease() {
  // Letting go early adds a miss, while the points of the press stay.
  if (holdTimer < holdDuration)
    if (JobDancePanel* panel = dancePanel.Get()) panel->HitMiss(this);
  EndHold();
}

void NoteBehavior::EndHold() {
  isHeld = false;
  isProcessed = true;
  if (JobDancePanel* panel = dancePanel.Get()) panel->StopHoldEffect(noteType);
  // Comes last, after the hold flags and lane effect are settled, because the note may be reused
  // once it is back.
  PoolDestroy();
}

void NoteBehavior::PoolDestroy() {
  // An inactive note counts as already returned, so a second call does nothing.
  if (!gameObject()->activeInHierarchy()) return;
  StopFalling();
  if (JobDancePanel* panel = dancePanel.Get()) panel->ReturnNote(*this);
}

// Drawn where the lanes' space puts it: its place below the spawn point.
void NoteBehavior::LateUpdate() {
  if (auto* rect = GetComponent<engine::RectTransform>()) rect->anchoredPosition = transform()->localPosition().XY();
}

void NoteBehavior::OnDestroy() {
  StopFalling();
  if (JobDancePanel* panel = dancePanel.Get()) panel->StopHoldEffect(noteType);
}
