/*
 * Runs the checkout round by round: SetInfor draws a mission row and a basket and starts the
 * countdown, then Settle ends the round on a typed total or on the countdown. Both outcomes reach
 * NextClient, which calls SetInfor again after a short wait, so the rounds go on until DoneJob,
 * Close or EndShift puts the panel away. basketOpen_ gates the keypad. The two optional routine
 * handles hold a value only while their timer is pending, and StopTimers relies on that.
 */
#include "jobs/cashier/CashierPanel.h"

#include <algorithm>
#include <limits>

#include "Scripts/CamController/CameraController.h"
#include "Scripts/Data/TableLookup.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/GameManger/GameController.h"
#include "Scripts/GameManger/GameManager.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tweens.h"
#include "jobs/cashier/CashierManager.h"

using ZorvGame::Core::Runtime::EventManager::EventManager;

namespace {
// Null when the controller or its job manager is absent, so callers test the result.
JobManager* Jobs() {
  const GameController* controller = GameController::Instance();
  return controller ? controller->jobManager.Get() : nullptr;
}
}  // namespace

void CashierPanel::Awake() {
  BaseUI::Awake();
  // Read before any pulse has tinted the label, so PulseClientCount has the true colour to go back
  // to.
  if (const engine::Text* label = txtClientCount.Get()) clientCountColour_ = label->color;
}

// Dismiss is the counterpart: it shows the interact panel again and resets the camera.
void CashierPanel::Open() {
  if (CameraController* camera = CameraController::Instance()) camera->SetOriginalCameraPos();
  Show();
  SetInfor();
  if (InGamePanel* hud = UIManager::Hud()) hud->HideInteractPanel();
}

void CashierPanel::SetInfor() {
  const GameManager* game = GameManager::Instance();
  const RawCashierMissonDataData* missions = game ? game->RawCashierMissonData.Get() : nullptr;
  const RawCashierMissonData* row = missions ? TableLookup::Uniform(missions->rawCashierMissonDatas) : nullptr;
  if (!row) {
    engine::Log::Error("RawCashierMissonData is null or empty!");
    return;
  }
  if (engine::Image* bar = cooldownImage.Get()) bar->SetFillAmount(1.0f);
  // Timers of the previous round must end before a new countdown starts, or two would drain the
  // same bar and could settle the new basket early.
  StopTimers();
  // A copy of the row, which later decides the served target and the reward.
  missionData = *row;
  engine::Log::InfoF("Selected Mission ID: {0}, Salary: {1}", row->id, row->Salary);
  basketOpen_ = true;
  countdown_ = StartRoutine(Countdown(row->missionDuration));
  if (engine::Text* label = txtSalary.Get()) label->text = std::to_string(row->Salary);
  ShowClientCount();
  const RawJobCashierData* products = game->rawJobCashierData.Get();
  listItemData = products ? products->GetProducts(currentShopType) : std::vector<const RawJobCashier*>{};
  if (listItemData.empty()) {
    engine::Log::WarningF("No job cashier data found for ShopType: {0}", EnumName(currentShopType));
    return;
  }
  const int n = static_cast<int>(listItemData.size());
  // The upper bound of Range is exclusive. Three products give Range(2, 4), so 2 or 3 lines; ten
  // give Range(2, 5), so 2 to 4; a single product gives 1.
  const int lines = n < 2 ? n : engine::Random::Range(2, std::min(n, 4) + 1);
  // Shuffles the panel's own list of pointers, so taking the first few entries gives a random
  // basket without a repeated list entry, and the table keeps its order.
  ShuffleList(listItemData);
  totalPrice = 0;
  for (std::size_t i = 0; i < cashierItems.size(); ++i) {
    CashierItem* item = cashierItems[i].Get();
    if (!item) continue;
    const bool shown = static_cast<int>(i) < lines;
    item->gameObject()->SetActive(shown);
    if (!shown) continue;
    // The index stays in range because i is below lines, which is at most the number of products.
    const RawJobCashier& product = *listItemData[i];
    // A MaxQty of zero or less counts as 1, so the range is never empty.
    const int quantity = engine::Random::Range(1, std::max(product.MaxQty, 1) + 1);
    item->SetInfor(product, quantity);
    // Added only for lines that are really shown, so the expected total matches the screen: 2 at
    // 15 and 3 at 10 make 60.
    totalPrice += quantity * product.Price;
  }
  if (const engine::Text* label = txtTotal.Get()) {
    defaultColor = label->color;
    defaultFontSize = label->fontSize;
  }
}

engine::Routine CashierPanel::Countdown(float duration) {
  for (float t = duration; t > 0.0f;) {
    co_await engine::NextFrame();
    t -= engine::Time::deltaTime();
    // Clamped because the last frame can carry t below zero. With a duration of 30, the bar stands
    // at 18/30, or 0.6, after 12 seconds.
    if (engine::Image* bar = cooldownImage.Get()) bar->SetFillAmount(std::max(t, 0.0f) / duration);
  }
  // Forgotten before Settle, which would otherwise stop this very routine while it is still
  // running.
  countdown_.reset();
  if (engine::Image* bar = cooldownImage.Get()) bar->SetFillAmount(0.0f);
  Settle(false);
}

void CashierPanel::OnNumberPressed(const std::string& number) {
  if (!basketOpen_) return;
  // A key may carry several characters and is taken whole or not at all: with five digits typed,
  // "00" would make seven and is refused.
  if (static_cast<int>(currentInput.size() + number.size()) > kMaxDigits) {
    engine::Log::WarningF("CashierPanel: a total has at most {0} digits", kMaxDigits);
    return;
  }
  currentInput += number;
  if (engine::Text* label = txtTotal.Get()) {
    label->text = currentInput;
    label->color = engine::Color::White();
    label->fontSize = kTypedFontSize;
  }
  const GameManager* game = GameManager::Instance();
  if (const VibrationData* haptics = game ? game->VibrationData.Get() : nullptr) haptics->SetVibra(VibraType::all);
}

void CashierPanel::OnDeletePressed() {
  if (!basketOpen_ || currentInput.empty()) return;
  currentInput.pop_back();
  // Deleting the last digit brings the prompt back in its own colour and size instead of an empty
  // label.
  if (currentInput.empty()) ShowPrompt();
  else if (engine::Text* label = txtTotal.Get()) label->text = currentInput;
}

void CashierPanel::OnEnterPressed() {
  if (!basketOpen_) return;
  // Parsed before the input is cleared. An unreadable entry is used up too, but the basket stays
  // open and its countdown runs on.
  const std::optional<int> typed = ParseTotal(currentInput);
  currentInput.clear();
  ShowPrompt();
  if (!typed) {
    engine::Log::Warning("Invalid input");
    return;
  }
  Settle(*typed == totalPrice);
}

std::optional<int> CashierPanel::ParseTotal(const std::string& digits) {
  if (digits.empty()) return std::nullopt;
  int value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Tests for overflow before multiplying. With a largest int of 2147483647, the value 214748364
    // may still take a 7 but not an 8, since (2147483647 - 8) / 10 is 214748363.
    if (value > (std::numeric_limits<int>::max() - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

// One basket is settled once: its countdown stops and the keypad waits for the next.
void CashierPanel::Settle(bool right) {
  basketOpen_ = false;
  // The handle is emptied as it is stopped. After a countdown that ran out it is already empty,
  // and nothing is stopped here.
  if (countdown_) StopRoutine(*std::exchange(countdown_, std::nullopt));
  if (right) CorrectCal();
  else WrongCal();
}

void CashierPanel::CorrectCal() {
  // Comes before NextClient, so the reaction goes to the bot at the front before the manager is
  // told to move on.
  ReactAtTill(true);
  ++totalClientCount;
  ShowClientCount();
  PulseClientCount();
  // The target belongs to the current row and can drop between customers, hence the test for at
  // least: a fifth customer with a row asking for four ends the job. DoneJob clears the current
  // job, so the NextClient call that follows returns at once.
  if (missionData && totalClientCount >= missionData->Client) DoneJob();
  NextClient();
}

void CashierPanel::WrongCal() {
  ReactAtTill(false);
  NextClient();
}

// The customer at the till, when there is one.
void CashierPanel::ReactAtTill(bool happy) {
  const CashierManager* manager = CashierManager::Instance();
  BotCashier* bot = manager && !manager->spawnedBots.empty() ? manager->spawnedBots.front().Get() : nullptr;
  if (!bot) return;
  if (happy) bot->OnPaymentSuccess();
  else bot->OnPaymentFail();
}

void CashierPanel::NextClient() {
  const JobManager* jobs = Jobs();
  // Once the cashier job is no longer the current one, neither a customer nor a basket follows.
  if (!jobs || jobs->currentJob != JobType::Cashier) return;
  if (CashierManager* manager = CashierManager::Instance()) manager->NextClient();
  nextBasket_ = StartRoutine(NextBasketLater());
}

engine::Routine CashierPanel::NextBasketLater() {
  co_await engine::WaitForRealSeconds(kNextBasketDelay);
  // Cleared first because SetInfor calls StopTimers, which would otherwise stop the routine it is
  // being called from.
  nextBasket_.reset();
  SetInfor();
}

// The salary is paid by the completion screen's claim, like every job's.
void CashierPanel::DoneJob() {
  if (!missionData) {
    engine::Log::Error("missionData is empty in DoneJob!");
    return;
  }
  // Salary and experience come from the row of the last customer served, not from a sum over the
  // shift.
  EventManager::Instance().Raise(JobCompletionEvent{JobType::Cashier, missionData->Salary, missionData->JobExp});
  if (JobManager* jobs = Jobs()) jobs->currentJob = JobType::None;
  if (CashierManager* manager = CashierManager::Instance()) manager->HideAllBot();
  if (Player* player = GameController::Avatar()) player->isCannotMove = false;
  EventManager::Instance().Raise(JobEvent{JobType::None});
  Dismiss();
}

void CashierPanel::Close() {
  if (CashierManager* manager = CashierManager::Instance()) manager->CanxelJobCashier();
  Dismiss();
}

void CashierPanel::EndShift() {
  totalClientCount = 0;
  Dismiss();
}

void CashierPanel::Dismiss() {
  // Done ahead of the visibility test, so even a hidden panel is left with no timer that could
  // open another basket. The HUD and camera are restored only if the panel was up.
  StopTimers();
  basketOpen_ = false;
  if (!IsVisible()) return;
  Hide();
  if (InGamePanel* hud = UIManager::Hud()) hud->ShowInteractPanel();
  if (CameraController* camera = CameraController::Instance()) camera->ResetCamera();
}

void CashierPanel::StopTimers() {
  if (countdown_) StopRoutine(*std::exchange(countdown_, std::nullopt));
  if (nextBasket_) StopRoutine(*std::exchange(nextBasket_, std::nullopt));
}

void CashierPanel::ShowPrompt() {
  engine::Text* label = txtTotal.Get();
  if (!label) return;
  label->text = kPrompt;
  label->color = defaultColor;
  label->fontSize = defaultFontSize;
}

void CashierPanel::ShowClientCount() {
  // Before the first row is drawn there is no target to show, and the label keeps its text.
  if (engine::Text* label = txtClientCount.Get(); label && missionData)
    label->text = std::to_string(totalClientCount) + "/" + std::to_string(missionData->Client);
}

// A pulse cut short by the next one starts again from the label's own size and colour.
void CashierPanel::PulseClientCount() {
  engine::Text* label = txtClientCount.Get();
  if (!label) return;
  engine::Transform& transform = *label->transform();
  // Also kills the previous pulse's delayed colour call, which has the label as its target and
  // would end the new tint too soon.
  engine::Tweens::KillTweensOf(label);
  engine::Tweens::KillTweensOf(&transform);
  transform.SetLocalScale(engine::Vector3::One());
  const engine::TweenPtr grow = engine::Tweens::Scale(transform, kPulseScale, kPulseTime);
  grow->SetEase(engine::Ease::OutBack);
  const engine::TweenPtr shrink = engine::Tweens::Scale(transform, 1.0f, kPulseTime);
  shrink->SetEase(engine::Ease::InBack);
  engine::Tweens::NewSequence()->Append(grow).Append(shrink).SetTarget(label);
  label->color = kServedColour;
  // Growing and shrinking take 0.2 seconds each, so the colour returns at the peak of the pulse,
  // not at its end.
  engine::Tweens::DelayedCall(kPulseTime, [this] {
    if (engine::Text* count = txtClientCount.Get()) count->color = clientCountColour_;
  })->SetTarget(label);
}
