/*
 * Reads a timed script into a list of ready-made actions and plays them as the run's clock reaches
 * them. Parse checks the whole text first, so a mistake on the last line is reported before any
 * action runs. RunDue is then called with the current run time and works through the list strictly
 * in order, with next_ marking the first line not yet finished.
 */
#include "app/town/Script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/town/ScriptNumbers.h"

namespace {
std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

std::string LineError(int number, const std::string& problem, const std::string& text) {
  return "script line " + std::to_string(number) + ": " + problem + ": " + text;
}

// The next line, ended by LF, CRLF or a lone CR (as old editors save).
bool NextLine(std::istream& in, std::string& line) {
  line.clear();
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    if (c == '\n') return true;
    if (c == '\r') {
      // Takes CRLF as one line end; after a lone CR the next character stays in the stream as the
      // start of the next line.
      if (in.peek() == '\n') in.get();
      return true;
    }
    line.push_back(static_cast<char>(c));
  }
  // A last line without a line end still counts, while a text ending in a line end yields no extra
  // empty line.
  return !line.empty();
}

void SkipByteOrderMark(std::istream& in) {
  constexpr char kMark[] = "\xEF\xBB\xBF";
  for (const char expected : std::string_view(kMark)) {
    // peek() returns a byte as 0 to 255, but char may be signed, so without the cast these bytes
    // could compare as negative.
    if (in.peek() != static_cast<unsigned char>(expected)) return;
    in.get();
  }
}
}  // namespace

std::optional<Script> Script::Parse(std::istream& in, const ScriptCommands& commands, std::string& error) {
  Script script;
  std::string raw;
  int number = 0;
  double lastTime = 0.0;
  SkipByteOrderMark(in);
  while (NextLine(in, raw)) {
    ++number;
    if (raw.size() > kMaxLineBytes) {
      error = "script line " + std::to_string(number) + " is longer than " + std::to_string(kMaxLineBytes) + " bytes";
      return std::nullopt;
    }
    // Everything from '#' on is dropped. Blank and comment-only lines are skipped but still
    // counted, so error messages give the line number an editor shows.
    std::string text = raw.substr(0, raw.find('#'));
    std::vector<std::string> words = SplitWords(text);
    if (words.empty()) continue;
    const bool afterPrevious = words.front().starts_with('+');
    const std::optional<double> time = ScriptNumbers::ParseSeconds(words.front().substr(afterPrevious ? 1 : 0));
    if (!time) {
      error = LineError(number,
                        afterPrevious ? "'+' must be followed by seconds of zero or more"
                                      : "the time must be seconds of zero or more",
                        raw);
      return std::nullopt;
    }
    // Only absolute times are compared, and a '+' line leaves lastTime alone: after "5" and "+2",
    // a line at 6 is accepted and one at 4 is refused.
    if (!afterPrevious && *time < lastTime) {
      error = LineError(number, "lines must be in time order", raw);
      return std::nullopt;
    }
    words.erase(words.begin());
    std::string problem;
    std::optional<ScriptAction> action = commands.Parse(words, problem);
    if (!action) {
      error = LineError(number, problem, raw);
      return std::nullopt;
    }
    if (!afterPrevious) lastTime = *time;
    script.lines_.push_back({*time, afterPrevious, number, raw, words.front(), std::move(*action)});
  }
  return script;
}

std::optional<Script> Script::Load(const std::string& path, const ScriptCommands& commands, std::string& error) {
  // Binary mode leaves the line ends as they are in the file, for NextLine to handle.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read script " + path;
    return std::nullopt;
  }
  return Parse(in, commands, error);
}

// Runs as many due lines as it can in one call. A line that answers kHold stays at next_, so it is
// called again next time and the lines behind it wait, even when their time has passed. False
// means a line failed, with error naming it.
bool Script::RunDue(double runTime, ScriptContext& context, std::string& error) {
  while (next_ < lines_.size() && DueTime(lines_[next_]) <= runTime) {
    const Line& line = lines_[next_];
    std::string problem;
    const ScriptStep step = line.action(context, problem);
    if (step == ScriptStep::kFailed) {
      error = LineError(line.number, problem, line.text);
      return false;
    }
    if (step == ScriptStep::kHold) return true;
    // Moved on only when a line finishes, so a held line's waiting time is included.
    lastRan_ = runTime;
    ++next_;
  }
  return true;
}

bool Script::Uses(const std::string& command) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) { return line.command == command; });
}
