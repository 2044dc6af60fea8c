/*
 * Checks the hook that watches raises on the event bus: while set, it is called for each raise
 * before the listeners, even when there are none. The observer and an ordinary listener write to
 * one log, so their relative order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Event/GoldEvent.h"
#include "core/Runtime/EventManager/EventManager.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;
using ZorvGame::Core::Runtime::EventManager::GameEvent;

std::vector<std::string>& Heard() {
  static std::vector<std::string> heard;
  return heard;
}

// A plain function, since the observer is set by address; state it needs has to be static, as
// Heard is.
void Observe(const GameEvent& event) { Heard().push_back("observer:" + event.TraceFields().dump()); }

struct Purse {
  void OnGold(const GoldEvent& event) { Heard().push_back("listener:" + std::to_string(event.Gold)); }
};

class RaiseObserverTest : public ::testing::Test {
 protected:
  RaiseObserverTest() { Heard().clear(); }
  // Runs after a failed check as well, so neither the observer nor the pointer to the test's local
  // purse stays behind in the shared bus.
  ~RaiseObserverTest() override {
    EventManager::SetRaiseObserver(nullptr);
    EventManager::Instance().RemoveAllListener();
  }
};

TEST_F(RaiseObserverTest, SeesEveryRaiseBeforeItsListenersWhileSet) {
  EventManager::SetRaiseObserver(&Observe);
  EventManager::Instance().Raise(GoldEvent{5});  // no listener yet
  Purse purse;
  EventManager::Instance().AddListener(&purse, &Purse::OnGold);
  EventManager::Instance().Raise(GoldEvent{9});
  EventManager::SetRaiseObserver(nullptr);
  // With the observer cleared, 11 reaches the listener alone.
  EventManager::Instance().Raise(GoldEvent{11});
  EXPECT_EQ(Heard(),
            (std::vector<std::string>{R"(observer:{"name":"GoldEvent","Gold":5})",
                                      R"(observer:{"name":"GoldEvent","Gold":9})", "listener:9", "listener:11"}));
}

}  // namespace
