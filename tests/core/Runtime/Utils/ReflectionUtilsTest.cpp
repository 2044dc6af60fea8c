/*
 * Checks finding types by name and reading or writing members through a type's single instance.
 * Each test starts from two registered modules, one for the framework and one for the game, with
 * ScoreManager as the described type. ReflectionUtils keeps what it has looked up, so the fixture
 * resets both it and the registry. Member access goes from the type to its static instance and
 * from there to the named member; a failed step gives an empty result or false.
 */
#include "core/Runtime/Utils/ReflectionUtils.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Runtime/Reflection/AssemblyRegistry.h"
#include "engine/log/LogCapture.h"

namespace {

using ZorvGame::Core::Runtime::Reflection::AssemblyRegistry;
using ZorvGame::Core::Runtime::Reflection::BindingFlags;
using ZorvGame::Core::Runtime::Reflection::ReflectedAssembly;
using ZorvGame::Core::Runtime::Reflection::ReflectedMember;
using ZorvGame::Core::Runtime::Reflection::ReflectedType;
using ZorvGame::Core::Runtime::Utils::ReflectionUtils;

// The part before the first comma is the module's short name. The whole string ends up in a type's
// qualified name, so the lookup tests compare against it in full.
constexpr const char* kGame = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kCore = "ZorvGame.Core.Runtime, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
// A lookup needs both halves: one flag for visibility and one for static members.
constexpr BindingFlags kPublicStatic = BindingFlags::Public | BindingFlags::Static;

struct ScoreManager {
  // Does not own the object; the fixture points it at its own member.
  static inline ScoreManager* instance = nullptr;
  int Score = 0;
  std::string Title = "rookie";
};

// Describes ScoreManager by hand. "Instance" and "hidden" read the same pointer but differ in kind
// and visibility, so a test can tell which lookup rule turned a request down. "Doubled" gets no
// setter and is therefore read-only.
ReflectedType ScoreManagerType() {
  ReflectedType type("", "ScoreManager");
  type.Add(ReflectedMember::Static<ScoreManager*>("Instance", ReflectedMember::Kind::Property, true,
                                                  [] { return ScoreManager::instance; }))
      .Add(ReflectedMember::Static<ScoreManager*>("hidden", ReflectedMember::Kind::Field, false,
                                                  [] { return ScoreManager::instance; }))
      .Add(ReflectedMember::Field("Score", &ScoreManager::Score))
      .Add(ReflectedMember::Property<ScoreManager, std::string>(
          "Title", [](const ScoreManager& m) { return m.Title; },
          [](ScoreManager& m, std::string title) { m.Title = std::move(title); }))
      .Add(ReflectedMember::Property<ScoreManager, int>("Doubled", [](const ScoreManager& m) { return 2 * m.Score; }));
  return type;
}

class ReflectionUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Clearing the registry alone is not enough: types cached by an earlier test would still be
    // found.
    AssemblyRegistry::Clear();
    ReflectionUtils::Reset();
    auto core = std::make_shared<ReflectedAssembly>(kCore);
    // The order matters. ProcessManager must come before ProcessRythmer for the partial name
    // "Process" to give it, and the namespace test expects the namespaces in this order.
    core->AddType(ReflectedType("ZorvGame.Core.Runtime.Process", "ProcessManager"))
        .AddType(ReflectedType("ZorvGame.Core.Runtime.Process", "ProcessRythmer"))
        .AddType(ReflectedType("ZorvGame.Core.Runtime.Utils", "TimeUtils"))
        .AddType(ReflectedType("ZorvGame.Core.Runtime", "CoreInfo"))
        .AddResource("ZorvGame.Core.Runtime.Resources.icons.png")
        .AddResource("ZorvGame.Core.Runtime.Resources.strings.json");
    auto game = std::make_shared<ReflectedAssembly>(kGame);
    game->AddType(ScoreManagerType()).AddType(ReflectedType("", "GameManager"));
    AssemblyRegistry::Register(core);
    AssemblyRegistry::Register(game);
    coreAssembly = core;
    ScoreManager::instance = &manager;
  }
  void TearDown() override {
    // The pointer is static and would dangle once the fixture and its manager are gone.
    ScoreManager::instance = nullptr;
    AssemblyRegistry::Clear();
    ReflectionUtils::Reset();
  }

  ReflectionUtils::Type ScoreType() { return ReflectionUtils::GetTypeByQualifiedName("ScoreManager"); }

  ScoreManager manager;
  // Kept so that the namespace test can ask about this module directly.
  std::shared_ptr<const ReflectedAssembly> coreAssembly;
};

// Names may be partial. "Rythmer" finds ProcessRythmer, and "Manager" finds ScoreManager, which
// was added before GameManager. The second argument can match a namespace or, as with
// Assembly-CSharp, a module. No match gives an empty string.
TEST_F(ReflectionUtilsTest, QualifiedNamesOfTypes) {
  const struct {
    const char* name;
    const char* nameSpace;
    std::string qualified;
  } cases[] = {
      {"ProcessManager", "Process", std::string("ZorvGame.Core.Runtime.Process.ProcessManager, ") + kCore},
      {"Process", "ZorvGame", std::string("ZorvGame.Core.Runtime.Process.ProcessManager, ") + kCore},
      {"Rythmer", "", std::string("ZorvGame.Core.Runtime.Process.ProcessRythmer, ") + kCore},
      {"ScoreManager", "", std::string("ScoreManager, ") + kGame},
      {"Manager", "Assembly-CSharp", std::string("ScoreManager, ") + kGame},
      {"TimeUtils", "Missing", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReflectionUtils::GetQualifiedName(c.name, c.nameSpace), c.qualified) << c.name;
}

TEST_F(ReflectionUtilsTest, TypesByQualifiedName) {
  const auto full = ReflectionUtils::GetTypeByQualifiedName("ZorvGame.Core.Runtime.Utils.TimeUtils");
  ASSERT_TRUE(full);
  EXPECT_EQ(full->Name(), "TimeUtils");
  // Without its namespace, found when the namespace is the module's short name.
  const auto shortened = ReflectionUtils::GetTypeByQualifiedName("CoreInfo");
  ASSERT_TRUE(shortened);
  EXPECT_EQ(shortened->FullName(), "ZorvGame.Core.Runtime.CoreInfo");
  // TimeUtils lives one level deeper, in Utils, so putting the module's short name in front does
  // not reach it.
  EXPECT_FALSE(ReflectionUtils::GetTypeByQualifiedName("TimeUtils"));
  EXPECT_FALSE(ReflectionUtils::GetTypeByQualifiedName("Nowhere"));
}

TEST_F(ReflectionUtilsTest, AnswersComeFromTheCache) {
  const auto first = ReflectionUtils::GetTypeByQualifiedName("GameManager");
  ASSERT_TRUE(first);
  // With the registry empty, the same pointer can only come from what ReflectionUtils has kept.
  AssemblyRegistry::Clear();
  EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName("GameManager"), first);

  // This type was not asked for before, yet it is found, so the list of modules is kept as well as
  // the single answers.
  const auto found = ReflectionUtils::GetType("ProcessRythmer", "Process");
  ASSERT_TRUE(found);
  // A type found by its parts can be had again under its full qualified name, as the same object.
  EXPECT_EQ(ReflectionUtils::GetTypeByQualifiedName(found->AssemblyQualifiedName()), found);
}

TEST_F(ReflectionUtilsTest, ModulesAreReadOnceAndAgainWhenNoneWereFound) {
  // This first lookup makes ReflectionUtils read the modules, so the one registered next comes too
  // late to be seen.
  ASSERT_TRUE(ReflectionUtils::GetType("GameManager", ""));
  auto late = std::make_shared<ReflectedAssembly>("Late, Version=1.0.0.0");
  late->AddType(ReflectedType("Late", "Plugin"));
  AssemblyRegistry::Register(late);
  EXPECT_FALSE(ReflectionUtils::GetType("Plugin", "Late"));

  AssemblyRegistry::Clear();
  ReflectionUtils::Reset();
  // This lookup finds no modules at all. Such an empty result must not be kept, or Plugin would
  // stay hidden after it is registered, as no Reset follows.
  EXPECT_FALSE(ReflectionUtils::GetType("Plugin", "Late"));
  AssemblyRegistry::Register(late);
  EXPECT_TRUE(ReflectionUtils::GetType("Plugin", "Late"));
}

TEST_F(ReflectionUtilsTest, AnUnreadableNameIsAnError) {
  engine::LogCapture log;
  // The blank name is not trimmed in the message, which is why three spaces stand between the
  // dashes.
  EXPECT_FALSE(ReflectionUtils::GetTypeByQualifiedName(" "));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "QReflection - Get Type by Qualified Name : Can't find the type -   - with the "
                           "exception.The type name is empty."));
}

TEST_F(ReflectionUtilsTest, NamespacesInOrderOfFirstAppearance) {
  const std::vector<std::string> expected = {"ZorvGame.Core.Runtime.Process", "ZorvGame.Core.Runtime.Utils",
                                             "ZorvGame.Core.Runtime"};
  EXPECT_EQ(ReflectionUtils::GetNameSpaces(coreAssembly), expected);
  // Asking again must give the same list, without the namespaces being added a second time.
  EXPECT_EQ(ReflectionUtils::GetNameSpaces(coreAssembly), expected);
}

TEST_F(ReflectionUtilsTest, ReadsMembersOfTheSingleInstance) {
  manager.Score = 12;
  const auto type = ScoreType();
  ASSERT_TRUE(type);
  // any_cast needs the exact stored type and throws std::bad_any_cast otherwise, so these lines
  // check the type along with the value.
  EXPECT_EQ(std::any_cast<ScoreManager*>(ReflectionUtils::GetSingletonInstance(type, "Instance", true, kPublicStatic)),
            &manager);
  EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetSingletonField(type, "Instance", "Score", true, kPublicStatic)), 12);
  EXPECT_EQ(std::any_cast<int>(ReflectionUtils::GetSingletonProperty(type, "Instance", "Doubled", true, kPublicStatic)),
            24);
  // "hidden" is a field and not public, so the lookup must pass false for a property and the
  // NonPublic flag.
  const auto hiddenFlags = BindingFlags::NonPublic | BindingFlags::Static;
  EXPECT_EQ(std::any_cast<ScoreManager*>(ReflectionUtils::GetSingletonInstance(type, "hidden", false, hiddenFlags)),
            &manager);
}

TEST_F(ReflectionUtilsTest, MissingInstancesAndMembersReadAsNone) {
  const auto type = ScoreType();
  EXPECT_FALSE(ReflectionUtils::GetSingletonInstance(nullptr, "Instance", true, kPublicStatic).has_value());
  // The kind is right here but the flags ask for public members only; in the next line the flags
  // fit but a property is asked for as a field.
  EXPECT_FALSE(ReflectionUtils::GetSingletonInstance(type, "hidden", false, kPublicStatic).has_value());
  EXPECT_FALSE(ReflectionUtils::GetSingletonInstance(type, "Instance", false, kPublicStatic).has_value());
  EXPECT_FALSE(ReflectionUtils::GetSingletonField(type, "Instance", "Missing", true, kPublicStatic).has_value());
  // A std::any holding a null pointer still has a value, so the lookup must test the pointer
  // itself before it reads Score.
  ScoreManager::instance = nullptr;
  EXPECT_FALSE(ReflectionUtils::GetSingletonField(type, "Instance", "Score", true, kPublicStatic).has_value());
}

TEST_F(ReflectionUtilsTest, WritesMembersOfTheSingleInstance) {
  const auto type = ScoreType();
  EXPECT_TRUE(ReflectionUtils::SetSingletonField(type, "Instance", "Score", std::any(30), true, kPublicStatic));
  EXPECT_EQ(manager.Score, 30);
  // The text is wrapped as a std::string because std::any("pro") would hold a const char*, which
  // is another type.
  EXPECT_TRUE(ReflectionUtils::SetSingletonProperty(type, "Instance", "Title", std::any(std::string("pro")), true,
                                                    kPublicStatic));
  EXPECT_EQ(manager.Title, "pro");
}

// The chain breaks at a different step each time: the member, then the instance, then the type.
TEST_F(ReflectionUtilsTest, WritingAMissingMemberChangesNothing) {
  const auto type = ScoreType();
  manager.Score = 5;
  EXPECT_FALSE(ReflectionUtils::SetSingletonField(type, "Instance", "Nope", std::any(1), true, kPublicStatic));
  EXPECT_FALSE(ReflectionUtils::SetSingletonField(type, "Missing", "Score", std::any(1), true, kPublicStatic));
  EXPECT_FALSE(ReflectionUtils::SetSingletonField(nullptr, "Instance", "Score", std::any(1), true, kPublicStatic));
  EXPECT_EQ(manager.Score, 5);
}

// A read-only property or a value of another type used to throw; now it is
// refused with a warning.
TEST_F(ReflectionUtilsTest, AMemberThatCannotTakeTheValueIsRefused) {
  engine::LogCapture log;
  const auto type = ScoreType();
  manager.Score = 5;
  EXPECT_FALSE(ReflectionUtils::SetSingletonField(type, "Instance", "Score", std::any(std::string("x")), true,
                                                  kPublicStatic));
  // The value has the right type here, so the refusal comes from the missing setter alone.
  EXPECT_FALSE(ReflectionUtils::SetSingletonProperty(type, "Instance", "Doubled", std::any(4), true, kPublicStatic));
  EXPECT_EQ(manager.Score, 5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ReflectionUtils: ScoreManager.Score can't take the given value."));
  EXPECT_TRUE(
      log.Contains(engine::LogLevel::Warning, "ReflectionUtils: ScoreManager.Doubled can't take the given value."));
}

TEST_F(ReflectionUtilsTest, PrintsTheFrameworkModulesResources) {
  engine::LogCapture log;
  ReflectionUtils::PrintManifestResources();
  // Each resource gets its own info line, in the order it was added. The game module has none.
  const std::vector<std::string> expected = {"ZorvGame.Core.Runtime.Resources.icons.png",
                                             "ZorvGame.Core.Runtime.Resources.strings.json"};
  EXPECT_EQ(log.Texts(engine::LogLevel::Info), expected);
}

}  // namespace
