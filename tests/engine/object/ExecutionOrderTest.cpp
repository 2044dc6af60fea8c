/*
 * Checks that behaviours hear a hook by the execution order of their class first and by creation
 * order second. Build creates four labelled probes in one batch, Frame runs the hooks, Take hands
 * over the recorded calls, and Heard reduces them to the labels for one hook, ready to compare
 * with the expected order.
 */
#include "support/EngineFixture.h"

using enginetest::EngineTest;
using enginetest::Probe;

namespace {

class Early : public Probe {
  ENGINE_BEHAVIOUR_ORDER(Early, "Tests.Early", -100)
};
class Late : public Probe {
  ENGINE_BEHAVIOUR_ORDER(Late, "Tests.Late", 50)
};

// Who heard a hook, in the order they heard it.
std::vector<std::string> Heard(const std::vector<std::string>& calls, const std::string& hook) {
  std::vector<std::string> who;
  // The dot is part of the suffix, so "late.LateUpdate" does not count as an "Update" call. For
  // "early.Awake" and "Awake" the label kept is "early".
  for (const std::string& call : calls)
    if (call.ends_with("." + hook)) who.push_back(call.substr(0, call.size() - hook.size() - 1));
  return who;
}

class ExecutionOrderTest : public EngineTest {
 protected:
  // Created late-first, so creation order disagrees with class order.
  void Build() {
    // Add sets the label after AddComponent returns, so waking must wait for the batch to end or
    // Awake would be recorded without it.
    engine::World::Batch batch(world());
    Add<Late>("late");
    Add<Probe>("plain1");
    Add<Early>("early");
    Add<Probe>("plain2");
  }
  template <typename T>
  void Add(const std::string& label) {
    T* probe = world().CreateObject(label)->AddComponent<T>();
    probe->label = label;
    probe->recordFixed = true;
  }
};

TEST_F(ExecutionOrderTest, EveryHookRunsByClassOrderThenCreationOrder) {
  const std::vector<std::string> expected{"early", "plain1", "plain2", "late"};
  Build();
  const auto woken = Take();
  EXPECT_EQ(Heard(woken, "Awake"), expected);
  EXPECT_EQ(Heard(woken, "OnEnable"), expected);
  Frame(0.02);
  const auto frame = Take();
  for (const std::string hook : {"Start", "FixedUpdate", "Update", "LateUpdate"}) {
    SCOPED_TRACE(hook);
    EXPECT_EQ(Heard(frame, hook), expected);
  }
}

TEST_F(ExecutionOrderTest, ALaterAdditionWithAnEarlierOrderStillRunsFirst) {
  Build();
  Frame(0.02);
  Add<Early>("early2");
  Frame(0.02);
  // Throws away the earlier frames, whose Update calls would otherwise be counted too.
  Take();
  Frame(0.02);
  EXPECT_EQ(Heard(Take(), "Update"), (std::vector<std::string>{"early", "early2", "plain1", "plain2", "late"}));
}

TEST_F(ExecutionOrderTest, TypesCarryTheirFullNameAndOrder) {
  EXPECT_EQ(Early::StaticType().FullName(), "Tests.Early");
  EXPECT_EQ(Early::StaticType().ExecutionOrder(), -100);
  EXPECT_EQ(Probe::StaticType().ExecutionOrder(), 0);
  EXPECT_EQ(engine::ComponentType::Find("Tests.Late"), &Late::StaticType());
  EXPECT_EQ(engine::ComponentType::Find("Tests.Nobody"), nullptr);
}

}  // namespace
