/*
 * Turns the words of a script line into an action to run later. Parse picks a parser by the first
 * word; the parser checks the arguments and returns a closure holding the values it read, so
 * nothing touches the engine until the closure is called. Always and WithContext wrap acts that
 * finish in one call, while WaitFor and ParseMoveTo build closures that keep their own deadline
 * between calls and answer kHold until they are settled.
 */
#include "app/town/ScriptCommands.h"

#include <cmath>
#include <sstream>

#include "app/town/ScriptCheckout.h"
#include "app/town/ScriptDrive.h"
#include "app/town/ScriptNumbers.h"
#include "app/town/ScriptObjects.h"
#include "app/town/ScriptShoot.h"
#include "app/town/ScriptTestHooks.h"
#include "app/town/ScriptWalk.h"
#include "engine/log/Log.h"
#include "engine/loop/Engine.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/services/Device.h"

namespace {
using Args = std::vector<std::string>;

// For acts that have no way to fail: the step is kDone whatever the act did.
std::optional<ScriptAction> Always(std::function<void(engine::Engine&)> act) {
  return ScriptAction([act = std::move(act)](ScriptContext& context, std::string&) {
    act(context.engine);
    return ScriptStep::kDone;
  });
}

// Only the shape is checked here; the key's name goes to the input as written.
std::optional<ScriptAction> ParseKey(const Args& args, std::string& problem) {
  if (args.size() != 2 || (args[0] != "down" && args[0] != "up")) {
    problem = "expected 'key down NAME' or 'key up NAME'";
    return std::nullopt;
  }
  const std::string name = args[1];
  if (args[0] == "down") return Always([name](engine::Engine& e) { e.input().KeyDown(name); });
  return Always([name](engine::Engine& e) { e.input().KeyUp(name); });
}

std::optional<ScriptAction> ParseTouch(const Args& args, std::string& problem) {
  const bool positioned = !args.empty() && (args[0] == "down" || args[0] == "move");
  const bool lifted = !args.empty() && args[0] == "up";
  // Both flags are false for an empty list, so args[0] is never read from one. 'down' and 'move'
  // need four words and 'up' needs two: "down 1 200 300" passes, "up 1 200" does not.
  if (!(positioned && args.size() == 4) && !(lifted && args.size() == 2)) {
    problem = "expected 'touch down ID X Y', 'touch move ID X Y' or 'touch up ID'";
    return std::nullopt;
  }
  const std::optional<int> id = ScriptNumbers::ParseInt(args[1]);
  if (!id) {
    problem = "the touch id must be a whole number";
    return std::nullopt;
  }
  // Has to return before the position is read: a lift has no args[2] or args[3].
  if (lifted) return Always([id = *id](engine::Engine& e) { e.input().TouchUp(id); });
  const std::optional<double> x = ScriptNumbers::ParseFloat(args[2]);
  const std::optional<double> y = ScriptNumbers::ParseFloat(args[3]);
  if (!x || !y) {
    problem = "the touch position must be two numbers";
    return std::nullopt;
  }
  const engine::Vector2 at{static_cast<float>(*x), static_cast<float>(*y)};
  if (args[0] == "down") return Always([id = *id, at](engine::Engine& e) { e.input().TouchDown(id, at); });
  return Always([id = *id, at](engine::Engine& e) { e.input().TouchMove(id, at); });
}

std::optional<ScriptAction> ParseFocus(const Args& args, std::string& problem) {
  if (args.size() != 1 || (args[0] != "lost" && args[0] != "regained")) {
    problem = "expected 'focus lost' or 'focus regained'";
    return std::nullopt;
  }
  const bool focused = args[0] == "regained";
  return Always([focused](engine::Engine& e) { e.SetFocused(focused); });
}

// For acts that can fail. One that returns false must have set the problem, since nothing here
// adds any text.
std::optional<ScriptAction> WithContext(std::function<bool(ScriptContext&, std::string&)> act) {
  return ScriptAction([act = std::move(act)](ScriptContext& context, std::string& problem) {
    return act(context, problem) ? ScriptStep::kDone : ScriptStep::kFailed;
  });
}

using WidgetAct = bool (ScriptPointers::*)(engine::Engine&, const std::string&, std::string&);

// Builds a parser for commands that take a single name. The name is not looked up until the line
// runs, so the object need not exist when the script is read.
ScriptCommands::Parser OnObject(const std::string& word,
                                std::function<bool(ScriptContext&, const std::string&, std::string&)> act) {
  return [word, act](const Args& args, std::string& problem) -> std::optional<ScriptAction> {
    if (args.size() != 1) {
      problem = "expected '" + word + " NAME'";
      return std::nullopt;
    }
    const std::string name = args[0];
    return WithContext([act, name](ScriptContext& c, std::string& p) { return act(c, name, p); });
  };
}

// Calls the method on the context's own ScriptPointers, so a press on one line and the release on
// a later one go through the same object.
ScriptCommands::Parser OnWidget(const std::string& word, WidgetAct act) {
  return OnObject(word, [act](ScriptContext& c, const std::string& name, std::string& p) {
    return (c.pointers.*act)(c.engine, name, p);
  });
}

std::optional<ScriptAction> ParseDrag(const Args& args, std::string& problem) {
  std::vector<double> numbers;
  for (const std::string& arg : args)
    if (const std::optional<double> n = ScriptNumbers::ParseFloat(arg)) numbers.push_back(*n);
  // Words that are not numbers were left out above, so both counts matter: six words with one bad
  // one still give five numbers. The size test also has to come before numbers[4] is read.
  if (args.size() != 5 || numbers.size() != 5 || numbers[4] < 0.0) {
    problem = "expected 'drag X1 Y1 X2 Y2 SECONDS' with SECONDS of zero or more";
    return std::nullopt;
  }
  const engine::Vector2 from{static_cast<float>(numbers[0]), static_cast<float>(numbers[1])};
  const engine::Vector2 to{static_cast<float>(numbers[2]), static_cast<float>(numbers[3])};
  const double seconds = numbers[4];
  // The line is done in this same call, however long SECONDS is; a script that needs the drag
  // finished has to time its next line accordingly.
  return WithContext([from, to, seconds](ScriptContext& c, std::string&) {
    c.pointers.Drag(c.engine, from, to, seconds, c.now);
    return true;
  });
}

std::optional<ScriptAction> ParseJoystick(const Args& args, std::string& problem) {
  const std::optional<double> x = args.size() == 2 ? ScriptNumbers::ParseFloat(args[0]) : std::nullopt;
  const std::optional<double> y = args.size() == 2 ? ScriptNumbers::ParseFloat(args[1]) : std::nullopt;
  // Each axis is checked by itself, so "1 1" is accepted although that direction is longer than
  // one.
  if (!x || !y || std::abs(*x) > 1.0 || std::abs(*y) > 1.0) {
    problem = "expected 'joystick X Y' with X and Y from -1 to 1";
    return std::nullopt;
  }
  const engine::Vector2 direction{static_cast<float>(*x), static_cast<float>(*y)};
  return WithContext([direction](ScriptContext& c, std::string& p) { return c.pointers.HoldJoystick(c.engine, direction, p); });
}

// Used by the moves as well as by 'wait' when a line has no "within".
constexpr double kDefaultWaitSeconds = 60.0;

std::string SecondsText(double seconds) {
  std::ostringstream text;
  text << seconds << " s";
  return text.str();
}

// Holds from the frame it starts until the trace line appears, at most within seconds.
ScriptAction WaitFor(TraceMatch match, double within) {
  // The closure is mutable because the deadline lives in it between calls; an empty deadline marks
  // the first call.
  return [match = std::move(match), within, deadline = std::optional<double>()](ScriptContext& c,
                                                                                std::string& problem) mutable {
    // The first call only arms the context, whose Offer then sets awaitedSeen as records arrive.
    // Clearing the flag here means that a match from an earlier wait, or a record traced before
    // this line began, does not count.
    if (!deadline) {
      deadline = c.now + within;
      c.awaited = match;
      c.awaitedSeen = false;
      return ScriptStep::kHold;
    }
    // With "within 5" begun at 12 s the deadline is 17 s: a call at 17.0 still holds and one at
    // 17.1 gives up. A record already seen wins even when the call comes after the deadline.
    if (!c.awaitedSeen && c.now <= *deadline) return ScriptStep::kHold;
    // Taken before the clean-up, which stops Offer from matching and leaves the action ready to
    // start afresh if it is called again.
    const bool seen = c.awaitedSeen;
    c.awaited.reset();
    deadline.reset();
    if (seen) return ScriptStep::kDone;
    problem = "waited " + SecondsText(within) + " for a trace line '" + match.ToString() + "'";
    return ScriptStep::kFailed;
  };
}

// Takes a closing "within S" off words into within (else the default); false
// when S is not seconds above zero.
bool TakeWithin(Args& words, double& within, std::string& problem) {
  within = kDefaultWaitSeconds;
  // The word is looked for only in the second place from the end, so a lone "within" stays an
  // ordinary word. "Door within 2.5" leaves "Door" and 2.5.
  if (words.size() < 2 || words[words.size() - 2] != "within") return true;
  const std::optional<double> seconds = ScriptNumbers::ParseSeconds(words.back());
  if (!seconds || *seconds <= 0.0) {
    problem = "'within' needs seconds above zero";
    return false;
  }
  within = *seconds;
  words.resize(words.size() - 2);
  return true;
}

std::optional<ScriptAction> ParseWait(const Args& args, std::string& problem) {
  // A copy, because TakeWithin shortens the list. It must run before the match is parsed, or the
  // limit would be taken for part of the match.
  Args words = args;
  double within = 0.0;
  if (!TakeWithin(words, within, problem)) return std::nullopt;
  std::optional<TraceMatch> match = TraceMatch::Parse(words, problem);
  if (!match) return std::nullopt;
  return WaitFor(std::move(*match), within);
}

// Walks, drives or shoots from the frame it starts until the mover is done, at most within seconds; unmet says
// what a timeout did not do.
template <typename Mover>
ScriptCommands::Parser ParseMoveTo(const std::string& word, const std::string& unmet = "did not reach") {
  return [word, unmet](const Args& args, std::string& problem) -> std::optional<ScriptAction> {
    Args words = args;
    double within = 0.0;
    if (!TakeWithin(words, within, problem)) return std::nullopt;
    if (words.size() != 1) {
      problem = "expected '" + word + " NAME [within S]'";
      return std::nullopt;
    }
    // The mover is built when the script is read and lives in the closure, so what it remembers
    // carries over from call to call. It has to be copyable, as std::function copies what it
    // holds.
    return ScriptAction([mover = Mover(words[0]), name = words[0], within, unmet, deadline = std::optional<double>()](
                            ScriptContext& c, std::string& problem) mutable {
      // Unlike a wait, the first call both sets the deadline and takes a step.
      if (!deadline) deadline = c.now + within;
      if (c.now <= *deadline) return mover.Step(c.engine, c.pointers, problem);
      problem = unmet + " '" + name + "' within " + SecondsText(within);
      // The mover may still have buttons down when time runs out, so it lets go of them before the
      // failure is returned.
      return mover.LetGo(c.engine, c.pointers, ScriptStep::kFailed);
    });
  };
}

// The text may hold spaces: the words after the name are joined again with one space between each,
// so "Name hello there" types "hello there".
std::optional<ScriptAction> ParseType(const Args& args, std::string& problem) {
  if (args.size() < 2) {
    problem = "expected 'type NAME TEXT'";
    return std::nullopt;
  }
  const std::string name = args[0];
  std::string text = args[1];
  for (std::size_t i = 2; i < args.size(); ++i) text += " " + args[i];
  return WithContext(
      [name, text](ScriptContext& c, std::string& p) { return ScriptObjects::Type(c.engine, name, text, p); });
}

std::optional<ScriptAction> ParseDevice(const Args& args, std::string& problem) {
  if (args.size() != 1) {
    problem = "expected 'device NAME=VALUE'";
    return std::nullopt;
  }
  // Checked now so that a bad setting fails while the script is read; Set runs only when the line
  // is due and can still fail with a problem of its own.
  if (!engine::Device::Check(args[0], problem)) return std::nullopt;
  const std::string setting = args[0];
  return WithContext([setting](ScriptContext&, std::string& p) { return engine::Device::Current().Set(setting, p); });
}

// The frame drawn next, as a PNG; without a window there is none to take.
std::optional<ScriptAction> ParseScreenshot(const Args& args, std::string& problem) {
  if (args.size() != 1) {
    problem = "expected 'screenshot FILE'";
    return std::nullopt;
  }
  const std::string file = args[0];
  return Always([file](engine::Engine& e) {
    engine::GlRenderer* renderer = e.FindSystem<engine::GlRenderer>();
    // With no started renderer the line logs a warning and still counts as done, so a script with
    // screenshots also runs without a window.
    if (renderer && renderer->started()) renderer->CaptureNextFrame(file);
    else engine::Log::WarningF("Screenshot: no window; {0} not written", file);
  });
}

// Refuses stray words instead of ignoring them, so a mistyped line does not pass unnoticed.
ScriptCommands::Parser NoArguments(const std::string& word, std::function<void(engine::Engine&)> act) {
  return [word, act](const Args& args, std::string& problem) -> std::optional<ScriptAction> {
    if (!args.empty()) {
      problem = "'" + word + "' takes no arguments";
      return std::nullopt;
    }
    return Always(act);
  };
}
}  // namespace

// A new command needs an entry here. The helpers that take the word again use it only in their
// error text, so the two spellings should agree.
ScriptCommands ScriptCommands::Defaults() {
  ScriptCommands commands;
  commands.Add("key", ParseKey);
  commands.Add("touch", ParseTouch);
  commands.Add("focus", ParseFocus);
  commands.Add("tap", OnWidget("tap", &ScriptPointers::Tap));
  commands.Add("press", OnWidget("press", &ScriptPointers::Press));
  commands.Add("release", OnWidget("release", &ScriptPointers::Release));
  commands.Add("drag", ParseDrag);
  commands.Add("joystick", ParseJoystick);
  commands.Add("tap-object", OnWidget("tap-object", &ScriptPointers::TapObject));
  commands.Add("wait", ParseWait);
  commands.Add("walk-to", ParseMoveTo<ScriptWalk>("walk-to"));
  commands.Add("drive-to", ParseMoveTo<ScriptDrive>("drive-to"));
  commands.Add("shoot-at", ParseMoveTo<ScriptShoot>("shoot-at", "did not shoot down every"));
  commands.Add("serve-checkout", ParseMoveTo<ScriptCheckout>("serve-checkout", "did not serve every basket of"));
  commands.Add("type", ParseType);
  commands.Add("device", ParseDevice);
  commands.Add("probe", OnObject("probe", [](ScriptContext& c, const std::string& name, std::string& p) {
                 return ScriptObjects::Probe(c.engine, name, p);
               }));
  commands.Add("pause", NoArguments("pause", [](engine::Engine& e) { e.SetPaused(true); }));
  commands.Add("resume", NoArguments("resume", [](engine::Engine& e) { e.SetPaused(false); }));
  commands.Add("screenshot", ParseScreenshot);
  commands.Add("quit", NoArguments("quit", [](engine::Engine& e) { e.RequestQuit(); }));
  // Runs last, so a hook added under a word already listed above would replace that command.
  ScriptTestHooks::AddTo(commands);
  return commands;
}

// Adding a word a second time replaces its parser.
void ScriptCommands::Add(const std::string& word, Parser parser) { parsers_[word] = std::move(parser); }

// The parser gets the words after the first: "key down A" reaches ParseKey as "down" and "A". The
// empty check has to come first, as front() needs at least one word.
std::optional<ScriptAction> ScriptCommands::Parse(const std::vector<std::string>& words, std::string& problem) const {
  if (words.empty()) {
    problem = "a command must follow the time";
    return std::nullopt;
  }
  const auto it = parsers_.find(words.front());
  if (it == parsers_.end()) {
    problem = "unknown command '" + words.front() + "'";
    return std::nullopt;
  }
  return it->second(std::vector<std::string>(words.begin() + 1, words.end()), problem);
}
