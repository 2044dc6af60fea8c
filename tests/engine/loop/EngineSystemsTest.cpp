#include <gtest/gtest.h>

#include "engine/loop/Engine.h"
#include "engine/loop/EngineSystem.h"
#include "engine/loop/ManualClock.h"

namespace {

class Counter : public engine::EngineSystem {
 public:
  int count = 0;
};
class NamedCounter : public Counter {};
class Other : public engine::EngineSystem {};

// A system is found by its own type or a base, the first made answering; a type not found yet is found once made.
TEST(EngineSystems, ALookupAnswersAsASearchOfTheSystemsWouldEvenAfterAMiss) {
  engine::ManualClock clock;
  engine::Engine engine(clock);
  EXPECT_EQ(engine.FindSystem<Counter>(), nullptr);
  NamedCounter& named = engine.System<NamedCounter>();
  EXPECT_EQ(engine.FindSystem<Counter>(), &named);
  EXPECT_EQ(&engine.System<Counter>(), &named);
  EXPECT_EQ(engine.FindSystem<Other>(), nullptr);
  Other& other = engine.System<Other>();
  EXPECT_EQ(engine.FindSystem<Other>(), &other);
  EXPECT_EQ(&engine.System<NamedCounter>(), &named);
}

// Each engine has its own systems: one made after another is gone does not see the first one's.
TEST(EngineSystems, AnEngineMadeAfterAnotherHasItsOwnSystems) {
  engine::ManualClock clock;
  {
    engine::Engine first(clock);
    first.System<Counter>().count = 5;
  }
  engine::Engine second(clock);
  EXPECT_EQ(second.FindSystem<Counter>(), nullptr);
  EXPECT_EQ(second.System<Counter>().count, 0);
}

}  // namespace
