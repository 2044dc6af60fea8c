/*
 * Turns lane presses into judgements and shows the song's progress. A press lights the lane, picks
 * one note from the manager's activeNotes and lets that note judge itself; the note answers
 * through ScoreHit, which passes the points to the manager and raises DanceHitEvent, and the panel
 * listens for that event to put up the label. A release goes to the lane's held note. The list of
 * notes stays with the manager, so without one no note is found and points are dropped.
 */
#include "Scripts/Jobs/Dancer/JobDancePanel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "Scripts/Event/DanceHitEvent.h"
#include "Scripts/GameManger/UIManager.h"
#include "Scripts/Jobs/Dancer/DanceLanes.h"
#include "Scripts/Jobs/Dancer/DancerMissionManager.h"
#include "Scripts/Jobs/Dancer/NoteBehavior.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/routines/Waits.h"
#include "engine/ui/RectTransform.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
void SetShown(engine::Component* part, bool shown) {
  if (part) part->gameObject()->SetActive(shown);
}
}  // namespace

void JobDancePanel::Awake() {
  BaseUI::Awake();
  for (const Lane& lane : lanes) SetShown(lane.bright.Get(), false);
  HideLabels();
}

// The marker's way along the bar is taken from where the scene put it.
void JobDancePanel::Start() {
  engine::RectTransform* marker = ImageDance.Get();
  const engine::Image* bar = FillSongTime.Get();
  const auto* barRect = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
  if (!marker || !barRect) return;
  markerStartX_ = marker->anchoredPosition.x;
  // The bar's width is the marker's whole way: from x 100 along a bar 400 wide it ends at 500, and
  // Update puts it at 200 when the fill is 0.25.
  markerEndX_ = markerStartX_ + barRect->sizeDelta.x;
}

void JobDancePanel::OnEnable() { EventManager::Instance().AddListener(this, &JobDancePanel::OnDanceHit); }

void JobDancePanel::OnDisable() {
  EventManager::Instance().RemoveListener(this, &JobDancePanel::OnDanceHit);
  // The stored handle is emptied as the routine is stopped, so a later hit cannot stop the same
  // routine again. The labels are hidden by hand because the routine that would do it is gone.
  if (labelTimer_) StopRoutine(*std::exchange(labelTimer_, std::nullopt));
  HideLabels();
}

void JobDancePanel::Update() {
  engine::RectTransform* marker = ImageDance.Get();
  const engine::Image* bar = FillSongTime.Get();
  if (!marker || !bar) return;
  marker->anchoredPosition.x =
      markerStartX_ + std::clamp(bar->fillAmount(), 0.0f, 1.0f) * (markerEndX_ - markerStartX_);
}

void JobDancePanel::SetInfo(const std::string& songName, const std::string& author, const std::string& scoreLine) {
  Show();
  if (engine::Text* name = SongName.Get()) name->text = songName;
  if (engine::Text* line = Author.Get()) line->text = author;
  SetScoreLine(scoreLine);
  if (engine::Image* image = imageDanceImage.Get()) image->SetFillAmount(0.0f);
  SetSongProgress(0.0f);
  if (engine::RectTransform* marker = ImageDance.Get()) marker->anchoredPosition.x = markerStartX_;
  HideLabels();
}

void JobDancePanel::SetScoreLine(const std::string& text) {
  if (engine::Text* score = MaxScore.Get()) score->text = text;
}

void JobDancePanel::SetSongProgress(float fraction) {
  if (engine::Image* bar = FillSongTime.Get()) bar->SetFillAmount(fraction);
}

const JobDancePanel::Lane* JobDancePanel::LaneOf(NoteType lane) const {
  // A negative number turns into a huge index in the unsigned cast, so the one comparison below
  // refuses values on both sides of 0 to 3.
  const auto index = static_cast<std::size_t>(lane);
  return index < lanes.size() ? &lanes[index] : nullptr;
}

// The highlight and effect come on whether or not a note is there; a press that finds no note
// counts as a miss.
void JobDancePanel::Press(NoteType lane) {
  if (const Lane* parts = LaneOf(lane)) SetShown(parts->bright.Get(), true);
  PlayHoldEffect(lane);
  if (NoteBehavior* note = FindNearestNote(lane)) note->ProcessHit();
  else HitMiss(nullptr);
}

void JobDancePanel::Release(NoteType lane) {
  if (const Lane* parts = LaneOf(lane)) SetShown(parts->bright.Get(), false);
  StopHoldEffect(lane);
  if (NoteBehavior* note = FindHeldNote(lane)) note->OnButtonRelease();
}

// The manager gets the hit's number as points before the event goes out, so listeners run after
// the score call. A miss takes the same path as the other judgements.
void JobDancePanel::ScoreHit(DanceHitType hit, NoteBehavior* /*note*/) {
  if (DancerMissionManager* dance = manager.Get()) dance->UpdateScore(EnumTraits<DanceHitType>::ToNumber(hit));
  EventManager::Instance().Raise(DanceHitEvent{hit});
}

void JobDancePanel::AddHoldPoints(int points) {
  if (DancerMissionManager* dance = manager.Get()) dance->UpdateScore(points);
}

float JobDancePanel::GetZoneY(NoteType lane, const std::string& zoneType) const {
  const Lane* parts = LaneOf(lane);
  const engine::GameObject* zone = nullptr;
  if (parts && zoneType == "perfect") zone = parts->perfectZone.Get();
  else if (parts && zoneType == "good") zone = parts->goodZone.Get();
  else if (parts && zoneType == "bad") zone = parts->badZone.Get();
  // A lane without the zone object also gets the largest float, which puts every note out of reach
  // of it instead of failing.
  return zone ? zone->transform()->position().y : std::numeric_limits<float>::max();
}

NoteBehavior* JobDancePanel::FindNearestNote(NoteType lane) const {
  const DancerMissionManager* dance = manager.Get();
  if (!dance) return nullptr;
  // Indexed by ZoneRank, so the order must match its 0 to 3; rank 0 is skipped before the lookup.
  static constexpr const char* kZoneNames[] = {"", "bad", "good", "perfect"};
  NoteBehavior* best = nullptr;
  float bestDistance = 0.0f;
  for (const auto& handle : dance->activeNotes) {
    NoteBehavior* note = handle.Get();
    if (!note || !note->gameObject()->activeInHierarchy() || note->noteType != lane || note->isProcessed) continue;
    const int rank = note->ZoneRank();
    if (rank == 0) continue;
    const float distance = std::abs(note->transform()->position().y - GetZoneY(lane, kZoneNames[rank]));
    // Rank decides first, then the earlier spawn, then the shorter distance to the zone's height.
    // A perfect note beats an older good one; of two good notes spawned at 1.0 and 1.5 seconds the
    // first wins even if it is farther away.
    const bool better = !best || rank > best->ZoneRank() ||
                        (rank == best->ZoneRank() && (note->spawnTime < best->spawnTime ||
                                                      (note->spawnTime == best->spawnTime && distance < bestDistance)));
    if (better) {
      best = note;
      bestDistance = distance;
    }
  }
  // Reach is measured from the zone the note is in, and only for the winner.
  return best && bestDistance <= DanceLanes::kReach ? best : nullptr;
}

NoteBehavior* JobDancePanel::FindHeldNote(NoteType lane) const {
  const DancerMissionManager* dance = manager.Get();
  if (!dance) return nullptr;
  for (const auto& handle : dance->activeNotes) {
    NoteBehavior* note = handle.Get();
    if (note && note->gameObject()->activeInHierarchy() && note->noteType == lane && note->isHeld) return note;
  }
  return nullptr;
}

void JobDancePanel::PlayHoldEffect(NoteType lane) {
  const Lane* parts = LaneOf(lane);
  engine::ParticleSystem* effect = parts ? parts->vfx.Get() : nullptr;
  // An effect still playing is left alone, so a held note can ask for it repeatedly without
  // restarting it.
  if (effect && !effect->isPlaying()) effect->Play();
}

void JobDancePanel::StopHoldEffect(NoteType lane) {
  const Lane* parts = LaneOf(lane);
  engine::ParticleSystem* effect = parts ? parts->vfx.Get() : nullptr;
  if (effect && effect->isPlaying()) effect->Stop();
}

void JobDancePanel::ReturnNote(NoteBehavior& note) {
  if (DancerMissionManager* dance = manager.Get()) dance->ReturnNote(note);
}

void JobDancePanel::Close() {
  if (DancerMissionManager* dance = manager.Get()) {
    // The current job type is passed as the new one, because closing the screen abandons the show
    // without changing jobs.
    dance->CancelMission(JobType::Dancer);
    dance->ReleasePlayer();
  }
  if (InGamePanel* hud = UIManager::Hud()) hud->HideMissionInfo();
  HideLabels();
  Hide();
}

void JobDancePanel::OnDanceHit(const DanceHitEvent& e) {
  engine::Text* label = nullptr;
  switch (e.hitType) {
    case DanceHitType::Perfect: label = perfectText.Get(); break;
    case DanceHitType::Good: label = goodText.Get(); break;
    case DanceHitType::Bad: label = badText.Get(); break;
    case DanceHitType::Miss: label = missText.Get(); break;
  }
  if (!label) return;
  // Clears the previous judgement first, so two labels never overlap when hits come quickly.
  HideLabels();
  label->color.a = 1.0f;
  label->gameObject()->SetActive(true);
  // Each hit restarts the wait: with hits at 0 and 0.6 seconds the second label goes at 1.6, where
  // the first timer would have cut it off at 1.0.
  if (labelTimer_) StopRoutine(*labelTimer_);
  labelTimer_ = StartRoutine(HideLabelLater());
}

engine::Routine JobDancePanel::HideLabelLater() {
  co_await engine::WaitForSeconds(kLabelSeconds);
  // Forgotten before the routine ends, so OnDisable and the next hit do not try to stop a finished
  // routine.
  labelTimer_.reset();
  HideLabels();
}

void JobDancePanel::HideLabels() {
  for (engine::Text* label : {missText.Get(), badText.Get(), goodText.Get(), perfectText.Get()}) SetShown(label, false);
}
