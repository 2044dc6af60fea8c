/*
 * Checks loading one registered scene over another. The fixture registers two scenes made of
 * probes, whose calls are logged as "label.Method", and Take returns the calls logged since the
 * last Take. LoadSceneNow builds a scene on the spot, while LoadScene leaves a request that the
 * next frame carries out.
 */
#include "support/EngineFixture.h"

using enginetest::EngineTest;
using enginetest::Probe;
using ::testing::ElementsAre;

namespace {

void AddProbe(engine::World& world, const std::string& label) {
  world.CreateObject(label)->AddComponent<Probe>()->label = label;
}

class SceneLoadTest : public EngineTest {
 protected:
  SceneLoadTest() {
    engine.scenes().Register(0, "First", [](engine::World& w) {
      AddProbe(w, "first");
      AddProbe(w, "kept");
    });
    engine.scenes().Register(1, "Second", [](engine::World& w) { AddProbe(w, "second"); });
  }
};

TEST_F(SceneLoadTest, ALoadHappensAtTheEndOfTheFrameAndKeepsOnlyTheKeptSet) {
  engine.LoadSceneNow(0);
  EXPECT_THAT(Take(), ElementsAre("first.Awake", "first.OnEnable", "kept.Awake", "kept.OnEnable"));
  engine::DontDestroyOnLoad(*world().Find("kept"));
  Frame();
  // Throws away the calls of the first frame, so that the next list holds a single frame.
  Take();
  engine.scenes().LoadScene(1);
  // The request alone changes nothing yet.
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
  Frame();
  // The old scene still gets its whole frame. The new objects wake before the old ones are
  // destroyed, so for a moment both exist.
  EXPECT_THAT(Take(), ElementsAre("first.Update", "kept.Update", "first.LateUpdate", "kept.LateUpdate",
                                  "second.Awake", "second.OnEnable", "first.OnDisable", "first.OnDestroy"));
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 1);
  EXPECT_EQ(engine.scenes().ActiveSceneName(), "Second");
  EXPECT_THAT(engine::FindAll<Probe>().size(), 2u);
}

TEST_F(SceneLoadTest, AChildOfAKeptObjectIsKeptWithIt) {
  engine.LoadSceneNow(0);
  engine::GameObject* kept = world().Find("kept");
  engine::GameObject* child = world().CreateObject("child", kept->transform());
  // The mark is put on the child itself, and the pointer compared below shows that the same object
  // survived, not a copy.
  engine::DontDestroyOnLoad(*child);
  engine.scenes().LoadScene(1);
  Frame();
  EXPECT_EQ(world().Find("child"), child);
  EXPECT_EQ(world().Find("first"), nullptr);
}

TEST_F(SceneLoadTest, AnUnknownSceneIsRefusedWithAnError) {
  engine.LoadSceneNow(0);
  engine.scenes().LoadScene(7);
  Frame();
  // The refused load leaves the current scene active.
  EXPECT_EQ(engine.scenes().activeSceneIndex(), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "Scene 7 couldn't be loaded because it has not been registered"));
}

}  // namespace
