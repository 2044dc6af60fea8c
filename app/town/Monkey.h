#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/town/ScriptPointers.h"
#include "app/town/ScriptWalk.h"

namespace engine {
class Engine;
}

// A test tool, not a player control (`town --monkey SEED`): a random player
// whose fingers tap the shown, interactable buttons and switches, hold the
// hold buttons (the car's pedals), push the movement stick, drag the camera
// round and walk to named places of the town, in a person's mix with pauses
// between. It draws from a generator of its own, so the same seed plays the
// same run and the game's own draws are left as they are. Each action it
// starts is one `monkey` trace line.
class Monkey {
 public:
  enum class Action { Tap, Hold, Stick, Walk, Drag, Rest };

  // The share of each action among those a person makes, out of 100, in Action's order.
  static constexpr int kShares[] = {45, 8, 20, 10, 10, 7};
  // Longest walk to one place, game seconds; past it the monkey turns to something else.
  static constexpr double kLongestWalk = 20.0;

  explicit Monkey(std::uint64_t seed) : random_(seed) {}

  // This frame's fingers, before the frame runs; now is the run's time in seconds.
  void Act(engine::Engine& engine, double now);

  // The action a draw of 0 to 99 picks by the shares.
  static Action Pick(int draw);
  static const char* Name(Action action);

 private:
  // Ends what is under way once its time is up; true while it still runs.
  bool Continue(engine::Engine& engine, double now);
  void Start(engine::Engine& engine, Action action, double now);
  void Tap(engine::Engine& engine);
  void Hold(engine::Engine& engine, double now);
  void Stick(engine::Engine& engine, double now);
  void Walk(engine::Engine& engine, double now);
  void Drag(engine::Engine& engine, double now);
  void Say(Action action, const std::string& target) const;

  double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
  template <typename T>
  const T& OneOf(const std::vector<T>& list) {
    return list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random_)];
  }

  std::mt19937_64 random_;
  ScriptPointers fingers_;
  double busyUntil_ = 0.0;
  std::string held_;  // the hold button pressed, if any
  bool stickHeld_ = false;
  std::optional<ScriptWalk> walk_;
};
