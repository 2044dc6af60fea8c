/*
 * Checks when the rating prompt opens, what an answer does and what is remembered. A completed job
 * raises the count, and SetInfo then opens the prompt if that count is due. Fewer than five stars
 * only close it, so it can return; five stars store the "rate" key, after which jobs are neither
 * counted nor followed by a prompt.
 */
#include "services/rating/RatingPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/services/idle/IdleOfferFixture.h"

namespace {

// Zero is divisible by five but not due, so the rule is more than a remainder test. The neighbours
// 4, 6, 9 and 16 fix both sides of the due counts.
TEST(RatingPanelDueTest, ThePromptIsDueAtTheFirstAndEveryFifthJob) {
  const std::vector<std::pair<int, bool>> cases = {{0, false}, {1, true},  {2, false}, {4, false}, {5, true},
                                                   {6, false}, {9, false}, {10, true}, {15, true}, {16, false}};
  for (const auto& [count, due] : cases) {
    SCOPED_TRACE(count);
    EXPECT_EQ(RatingPanel::IsDue(count), due);
  }
}

// The prompt in the screen hub beside the idle offer, on a fresh store.
class RatingPanelTest : public idletest::IdleOfferTest {
 protected:
  // One frame lets the screens built by the base fixture start before a job is reported.
  RatingPanelTest() { Frame(); }
  // Jobs completed as the hub reports them, each followed by its due test.
  void CompleteJobs(int count) {
    for (int i = 0; i < count; ++i) {
      // The count must rise before SetInfo tests it; that is why the very first job is already
      // due.
      rating->OnJobCompleted();
      rating->SetInfo();
    }
  }
  std::vector<bool> StarsShown() const {
    std::vector<bool> shown;
    for (const auto& star : rating->stars) shown.push_back(star->activeSelf());
    return shown;
  }
};

TEST_F(RatingPanelTest, BelowFiveStarsNothingIsKeptAndThePromptComesBackAtTheNextDueJob) {
  CompleteJobs(1);
  ASSERT_TRUE(rating->IsVisible());
  EXPECT_EQ(StarsShown(), (std::vector<bool>{false, false, false, false, false}));
  rating->Rate(4);
  EXPECT_EQ(StarsShown(), (std::vector<bool>{true, true, true, true, false}));
  EXPECT_FALSE(rating->IsVisible());
  EXPECT_FALSE(store.HasKey("rate"));
  EXPECT_TRUE(offer->isCoolDown()) << "the idle offer waits its long delay again";
  CompleteJobs(3);
  EXPECT_FALSE(rating->IsVisible()) << "jobs 2 to 4 are not due";
  CompleteJobs(1);
  EXPECT_TRUE(rating->IsVisible());
  EXPECT_EQ(StarsShown(), (std::vector<bool>{false, false, false, false, false})) << "every opening starts blank";
}

TEST_F(RatingPanelTest, FiveStarsAreSavedAtOnceAndThePromptNeverComesBack) {
  CompleteJobs(1);
  // Earlier steps may have flushed as well, so only the increase is checked.
  const int flushes = store.FlushCount();
  log.Clear();
  rating->Rate(5);
  EXPECT_EQ(store.GetInt("rate"), 1);
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  EXPECT_FALSE(rating->IsVisible());
  // This scene has no review manager; the panel warns about it but has still saved the rating and
  // closed.
  EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
            (std::vector<std::string>{"RatingPanel: no AppReviewManager; the store review does not open"}));
  CompleteJobs(20);
  EXPECT_FALSE(rating->IsVisible());
  EXPECT_EQ(rating->jobCompletionCount(), 1) << "a player who rated is not counted";
}

TEST_F(RatingPanelTest, APlayerWhoRatedInAnEarlierRunIsNeverAsked) {
  // The key is set after the panel has already started and still counts, so the panel does not
  // rely on a value read at its start.
  store.SetInt("rate", 1);
  CompleteJobs(5);
  EXPECT_FALSE(rating->IsVisible());
  EXPECT_EQ(rating->jobCompletionCount(), 0);
}

}  // namespace
