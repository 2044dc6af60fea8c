/*
 * Walks agents over a navigation mesh built from box colliders and checks sampling, path
 * following, braking, stopping, warping and saved mesh files. NavTest loads a small yard as a
 * scene, which builds the mesh, and each test then places agents and moves time on by fixed
 * frames. The engine runs on a manual clock, so distances follow from speed and frame count. The
 * last test stands apart from the fixture, because it needs an engine whose navigation system has
 * not been made before the scene load.
 */
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/loop/Engine.h"
#include "engine/loop/ManualClock.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine/AllocationCount.h"

namespace {

using engine::NavMesh;
using engine::NavMeshAgent;
using engine::NavMeshHit;
using engine::Vector3;

// The house sits on this layer and the ground on layer 0, so a mask with this one bit picks out
// the house alone.
constexpr int kHouseLayer = 10;

// A 20 m square of ground with a house in its middle, loaded as scene 1 so
// the mesh is built the way a game scene gets it.
class NavTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Asking for the system makes it, and the layers must be set before LoadSceneNow below, since
    // the load builds the mesh from them.
    engine.System<engine::NavSystem>().settings().blockingLayers = engine::LayerMask(1 << kHouseLayer);
    engine.scenes().Register(1, "Yard", [](engine::World& world) {
      // A box is placed by its centre: the ground's top lies at y = 0 and it spans -10 to 10 in x
      // and z. The house stands on it from y = 0 to 3 and spans -2 to 2.
      Box(world, "Ground", {0, -0.5f, 0}, {20, 1, 20}, 0);
      Box(world, "House", {0, 1.5f, 0}, {4, 3, 4}, kHouseLayer);
    });
    engine.LoadSceneNow(1);
  }
  static void Box(engine::World& world, const char* name, Vector3 at, Vector3 size, int layer) {
    engine::GameObject* object = world.CreateObject(name);
    object->transform()->SetPosition(at);
    object->SetLayer(layer);
    object->AddComponent<engine::BoxCollider>()->SetSize(size);
  }
  // ArrivalSpeed is a free function, yet it has to call the protected Frames.
  friend float ArrivalSpeed(NavTest&, NavMeshAgent&, bool);
  NavMeshAgent* Agent(Vector3 at) {
    engine::GameObject* object = engine.world().CreateObject("Walker");
    object->transform()->SetPosition(at);
    return object->AddComponent<NavMeshAgent>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock has to move before Step, which takes the frame's length from it. At 0.02 s a
      // frame, 50 frames are one second.
      clock.Advance(0.02);
      engine.Step();
    }
  }
  // Declared before the engine, which is constructed with it; members are destroyed in reverse
  // order, so the clock also outlives the engine.
  engine::ManualClock clock;
  engine::Engine engine{clock};
};

TEST_F(NavTest, TheSceneLoadBuildsTheMesh) {
  ASSERT_NE(engine.System<engine::NavSystem>().mesh(), nullptr);
  EXPECT_GT(engine.System<engine::NavSystem>().mesh()->polygonCount(), 0);
}

struct SampleCase {
  const char* name;
  Vector3 source;
  float radius;
  bool found;
  // Not read when found is false, and only its height is read for the wide reach case.
  Vector3 expected;
};

TEST_F(NavTest, SamplingFindsTheNearestMeshPointWithinTheRadius) {
  // The ground ends at x = 10 but the mesh stops short of it, so a source at 10.6 is answered near
  // 9.5, about 1.1 m away and within its 1.5 m. From the house's centre a 1 m reach stays inside
  // the walls, while 3 m gets past them.
  const SampleCase cases[] = {
      {"on the ground", {5, 0, 5}, 1.0f, true, {5, 0, 5}},
      {"a little above", {5, 0.8f, 5}, 1.0f, true, {5, 0, 5}},
      {"high above", {5, 4, 5}, 1.0f, false, {}},
      {"beside the ground", {10.6f, 0, 5}, 1.5f, true, {9.5f, 0, 5}},
      {"far outside", {30, 0, 5}, 2.0f, false, {}},
      {"inside the house", {0, 0, 0}, 1.0f, false, {}},
      {"inside the house, wide reach", {0, 0, 0}, 3.0f, true, {}},
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshHit hit;
    ASSERT_EQ(NavMesh::SamplePosition(c.source, hit, c.radius), c.found);
    EXPECT_EQ(hit.hit, c.found);
    if (!c.found) continue;
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.15f);
    EXPECT_LE(hit.distance, c.radius);
    // Building a std::string makes this compare the text and not the two pointers. From the centre
    // all four sides are equally near, so the case only asks that the point lies outside the
    // walls, whichever side it is on.
    if (c.name == std::string("inside the house, wide reach")) {
      EXPECT_GT(std::max(std::fabs(hit.position.x), std::fabs(hit.position.z)), 2.1f);
      continue;
    }
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.25f);
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.25f);
  }
}

TEST_F(NavTest, AnAgentWalksAroundTheHouseAndStopsWithinItsStoppingDistance) {
  NavMeshAgent* agent = Agent({-6, 0, 0.2f});
  agent->SetSpeed(3.0f);
  agent->SetStoppingDistance(0.5f);
  ASSERT_TRUE(agent->isOnNavMesh());
  ASSERT_TRUE(agent->SetDestination({6, 0, 0}));
  EXPECT_FALSE(agent->pathPending());
  EXPECT_TRUE(agent->hasPath());
  const float planned = agent->remainingDistance();
  EXPECT_GT(planned, 12.5f);  // the straight line runs through the house
  float lastRemaining = planned;
  // 400 frames are 8 s, enough for 24 m at 3 m/s, so the agent has come to rest well before the
  // loop ends.
  for (int i = 0; i < 400; ++i) {
    Frames(1);
    const Vector3 at = agent->transform()->position();
    // The house reaches 2 m from its centre, and 0.2 m more is kept clear. Both coordinates must
    // be small to be inside, as passing beside a wall leaves one of them large.
    ASSERT_FALSE(std::fabs(at.x) < 2.2f && std::fabs(at.z) < 2.2f) << "walked into the house at frame " << i;
    // The remaining way may never grow, beyond rounding, which catches an agent that turns back or
    // takes a longer way midway.
    ASSERT_LE(agent->remainingDistance(), lastRemaining + 1e-3f);
    ASSERT_LE(agent->velocity().Magnitude(), 3.0f + 1e-3f);
    lastRemaining = agent->remainingDistance();
  }
  const Vector3 end = agent->transform()->position();
  EXPECT_LE(Vector3::Distance(end, {6, 0, 0}), 0.5f + 0.05f);
  // The lower bound shows that the agent halts at the stopping distance and does not go on to the
  // destination itself.
  EXPECT_GT(Vector3::Distance(end, {6, 0, 0}), 0.3f);
  EXPECT_NEAR(end.y, 0.0f, 0.15f);
  EXPECT_EQ(agent->velocity(), Vector3::Zero());
  EXPECT_LE(agent->remainingDistance(), 0.5f);
}

TEST_F(NavTest, TheWalkTakesAsLongAsTheSpeedSays) {
  NavMeshAgent* agent = Agent({-6, 0, 6});
  // The lane at z = 6 is clear of the house, so the way is a straight 12 m. The high acceleration
  // and the missing braking leave 2 m/s for practically the whole second, so 2 m are walked and 10
  // m remain.
  agent->SetSpeed(2.0f);
  agent->SetAcceleration(1000.0f);
  agent->SetAutoBraking(false);
  ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
  Frames(50);  // one second: 2 m
  EXPECT_NEAR(agent->transform()->position().x, -4.0f, 0.1f);
  EXPECT_NEAR(agent->remainingDistance(), 10.0f, 0.1f);
}

// Speed over the last half metre of a 12 m walk.
float ArrivalSpeed(NavTest& test, NavMeshAgent& agent, bool braking) {
  agent.SetSpeed(3.0f);
  agent.SetAutoBraking(braking);
  EXPECT_TRUE(agent.SetDestination({6, 0, 6}));
  // Starts at the full speed, so a walk with no slower frame in the last half metre returns 3.
  float slowest = 3.0f;
  // 300 frames are 6 s, or 18 m at full speed, which leaves room for getting up to speed and for
  // braking. The loop ends early once nothing remains.
  for (int i = 0; i < 300 && agent.remainingDistance() > 0.0f; ++i) {
    test.Frames(1);
    // The frame of arrival is left out, since the speed of an agent already at its end would hide
    // how fast it came in.
    if (agent.remainingDistance() < 0.5f && agent.remainingDistance() > 0.0f)
      slowest = std::min(slowest, agent.velocity().Magnitude());
  }
  return slowest;
}

TEST_F(NavTest, AutoBrakingSlowsTheAgentBeforeTheEnd) {
  EXPECT_LT(ArrivalSpeed(*this, *Agent({-6, 0, 6}), true), 2.0f);
}

TEST_F(NavTest, WithoutAutoBrakingTheAgentArrivesAtFullSpeed) {
  EXPECT_GT(ArrivalSpeed(*this, *Agent({-6, 0, 6}), false), 2.9f);
}

TEST_F(NavTest, ZeroingTheVelocityIsReadBackAndTheWalkGoesOn) {
  NavMeshAgent* agent = Agent({-6, 0, 6});
  ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
  Frames(20);
  agent->SetVelocity(Vector3::Zero());
  // Read back before any frame runs, so the new velocity must show at once and not after the next
  // step.
  EXPECT_EQ(agent->velocity(), Vector3::Zero());
  const float before = agent->remainingDistance();
  Frames(5);
  EXPECT_LT(agent->remainingDistance(), before);
}

TEST_F(NavTest, StoppedAgentsStandStillAndResumeWhenReleased) {
  NavMeshAgent* agent = Agent({-6, 0, 6});
  ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
  Frames(10);
  agent->SetIsStopped(true);
  const Vector3 held = agent->transform()->position();
  Frames(10);
  // Compared exactly: a stopped agent may not drift even by a rounding error. Its path is kept, so
  // releasing it needs no new destination.
  EXPECT_EQ(agent->transform()->position(), held);
  EXPECT_EQ(agent->velocity(), Vector3::Zero());
  EXPECT_TRUE(agent->hasPath());
  agent->SetIsStopped(false);
  Frames(10);
  EXPECT_GT(agent->transform()->position().x, held.x);
}

TEST_F(NavTest, ResetPathAndWarp) {
  NavMeshAgent* agent = Agent({-6, 0, 6});
  ASSERT_TRUE(agent->SetDestination({6, 0, 6}));
  agent->ResetPath();
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->remainingDistance(), 0.0f);
  // The target is half a metre above the ground, and the agent is expected down on the mesh.
  EXPECT_TRUE(agent->Warp({5, 0.5f, -5}));
  EXPECT_NEAR(agent->transform()->position().y, 0.0f, 0.15f);
  // This target lies 40 m past the edge of the ground. A warp that fails leaves the agent off the
  // mesh, though it stood on it before.
  EXPECT_FALSE(agent->Warp({50, 0, 50}));
  EXPECT_FALSE(agent->isOnNavMesh());
}

TEST_F(NavTest, AnAgentOffTheMeshRefusesADestination) {
  NavMeshAgent* agent = Agent({40, 0, 40});
  EXPECT_FALSE(agent->isOnNavMesh());
  // Has to exist before the call, so that the warning is logged while it listens.
  engine::LogCapture log;
  EXPECT_FALSE(agent->SetDestination({6, 0, 6}));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh."));
}

TEST_F(NavTest, DisabledAgentsLeaveTheMesh) {
  NavMeshAgent* agent = Agent({-6, 0, 6});
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->isOnNavMesh());
  agent->SetEnabled(true);
  EXPECT_TRUE(agent->isOnNavMesh());
}

// Agents leave and join the walk in any order; however the list was
// reshuffled, each one listed takes exactly one step a frame and each one
// taken off takes none. Without acceleration every step is speed x frame.
TEST_F(NavTest, EachListedAgentStepsOnceAFrameAndNoRemovedOneSteps) {
  // Each lane lies at least 4 m from the house's walls, so every way is straight along x and the
  // distance between two positions is the distance walked.
  const float lanes[] = {-8, -7, -6, 6, 7};
  std::vector<NavMeshAgent*> agents;
  for (float z : lanes) {
    agents.push_back(Agent({-8, 0, z}));
    agents.back()->SetAcceleration(0.0f);
  }
  const auto walkOn = [&](std::size_t i) { return agents[i]->SetDestination({8, 0, lanes[i]}); };
  for (std::size_t i = 0; i < agents.size(); ++i) ASSERT_TRUE(walkOn(i));
  struct Change {
    std::size_t agent;
    bool enabled;
    std::vector<int> steps;  // each agent's steps in the frame after the change
  };
  // The changes add up from row to row: agent 1 is still out when 3 leaves, so two entries are 0
  // in the second row. Between them the rows take out agents from the middle and from both ends,
  // and bring two back in another order than they left.
  const std::vector<Change> changes = {{1, false, {1, 0, 1, 1, 1}}, {3, false, {1, 0, 1, 0, 1}},
                                       {3, true, {1, 0, 1, 1, 1}},  {1, true, {1, 1, 1, 1, 1}},
                                       {0, false, {0, 1, 1, 1, 1}}, {4, false, {0, 1, 1, 1, 0}}};
  const float stride = agents[0]->speed() * 0.02f;
  for (const Change& change : changes) {
    SCOPED_TRACE(testing::Message() << "agent " << change.agent << (change.enabled ? " enabled" : " disabled"));
    agents[change.agent]->SetEnabled(change.enabled);
    if (change.enabled) {
      // Disabling took the agent off the mesh, so it has to be sent out again once it is back.
      ASSERT_TRUE(walkOn(change.agent));
    }
    // Taken after the change and the new destination, so that only movement made by the frame
    // itself counts.
    std::vector<Vector3> before;
    for (NavMeshAgent* agent : agents) before.push_back(agent->transform()->position());
    Frames(1);
    std::vector<int> steps;
    // The distance divided by one frame's stride is rounded to whole steps, so an agent stepped
    // twice would show as 2 and one left out as 0.
    for (std::size_t i = 0; i < agents.size(); ++i)
      steps.push_back(
          static_cast<int>(std::lround(Vector3::Distance(before[i], agents[i]->transform()->position()) / stride)));
    EXPECT_EQ(steps, change.steps);
  }
}

// A walker sent back and forth keeps the room its ways took the first time
// round: the second time round, neither planning nor walking takes from the heap.
TEST_F(NavTest, WalkingAndPlanningAgainAllocateNothing) {
  NavMeshAgent* agent = Agent({-6, 0, 6});
  // The straight line between the two corners crosses the house, so each plan has to go round it.
  const Vector3 ends[] = {{6, 0, -6}, {-6, 0, 6}};
  const auto backAndForth = [&] {
    for (int i = 0; i < 6; ++i) {
      ASSERT_TRUE(agent->SetDestination(ends[i % 2]));
      Frames(5);
    }
  };
  // The first round may allocate while the agent's storage grows; only the second is counted.
  backAndForth();
  EXPECT_EQ(enginetest::AllocationCount::Of(backAndForth), 0u);
}

// A walker whose first way was a straight one has room for a longer way
// round the house already.
TEST_F(NavTest, ALongerWayAfterAShortOneAllocatesNothing) {
  NavMeshAgent* agent = Agent({-6, 0, 6});
  // A straight way along x = -6, clear of the house, so the first path needs no corner.
  ASSERT_TRUE(agent->SetDestination({-6, 0, -6}));
  Frames(1);
  EXPECT_EQ(enginetest::AllocationCount::Of([&] {
              ASSERT_TRUE(agent->SetDestination({6, 0, -6}));
              Frames(1);
            }),
            0u);
}

struct DisturbanceCase {
  const char* name;
  // Does nothing in the cases where the new target is itself the disturbance.
  std::function<void(NavMeshAgent&)> disturb;
  Vector3 target;  // set again after the disturbance
};

// An agent keeps the way it walks while its destination stays put; whatever
// disturbed the walk, setting the destination again each frame walks on as an
// agent freshly standing there and sent there would.
TEST_F(NavTest, AfterADisturbanceTheWalkGoesOnAsAFreshlyPlannedOne) {
  const Vector3 end{6, 0, 0};
  const std::vector<DisturbanceCase> cases = {
      {"the destination moved round the house", [](NavMeshAgent&) {}, {-6, 0, -6}},
      {"the destination moved a few centimetres", [](NavMeshAgent&) {}, {6, 0, 0.05f}},
      {"pushed past the house",
       [](NavMeshAgent& a) {
         a.transform()->SetPosition({4, 0, 4});
       },
       end},
      {"warped past the house",
       [](NavMeshAgent& a) {
         a.Warp({4, 0, -4});
       },
       end},
      {"its path reset", [](NavMeshAgent& a) { a.ResetPath(); }, end},
  };
  for (const DisturbanceCase& c : cases) {
    SCOPED_TRACE(c.name);
    NavMeshAgent* agent = Agent({-6, 0, 0.2f});
    agent->SetAcceleration(0.0f);  // at full speed at once, as the fresh one walks
    for (int i = 0; i < 40; ++i) {
      // Set anew each frame with the same value, so that the agent is on a kept way when the
      // disturbance comes.
      ASSERT_TRUE(agent->SetDestination(end));
      Frames(1);
    }
    c.disturb(*agent);
    ASSERT_TRUE(agent->SetDestination(c.target));
    // Made only now, at the place where the disturbance left the first agent, so both have the
    // same start and target. From here on they must stay within a millimetre of each other.
    NavMeshAgent* fresh = Agent(agent->transform()->position());
    fresh->SetAcceleration(0.0f);
    ASSERT_TRUE(fresh->SetDestination(c.target));
    EXPECT_NEAR(agent->remainingDistance(), fresh->remainingDistance(), 1e-4f);
    for (int i = 0; i < 300; ++i) {
      Frames(1);
      ASSERT_TRUE(agent->SetDestination(c.target));
      ASSERT_TRUE(fresh->SetDestination(c.target));
      ASSERT_LT(Vector3::Distance(agent->transform()->position(), fresh->transform()->position()), 1e-3f)
          << "frame " << i;
    }
    EXPECT_LT(Vector3::Distance(agent->transform()->position(), c.target),
              0.15f);  // the mesh lies a little above the ground
    EXPECT_LT(agent->remainingDistance(), 0.05f);
    // Both agents are taken out, so they do not walk on beside the pair of the next case.
    agent->gameObject()->SetActive(false);
    fresh->gameObject()->SetActive(false);
  }
}

TEST_F(NavTest, ABakedMeshLoadsInsteadOfBuilding) {
  // The process id keeps test processes that run at the same time from sharing a file.
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-yard.navmesh";
  auto& nav = engine.System<engine::NavSystem>();
  ASSERT_TRUE(nav.Save(path));
  const int polygons = nav.mesh()->polygonCount();
  nav.SetBakedFile(2, path);
  // This scene has no ground to build from, so a mesh with the same polygon count can only come
  // from the file, which must be set before the load.
  engine.scenes().Register(2, "Empty", [](engine::World&) {});
  engine.LoadSceneNow(2);
  ASSERT_NE(nav.mesh(), nullptr);
  EXPECT_EQ(nav.mesh()->polygonCount(), polygons);
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::SamplePosition({5, 0, 5}, hit, 1.0f));
  std::remove(path.c_str());
}

TEST_F(NavTest, ADamagedBakedFileIsRefused) {
  const std::string path = ::testing::TempDir() + std::to_string(::getpid()) + "-damaged.navmesh";
  auto& nav = engine.System<engine::NavSystem>();
  ASSERT_TRUE(nav.Save(path));
  {
    // Opening for both reading and writing keeps the contents, so just the byte at offset 100 is
    // changed. The scope closes the file, so that the byte is written out before Load reads it.
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(100);
    file.put('\x7f');
  }
  engine::LogCapture log;
  EXPECT_FALSE(nav.Load(path));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Navigation mesh file " + path + " is damaged (checksum)"));
  EXPECT_NE(nav.mesh(), nullptr);  // the mesh in use stays
  EXPECT_FALSE(nav.Load(path + ".missing"));
  std::remove(path.c_str());
}

}  // namespace

namespace {

// The first agent may come from a pool long after the scene loaded: the
// mesh is made then, not missed.
TEST(NavLateStartTest, AFirstAgentAfterTheSceneLoadStillFindsAMesh) {
  // NavTest is not used here, because its SetUp asks for the navigation system before the scene is
  // loaded.
  engine::ManualClock clock;
  engine::Engine engine(clock);
  engine.scenes().Register(1, "Yard", [](engine::World& world) {
    engine::GameObject* ground = world.CreateObject("Ground");
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::BoxCollider>()->SetSize({20, 1, 20});
  });
  engine.LoadSceneNow(1);
  // Makes sure the load did not make the system, without which the test would show nothing about a
  // late start.
  ASSERT_EQ(engine.FindSystem<engine::NavSystem>(), nullptr);
  engine::GameObject* walker = engine.world().CreateObject("Walker");
  walker->transform()->SetPosition({1, 0.5f, 1});
  // Adding the agent has to bring in both the system and a mesh of the loaded scene, since the
  // next line already asks for it.
  auto* agent = walker->AddComponent<NavMeshAgent>();
  EXPECT_TRUE(agent->isOnNavMesh());
  EXPECT_TRUE(agent->SetDestination({5, 0, 5}));
}

}  // namespace
