/*
 * Checks a pool that hands out objects as unique_ptr and takes them back by move, so an object is
 * owned either by the pool or by its user. A static count of constructions tells a reused object
 * from a new one, and raw addresses show which object came back.
 */
#include "core/Runtime/FastPool/MemoryPool.h"

#include <atomic>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"

namespace {

using ZorvGame::Core::Runtime::Pool::IPoolable;
using ZorvGame::Core::Runtime::Pool::MemoryPool;

struct Counted : IPoolable {
  // Atomic because threads calling Get may construct objects at the same time; shared by all
  // instances, so SetUp zeroes it.
  static inline std::atomic<int> made{0};
  Counted() { ++made; }
  void Reset() override { value = 0; }
  int value = 0;
};

class MemoryPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { Counted::made = 0; }
};

TEST_F(MemoryPoolTest, HandsOutThePremadeObjectsThenNewOnes) {
  MemoryPool<Counted> pool(2);
  EXPECT_EQ(Counted::made, 2);
  auto a = pool.Get();
  auto b = pool.Get();
  EXPECT_EQ(Counted::made, 2);
  auto c = pool.Get();
  EXPECT_EQ(Counted::made, 3);
  EXPECT_NE(a.get(), b.get());
}

TEST_F(MemoryPoolTest, GetAfterFreeReturnsTheSameObjectReset) {
  MemoryPool<Counted> pool(0);
  auto item = pool.Get();
  item->value = 42;
  // The address is noted before ownership moves away. The value going from 42 to 0 shows that
  // Reset ran between the two gets.
  Counted* raw = item.get();
  pool.Free(std::move(item));
  auto again = pool.Get();
  EXPECT_EQ(again.get(), raw);
  EXPECT_EQ(again->value, 0);
}

TEST_F(MemoryPoolTest, LastFreedComesBackFirstAndTheStackGrows) {
  MemoryPool<Counted> pool(1);
  auto extra = std::make_unique<Counted>();
  Counted* raw = extra.get();
  pool.Free(std::move(extra));
  EXPECT_EQ(pool.Get().get(), raw);
  // The premade object comes out after the extra one, so the count stays at one premade plus one
  // extra.
  pool.Get();
  EXPECT_EQ(Counted::made, 2);
}

// Freeing hands the object over, so the same object cannot be freed twice;
// an empty hand-over is refused with a warning.
TEST_F(MemoryPoolTest, FreeingNothingIsAWarning) {
  engine::LogCapture log;
  MemoryPool<Counted> pool(0);
  auto item = pool.Get();
  pool.Free(std::move(item));
  pool.Free(std::move(item));  // NOLINT(bugprone-use-after-move): the second free is the point
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "MemoryPool: nothing to free."));
  // The refused hand-over added no entry: the first get reuses the freed object and the second
  // makes another.
  auto first = pool.Get();
  auto second = pool.Get();
  EXPECT_NE(first.get(), second.get());
}

TEST_F(MemoryPoolTest, GetAndFreeFromManyThreads) {
  MemoryPool<Counted> pool(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&pool] {
      for (int i = 0; i < 2000; ++i) pool.Free(pool.Get());
    });
  }
  for (auto& thread : threads) thread.join();
  std::set<Counted*> distinct;
  std::vector<std::unique_ptr<Counted>> held;
  for (int i = 0; i < Counted::made; ++i) {
    held.push_back(pool.Get());
    distinct.insert(held.back().get());
  }
  EXPECT_EQ(distinct.size(), held.size());
  // Eight premade objects plus at most one in hand for each of four threads bounds the count at
  // 12.
  EXPECT_LE(Counted::made, 12);
}

}  // namespace
