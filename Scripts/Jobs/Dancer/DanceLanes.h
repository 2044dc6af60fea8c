#pragma once

// Where the rhythm lanes lie, in the lanes' own space: layout pixels of a
// screen 1080 high, measured from the bottom-left corner of the lane area,
// which sits on the bottom edge of the screen. Each lane holds, from the top,
// its bad, good and perfect zones, touching without gaps, so a falling note
// passes from one to the next and is never outside a zone in between.
struct DanceLanes {
  // Units per second a note falls.
  static constexpr float kNoteSpeed = 300.0f;
  // How far a note may lie from its zone's height and still be judged.
  static constexpr float kReach = 120.0f;
  static constexpr float kPerfectBottom = 160.0f;
  static constexpr float kPerfectHeight = 60.0f;
  static constexpr float kGoodHeight = 60.0f;
  static constexpr float kBadHeight = 80.0f;
  // Notes appear this far above the middle of the perfect zone.
  static constexpr float kSpawnAbovePerfect = 600.0f;
  static constexpr float kAreaWidth = 960.0f;
  static constexpr float kAreaHeight = 1080.0f;
  static constexpr float kLaneWidth = 160.0f;
  // The notes' target: the bottom edge of the screen.
  static constexpr float kBottom = 0.0f;

  static constexpr float PerfectCentre() { return kPerfectBottom + kPerfectHeight * 0.5f; }
  static constexpr float GoodBottom() { return kPerfectBottom + kPerfectHeight; }
  static constexpr float GoodCentre() { return GoodBottom() + kGoodHeight * 0.5f; }
  static constexpr float BadBottom() { return GoodBottom() + kGoodHeight; }
  static constexpr float BadCentre() { return BadBottom() + kBadHeight * 0.5f; }
  static constexpr float BadTop() { return BadBottom() + kBadHeight; }
  static constexpr float SpawnY() { return PerfectCentre() + kSpawnAbovePerfect; }
  // Seconds from a note's spawn until it lies on a height, falling.
  static constexpr float SecondsTo(float y) { return (SpawnY() - y) / kNoteSpeed; }
};
