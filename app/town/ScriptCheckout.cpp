/*
 * Works the till's keypad from what its labels show, at most one tap per call. Step reads a basket
 * once into keys_, then takes one key off the front each time nextAt_ comes round; an empty queue
 * is what makes it read the next basket.
 */
#include "app/town/ScriptCheckout.h"

#include "app/town/ScriptNumbers.h"
#include "engine/loop/Engine.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQuery.h"

namespace {
// The text of the shown label named name, or null when it is not shown.
const std::string* ShownText(engine::Engine& engine, const std::string& name) {
  const engine::RectTransform* widget = engine::UiQuery::FindShownWidget(engine.world(), name);
  const engine::Text* label = widget ? widget->gameObject()->GetComponent<engine::Text>() : nullptr;
  return label ? &label->text : nullptr;
}
}  // namespace

bool ScriptCheckout::ShownTotal(engine::Engine& engine, int& total, std::string& problem) {
  total = 0;
  for (int n = 1; n <= kLines; ++n) {
    const std::string line = std::to_string(n);
    // A hidden line is skipped rather than ending the loop, so a gap among the lines does no harm.
    if (!engine::UiQuery::FindShownWidget(engine.world(), "CashierLine" + line)) continue;
    const std::string* quantity = ShownText(engine, "LineQuantity" + line);
    const std::string* price = ShownText(engine, "LinePrice" + line);
    // The 'x' has to come off first, as ParseInt refuses text that is not wholly a number.
    const std::optional<int> count =
        quantity && quantity->starts_with('x') ? ScriptNumbers::ParseInt(quantity->substr(1)) : std::nullopt;
    const std::optional<int> each = price ? ScriptNumbers::ParseInt(*price) : std::nullopt;
    if (!count || !each) {
      problem = "basket line " + line + " shows no quantity and price to add up";
      return false;
    }
    total += *count * *each;
  }
  return true;
}

ScriptStep ScriptCheckout::Step(engine::Engine& engine, ScriptPointers& pointers, std::string& problem) {
  const double now = engine.time().unscaledTime;
  const bool open = engine::UiQuery::FindShownWidget(engine.world(), panel_) != nullptr;
  if (nextAt_ < 0.0) {
    if (!open) {
      problem = "no checkout '" + panel_ + "' is open";
      return ScriptStep::kFailed;
    }
    nextAt_ = now;
  }
  if (!open) return ScriptStep::kDone;
  if (now < nextAt_) return ScriptStep::kHold;
  if (keys_.empty()) {
    int total = 0;
    if (!ShownTotal(engine, total, problem)) return ScriptStep::kFailed;
    // Lines of x2 at 15 and x3 at 5 make 45, queued as "45E": Key4, Key5, then enter.
    keys_ = std::to_string(total) + "E";
  }
  const char key = keys_.front();
  keys_.erase(0, 1);
  if (!pointers.Tap(engine, key == 'E' ? std::string(kEnter) : "Key" + std::string(1, key), problem))
    return ScriptStep::kFailed;
  // Enter waits longer, so the basket just paid is not read again.
  nextAt_ = now + (key == 'E' ? kNextBasket : kTapGap);
  return ScriptStep::kHold;
}
