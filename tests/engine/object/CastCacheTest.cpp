/*
 * Compares CastCache::Cast with dynamic_cast over class layouts in which the asked base lies
 * before, after or deeper inside the object, is shared, or is ambiguous. ExpectSameAsDynamicCast
 * asks repeatedly, on two objects of a class, so that both learned and remembered answers are
 * checked. The last test has one asked type meet many classes and then asks again for all of them.
 */
#include "engine/object/CastCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/object/Behaviour.h"

using engine::CastCache;

namespace {

class Interface {
 public:
  virtual ~Interface() = default;
  int value = 0;
};
class Other {
 public:
  virtual ~Other() = default;
  int other = 0;
};
class Unrelated {
 public:
  virtual ~Unrelated() = default;
};

// Has no base besides the component, so asking it for an interface must give null, also when that
// answer is remembered.
class Plain : public engine::Component {
  ENGINE_COMPONENT(Plain, "Tests.CastPlain")
};
// The interface lies after the component in the object.
class WithInterface : public engine::Component, public Interface {
  ENGINE_COMPONENT(WithInterface, "Tests.CastWithInterface")
};
// The component lies after the interface in the object.
class InterfaceFirst : public Interface, public engine::Behaviour {
  ENGINE_BEHAVIOUR(InterfaceFirst, "Tests.CastInterfaceFirst")
};
// Reached through its second base, past a base of its own.
class SecondBase : public Other, public WithInterface {
  ENGINE_COMPONENT(SecondBase, "Tests.CastSecondBase")
};
// Virtual inheritance leaves a single Interface in Diamond, so a cast to it has one answer; with
// plain bases it would fail as in Twice.
class LeftShare : public virtual Interface {};
class RightShare : public virtual Interface {};
// One interface shared by two bases.
class Diamond : public RightShare, public engine::Component, public LeftShare {
  ENGINE_COMPONENT(Diamond, "Tests.CastDiamond")
};
// Plain inheritance gives each side an Interface of its own.
class LeftCopy : public Interface {};
class RightCopy : public Interface {};
// Two copies of the interface: a cast to it is ambiguous and fails.
class Twice : public engine::Component, public LeftCopy, public RightCopy {
  ENGINE_COMPONENT(Twice, "Tests.CastTwice")
};

// Two objects of Class asked for Asked twice each: the first ask learns the
// answer, the next ones read it, also on an object at another address.
template <typename Class, typename Asked>
void ExpectSameAsDynamicCast(bool isA) {
  Class first;
  Class second;
  for (Class* object : {&first, &second}) {
    // The conversion moves the pointer to the component part, which in InterfaceFirst or
    // SecondBase is not where the object begins.
    engine::Component* component = object;
    Asked* expected = dynamic_cast<Asked*>(component);
    // Checked on its own, since two null pointers would also agree if a case were set up wrongly.
    EXPECT_EQ(expected != nullptr, isA);
    EXPECT_EQ(CastCache::Cast<Asked>(component), expected);
    EXPECT_EQ(CastCache::Cast<Asked>(component), expected);
    // Asking for the const type must give the same address as asking for the plain one.
    EXPECT_EQ(CastCache::Cast<const Asked>(component), expected);
  }
}

struct CastCase {
  const char* name;
  bool isA;
  // Each instance of the template has this same signature, which lets different pairs of classes
  // share one table.
  void (*check)(bool isA);
};

TEST(CastCacheTest, AnswersAsDynamicCastDoesBeforeAndAfterLearning) {
  const std::vector<CastCase> cases = {
      {"PlainAsItself", true, &ExpectSameAsDynamicCast<Plain, Plain>},
      {"PlainAsAnInterfaceItLacks", false, &ExpectSameAsDynamicCast<Plain, Interface>},
      {"PlainAsABehaviour", false, &ExpectSameAsDynamicCast<Plain, engine::Behaviour>},
      {"InterfaceAfterTheComponent", true, &ExpectSameAsDynamicCast<WithInterface, Interface>},
      {"AnotherClassWithTheSameInterface", false, &ExpectSameAsDynamicCast<WithInterface, Plain>},
      {"InterfaceBeforeTheComponent", true, &ExpectSameAsDynamicCast<InterfaceFirst, Interface>},
      {"InterfaceFirstAsABehaviour", true, &ExpectSameAsDynamicCast<InterfaceFirst, engine::Behaviour>},
      {"SecondBaseAsItsFirstBase", true, &ExpectSameAsDynamicCast<SecondBase, Other>},
      {"SecondBaseAsTheInterfaceOfItsBase", true, &ExpectSameAsDynamicCast<SecondBase, Interface>},
      {"SecondBaseAsItsBase", true, &ExpectSameAsDynamicCast<SecondBase, WithInterface>},
      {"SecondBaseAsItself", true, &ExpectSameAsDynamicCast<SecondBase, SecondBase>},
      {"SecondBaseAsAnUnrelatedInterface", false, &ExpectSameAsDynamicCast<SecondBase, Unrelated>},
      {"DiamondAsItsSharedVirtualBase", true, &ExpectSameAsDynamicCast<Diamond, Interface>},
      {"DiamondAsOneSide", true, &ExpectSameAsDynamicCast<Diamond, LeftShare>},
      {"DiamondAsTheOtherSide", true, &ExpectSameAsDynamicCast<Diamond, RightShare>},
      {"AnAmbiguousBaseIsNotFound", false, &ExpectSameAsDynamicCast<Twice, Interface>},
      {"OneCopyOfTheAmbiguousBase", true, &ExpectSameAsDynamicCast<Twice, RightCopy>},
  };
  for (const CastCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(c.isA);
  }
}

TEST(CastCacheTest, ANullComponentIsNothing) {
  // There is no object whose class could be looked up, so even a cast to Component itself gives
  // null.
  engine::Component* none = nullptr;
  EXPECT_EQ(CastCache::Cast<Interface>(none), nullptr);
  EXPECT_EQ(CastCache::Cast<engine::Component>(none), nullptr);
}

// Many classes met by one asked type, so its table grows while answers are kept.
template <int N>
class Numbered : public engine::Component, public Other {
  // The number keeps the registered names of the instances apart.
  ENGINE_COMPONENT(Numbered, "Tests.CastNumbered" + std::to_string(N))
};
template <int N>
class NumberedWithInterface : public Numbered<N>, public Interface {
  ENGINE_COMPONENT(NumberedWithInterface, "Tests.CastNumberedWithInterface" + std::to_string(N))
};

// For each number the fold adds a Numbered, paired with null, and then a NumberedWithInterface,
// paired with its interface's address. Hits and misses therefore alternate in the list.
template <int... N>
std::vector<std::pair<std::unique_ptr<engine::Component>, Interface*>> MakeNumbered(std::integer_sequence<int, N...>) {
  std::vector<std::pair<std::unique_ptr<engine::Component>, Interface*>> made;
  (
      [&made] {
        auto plain = std::make_unique<Numbered<N>>();
        made.emplace_back(std::move(plain), nullptr);
        auto with = std::make_unique<NumberedWithInterface<N>>();
        // Taken while the full class is still known and before the move empties the pointer; the
        // object itself stays where it is.
        Interface* asInterface = with.get();
        made.emplace_back(std::move(with), asInterface);
      }(),
      ...);
  return made;
}

TEST(CastCacheTest, KeepsEveryAnswerWhileManyClassesAreMet) {
  // 24 numbers give 48 objects, each of its own class.
  const auto made = MakeNumbered(std::make_integer_sequence<int, 24>{});
  // The first round learns the answers while the table grows, the second shows that none was lost
  // or mixed up on the way.
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = 0; i < made.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(CastCache::Cast<Interface>(made[i].first.get()), made[i].second);
    }
}

}  // namespace
