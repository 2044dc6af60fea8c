#pragma once

#include <gtest/gtest.h>

#include "engine/log/LogCapture.h"
#include "engine/store/MemorySettingsStore.h"

// A fresh in-memory store as the current one, and a capture of the log.
class StoreFixture : public ::testing::Test {
 protected:
  StoreFixture() { engine::SettingsStore::SetCurrent(&store); }
  ~StoreFixture() override { engine::SettingsStore::SetCurrent(nullptr); }

  engine::MemorySettingsStore store;
  engine::LogCapture log;
};
