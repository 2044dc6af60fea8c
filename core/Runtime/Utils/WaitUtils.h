/*
 * Gathers ready-made wait values so that routines share named durations instead of building a wait
 * at each pause. All are compile-time constants: WaitForFrame comes from EndOfFrame, the rest from
 * Seconds with a fixed length. The p in a name marks the decimal point, so Wait0p15Sec is 0.15
 * seconds, but a few names shorten the length they hold.
 */
#pragma once

#include "core/Runtime/Utils/CachedWait.h"

namespace ZorvGame::Core::Runtime::Utils {

// The shared waits of timed routines: `co_await WaitUtils::Wait0p1Sec;`.
// Every one but WaitForFrame counts scaled game seconds.
class WaitUtils {
 public:
  // Takes no length, unlike the others, so it suits work paced by frames and not by a duration.
  static constexpr CachedWait WaitForFrame = CachedWait::EndOfFrame();
  // A zero length still goes through Seconds, so this is built as a timed wait and is not an alias
  // of WaitForFrame.
  static constexpr CachedWait Wait0Sec = CachedWait::Seconds(0.0f);
  static constexpr CachedWait Wait0p001Sec = CachedWait::Seconds(0.001f);
  static constexpr CachedWait Wait0p005Sec = CachedWait::Seconds(0.005f);
  static constexpr CachedWait Wait0p01Sec = CachedWait::Seconds(0.01f);
  static constexpr CachedWait Wait0p02Sec = CachedWait::Seconds(0.02f);
  // At 0.015 this is shorter than the 0.02 before it; the list is not strictly ascending here.
  static constexpr CachedWait Wait0p015Sec = CachedWait::Seconds(0.015f);
  static constexpr CachedWait Wait0p03Sec = CachedWait::Seconds(0.03f);
  static constexpr CachedWait Wait0p05Sec = CachedWait::Seconds(0.05f);
  static constexpr CachedWait Wait0p1Sec = CachedWait::Seconds(0.1f);
  static constexpr CachedWait Wait0p12Sec = CachedWait::Seconds(0.12f);
  static constexpr CachedWait Wait0p15Sec = CachedWait::Seconds(0.15f);
  static constexpr CachedWait Wait0p2Sec = CachedWait::Seconds(0.2f);
  // Some names end in Secs and others in Sec; the unit is seconds either way.
  static constexpr CachedWait Wait0p25Secs = CachedWait::Seconds(0.25f);
  static constexpr CachedWait Wait0p3Sec = CachedWait::Seconds(0.3f);
  static constexpr CachedWait Wait0p35Sec = CachedWait::Seconds(0.35f);
  static constexpr CachedWait Wait0p4Sec = CachedWait::Seconds(0.4f);
  static constexpr CachedWait Wait0p5Sec = CachedWait::Seconds(0.5f);
  static constexpr CachedWait Wait0p55Sec = CachedWait::Seconds(0.55f);
  static constexpr CachedWait Wait0p6Sec = CachedWait::Seconds(0.6f);
  // Holds 0.667, about two thirds of a second, although the name stops at 0.66.
  static constexpr CachedWait Wait0p66Sec = CachedWait::Seconds(0.667f);
  static constexpr CachedWait Wait0p7Sec = CachedWait::Seconds(0.7f);
  static constexpr CachedWait Wait0p8Sec = CachedWait::Seconds(0.8f);
  static constexpr CachedWait Wait0p9Sec = CachedWait::Seconds(0.9f);
  static constexpr CachedWait Wait1Sec = CachedWait::Seconds(1.0f);
  static constexpr CachedWait Wait1p1Sec = CachedWait::Seconds(1.1f);
  static constexpr CachedWait Wait1p2Sec = CachedWait::Seconds(1.2f);
  // Holds 1.333, so it lasts 0.033 seconds longer than the name suggests; timing matched to it
  // depends on the full value.
  static constexpr CachedWait Wait1p3Sec = CachedWait::Seconds(1.333f);
  static constexpr CachedWait Wait1p4Sec = CachedWait::Seconds(1.4f);
  static constexpr CachedWait Wait1p5Sec = CachedWait::Seconds(1.5f);
  static constexpr CachedWait Wait1p533Sec = CachedWait::Seconds(1.533f);
  static constexpr CachedWait Wait1p6Sec = CachedWait::Seconds(1.6f);
  static constexpr CachedWait Wait1p7Sec = CachedWait::Seconds(1.7f);
  static constexpr CachedWait Wait1p8Sec = CachedWait::Seconds(1.8f);
  static constexpr CachedWait Wait1p9Sec = CachedWait::Seconds(1.9f);
  static constexpr CachedWait Wait2Secs = CachedWait::Seconds(2.0f);
  static constexpr CachedWait Wait3Secs = CachedWait::Seconds(3.0f);
  static constexpr CachedWait Wait3p5Secs = CachedWait::Seconds(3.5f);
  static constexpr CachedWait Wait4Secs = CachedWait::Seconds(4.0f);
  static constexpr CachedWait Wait4p1Sec = CachedWait::Seconds(4.1f);
  static constexpr CachedWait Wait4p65Secs = CachedWait::Seconds(4.65f);
  static constexpr CachedWait Wait5Secs = CachedWait::Seconds(5.0f);
  static constexpr CachedWait Wait8Secs = CachedWait::Seconds(8.0f);
  // The one timed wait whose name gives no length: at 0.08 seconds, ten in a row come to 0.8
  // scaled seconds.
  static constexpr CachedWait Text = CachedWait::Seconds(0.08f);
};

}  // namespace ZorvGame::Core::Runtime::Utils
