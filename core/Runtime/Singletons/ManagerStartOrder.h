#pragma once

namespace ZorvGame::Core::Runtime::Singleton {

// The three managers that wake and update ahead of every other component, in
// this order; everything else runs at 0.
struct ManagerStartOrder {
  static constexpr int Tracking = -5000;
  static constexpr int RemoteConfig = -4999;
  static constexpr int Tick = -4997;
};

}  // namespace ZorvGame::Core::Runtime::Singleton
