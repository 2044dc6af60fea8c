#pragma once

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

class CashierPanel;
class TakeJobCashier;
class UIManager;

// The cashier's two screens over the HUD: the take-job button offered on the
// stand point ("TakeJobCashier" with "BtnTakeJobCashier") and the checkout
// ("CashierPanel"): the basket's four lines ("CashierLine<n>" with
// "LineIcon<n>", "LineName<n>", "LineQuantity<n>", "LinePrice<n>"), the
// salary ("TxtSalary"), the served count ("TxtClientCount"), the countdown bar
// ("CashierCooldown"), the typed total ("TxtTotal"), the keypad ("Key0" to
// "Key9", "KeyDelete", "KeyEnter") and the close button "BtnCloseCashier".
class CashierScreenPrefab {
 public:
  static constexpr const char* kPanelName = "CashierPanel";
  static constexpr const char* kTakeJobName = "TakeJobCashier";
  static constexpr const char* kTakeJobButtonName = "BtnTakeJobCashier";
  static constexpr const char* kCloseButtonName = "BtnCloseCashier";
  static constexpr int kLines = 4;

  static CashierPanel* Add(engine::World& world, UIManager& hub, engine::GameObject& canvas);
  static TakeJobCashier* AddTakeJob(engine::World& world, UIManager& hub, engine::GameObject& canvas);

 private:
  static void AddBasket(engine::World& world, CashierPanel& panel, engine::Transform& window);
  static void AddKeypad(engine::World& world, CashierPanel& panel, engine::Transform& window);
  static void AddHeader(engine::World& world, CashierPanel& panel, engine::Transform& window);
};
