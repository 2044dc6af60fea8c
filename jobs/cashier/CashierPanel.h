#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Data/Enums/ShopType.h"
#include "Scripts/Data/Tables/RawCashierMissonData.h"
#include "Scripts/Data/Tables/RawJobCashier.h"
#include "core/ui/BaseUI.h"
#include "engine/math/Color.h"
#include "engine/object/Handle.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "jobs/cashier/CashierItem.h"

// The checkout: the basket of the customer at the till with its unit prices,
// the keypad where the player types the total, and the countdown. A right total
// counts the customer as served, a wrong one or the countdown running out angers
// them; either way the next customer steps up, until the served target of the
// latest customer's row is met and the job is done.
class CashierPanel : public ZorvGame::UI::BaseUI {
  ENGINE_BEHAVIOUR(CashierPanel, "CashierPanel")

 public:
  static constexpr const char* kPrompt = "Enter Total Price";
  static constexpr int kMaxDigits = 6;  // the keypad's field holds no more
  static constexpr int kTypedFontSize = 35;
  static constexpr float kNextBasketDelay = 0.5f;  // real seconds between a settled basket and the next
  static constexpr float kPulseScale = 1.2f;
  static constexpr float kPulseTime = 0.2f;
  static constexpr engine::Color kServedColour{0.0f, 1.0f, 1.0f, 1.0f};

  engine::Handle<engine::Text> txtTotal;
  std::string currentInput;
  std::vector<engine::Handle<CashierItem>> cashierItems;
  std::vector<const RawJobCashier*> listItemData;
  std::optional<RawCashierMissonData> missionData;  // the row drawn for the customer at the till
  ShopType currentShopType = ShopType::GroceryStore;
  int totalPrice = 0;
  engine::Handle<engine::Text> txtSalary;
  engine::Handle<engine::Text> txtClientCount;
  int totalClientCount = 0;
  engine::Handle<engine::Image> cooldownImage;
  engine::Color defaultColor = engine::Color::White();
  int defaultFontSize = kTypedFontSize;

  void Awake() override;

  void Open();
  // The basket of the customer now at the till.
  void SetInfor();
  void OnNumberPressed(const std::string& number);
  void OnDeletePressed();
  void OnEnterPressed();
  // The close button: the shift is abandoned.
  void Close();
  // The shift is over: timers stopped, the served count back to 0 and the screen put away.
  void EndShift();

  // Whether a basket waits for its total; the keypad does nothing otherwise.
  bool IsBasketOpen() const { return basketOpen_; }
  // The typed digits as a number; none for no digits, anything but digits, or a value past the int range.
  static std::optional<int> ParseTotal(const std::string& digits);
  // Fisher-Yates from the end.
  template <typename T>
  static void ShuffleList(std::vector<T>& list);

 private:
  void Settle(bool right);
  void CorrectCal();
  void WrongCal();
  void NextClient();
  void DoneJob();
  void Dismiss();
  void StopTimers();
  void ShowPrompt();
  void ShowClientCount();
  void PulseClientCount();
  void ReactAtTill(bool happy);
  engine::Routine Countdown(float duration);
  engine::Routine NextBasketLater();

  bool basketOpen_ = false;
  std::optional<engine::RoutineHandle> countdown_;
  std::optional<engine::RoutineHandle> nextBasket_;
  engine::Color clientCountColour_ = engine::Color::White();
};

#include "engine/random/Random.h"

template <typename T>
void CashierPanel::ShuffleList(std::vector<T>& list) {
  for (std::size_t m = list.size(); m > 1;) {
    const auto j = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m)));
    --m;
    std::swap(list[j], list[m]);
  }
}
