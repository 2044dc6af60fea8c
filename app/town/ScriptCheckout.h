#pragma once

#include <string>

#include "app/town/ScriptCommands.h"

namespace engine {
class Engine;
}

// The scripted player at the till: reads each basket the checkout shows off
// its lines (quantity "xN" times unit price, over the lines shown), taps that
// total's digits on the keypad and then enter, and waits for the next basket,
// until the checkout closes as the shift ends. It reads only what the screen
// shows, as a player's eye does.
class ScriptCheckout {
 public:
  // The checkout screen, its keypad's keys and the most basket lines it shows.
  static constexpr const char* kPanel = "CashierPanel";
  static constexpr const char* kEnter = "KeyEnter";
  static constexpr int kLines = 4;
  // Run seconds between two taps, and after enter before the next basket is read
  // (the checkout brings it half a second after the last).
  static constexpr double kTapGap = 0.05;
  static constexpr double kNextBasket = 0.7;

  explicit ScriptCheckout(std::string panel) : panel_(std::move(panel)) {}

  // kHold while serving, kDone once the checkout has closed, kFailed (with a
  // problem) when it is not open at the start or a basket cannot be read.
  ScriptStep Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem);
  ScriptStep LetGo(engine::Engine&, ScriptPointers&, ScriptStep step) { return step; }

  // The total of the basket shown, from its labels; false (with a problem) when
  // a shown line's quantity or price is not a number.
  static bool ShownTotal(engine::Engine& engine, int& total, std::string& problem);

 private:
  std::string panel_;
  std::string keys_;      // the keys still to tap, 'E' for enter
  double nextAt_ = -1.0;  // unscaled seconds of the next tap or read; below zero before the first frame
};
