/*
 * Feeds one trace writer from a raised game event and from a direct emit, and checks that its
 * listener gets both records in order, stamped with the frame and time that the callback given to
 * Open returns.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Event/GoldEvent.h"
#include "app/town/TraceWriter.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/log/Trace.h"

namespace {

using ZorvGame::Core::Runtime::EventManager::EventManager;

TEST(TraceWriterTest, WithoutAFileItStillStampsEveryRecordForItsListeners) {
  // Stands outside the inner scope because the listener holds a reference to it and the checks
  // read it after the writer is destroyed.
  std::vector<std::string> heard;
  {
    TraceWriter trace;
    ASSERT_TRUE(trace.Open("", [] { return std::make_pair(std::uint64_t{7}, 0.5); }));
    trace.AddListener([&heard](const nlohmann::ordered_json& record) { heard.push_back(record.dump()); });
    EventManager::Instance().Raise(GoldEvent{40});
    engine::Trace::Emit("url", {{"url", "https://example.org"}});
  }
  EventManager::Instance().Raise(GoldEvent{41});  // the writer is gone, and so is its hold on the bus
  EXPECT_FALSE(engine::Trace::IsOn());
  EXPECT_EQ(heard, (std::vector<std::string>{R"({"frame":7,"time":0.5,"kind":"event","name":"GoldEvent","Gold":40})",
                                             R"({"frame":7,"time":0.5,"kind":"url","url":"https://example.org"})"}));
}

}  // namespace
