/*
 * Builds the shop that the cashier tests play in and offers short actions to drive it. The
 * constructor fills two tables, makes the camera, managers, HUD, queue slots and counter in one
 * batch, wires them together, subscribes to completions and runs one frame before clearing the
 * log. A test may then change the tables, open the checkout, press keys by their object names and
 * advance time in fixed frames. Completions are collected in the order they are raised.
 */
#pragma once

#include <string>
#include <vector>

#include "Scripts/Data/Tables/RawCashierMissonDataData.h"
#include "Scripts/Data/Tables/RawJobCashierData.h"
#include "Scripts/Event/JobCompletionEvent.h"
#include "Scripts/Event/JobEvent.h"
#include "Scripts/GameManger/UIManager.h"
#include "core/Runtime/EventManager/EventManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "jobs/board/JobManager.h"
#include "jobs/cashier/CashierManager.h"
#include "jobs/cashier/CashierPanel.h"
#include "scenes/CashierPrefab.h"
#include "scenes/HudPrefab.h"
#include "tests/Scripts/AIBot/AllyTown.h"

namespace cashier_test {

using engine::Vector3;
using ZorvGame::Core::Runtime::EventManager::EventManager;

// A small shop on the test ground: three door points, two aisle points and two
// shelves, the counter's three slots in a row towards the stand point with the
// counter trigger between the till and the stand; the HUD with the cashier's
// screens, the job board's manager, and one mission row (two customers to serve,
// 10 s a basket, 50 gold and 15 experience) over three grocery products.
class CashierShop : public ally_test::AllyTown {
 protected:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr Vector3 kTill{3.0f, 0.0f, 0.0f};
  static constexpr Vector3 kSecond{1.8f, 0.0f, 0.0f};
  static constexpr Vector3 kThird{0.6f, 0.0f, 0.0f};

  CashierShop() {
    missions.rawCashierMissonDatas = {{1, 15, 50, 1, 10.0f, 2}};
    // The ice-cream row belongs to another shop and must not appear in a grocery basket; it keeps
    // the table from holding only matching rows.
    products.rawJobCashiers = {{ShopType::GroceryStore, ProdType{}, "Apples", 3, 4, 10},
                               {ShopType::GroceryStore, ProdType{}, "Bread", 5, 2, 10},
                               {ShopType::GroceryStore, ProdType{}, "Milk", 7, 3, 10},
                               {ShopType::IcecreamShop, ProdType{}, "Cone", 2, 2, 10}};
    // The game manager gets the addresses of the fixture's own tables, so a test that edits
    // missions or products changes what the game reads next, without handing them over again.
    GameManager::Instance()->RawCashierMissonData = &missions;
    GameManager::Instance()->rawJobCashierData = &products;
    pool.botPrefab = CashierPrefab::AddCustomerTemplate(engine.resources());
    {
      engine::World::Batch batch(world());
      engine::GameObject* camera = world().CreateObject("MainCamera");
      camera->SetTag("MainCamera");
      camera->AddComponent<engine::Camera>();
      // Made before the cashier's manager, so that a job switch reaches the job manager first, in
      // the order the town uses.
      jobs = world().CreateObject("JobManager")->AddComponent<JobManager>();
      game->jobManager = jobs;
      hub = HudPrefab::Add(world());
      manager = world().CreateObject("CashierManager")->AddComponent<CashierManager>();
      for (const Vector3 at : {Vector3{-4, 0, 20}, Vector3{0, 0, 20}, Vector3{4, 0, 20}})
        manager->botSpawnPoint.points.emplace_back(Point("Door", at));
      for (const Vector3 at : {Vector3{-10, 0, 12}, Vector3{10, 0, 12}})
        manager->wanderPoints.points.emplace_back(Point("Aisle", at));
      manager->botBox.box1 = {{-10, 0, 6}, {4, 0, 2}};
      manager->botBox.box2 = {{10, 0, 6}, {4, 0, 2}};
      for (const Vector3 at : {kTill, kSecond, kThird}) manager->slots.emplace_back(Point("Slot", at));
      engine::GameObject* stand = world().CreateObject("PointPlayerStandingCashier");
      stand->transform()->SetPosition({5, 0, 0});
      stand->SetActive(false);
      manager->standPoint = stand;
      manager->lookat = stand->transform();
      engine::GameObject* counter = world().CreateObject("CashierCounter");
      counter->SetTag("pointcashier");
      // With a width of 1.4 around x 3.6 the trigger spans 2.9 to 4.3. The till at 3.0 lies inside
      // it; the second slot at 1.8 and the stand at 5 lie outside.
      counter->transform()->SetPosition({3.6f, 0, 0});
      auto* box = counter->AddComponent<engine::BoxCollider>();
      box->SetSize({1.4f, 2, 2.4f});
      box->SetCenter({0, 1, 0});
      box->SetIsTrigger(true);
      panel = world().FindFirst<CashierPanel>();
      manager->checkout = panel;
      manager->takeJobCashier = world().FindFirst<TakeJobCashier>();
    }
    EventManager::Instance().AddListener(this, &CashierShop::OnCompletion);
    // One frame lets the new objects start; what they log while doing so is dropped, so tests read
    // their own messages only.
    Frame(kFrame);
    log.Clear();
  }
  // Undoes the constructor's subscription, so no completion is delivered to a fixture that is
  // gone.
  ~CashierShop() override { EventManager::Instance().RemoveListener(this, &CashierShop::OnCompletion); }

  engine::Transform* Point(const std::string& name, Vector3 at) {
    engine::Transform* point = world().CreateObject(name)->transform();
    point->SetPosition(at);
    return point;
  }

  // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.6 seconds is 36 frames even
  // if the division comes out slightly below 36.
  void Run(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
  static void Choose(JobType job) { EventManager::Instance().Raise(JobEvent{job}); }
  // The job chosen and the till taken; the customers are all in once the spawning is over.
  void StartShift() {
    Choose(JobType::Cashier);
    manager->StartCashier();
    Run(manager->botNumber * CashierManager::kSpawnInterval + 0.1);
  }
  // The shift under way and the checkout opened as the first customer at the counter opens it.
  void OpenCheckout() {
    StartShift();
    // Called directly, so that no test has to wait for a customer to walk to the counter.
    manager->OnCounterReached();
  }
  void Type(const std::string& digits) {
    // One press per character: 40 presses Key4 and then Key0.
    for (const char digit : digits) Press("Key" + std::string(1, digit));
  }
  void Press(const std::string& key) {
    engine::GameObject* button = world().Find(key);
    // A failed assertion leaves this helper only; the calling test goes on, with the failure
    // recorded under the key's name.
    ASSERT_NE(button, nullptr) << key;
    button->GetComponent<engine::Button>()->onClick.Invoke();
  }
  // The total is read at the moment of the call, so the basket to be settled must already be
  // shown.
  void TypeTotal() {
    Type(std::to_string(panel->totalPrice));
    Press("KeyEnter");
  }
  std::string Text(const std::string& name) {
    engine::GameObject* object = world().Find(name);
    // A missing object gives a readable placeholder, so a comparison fails with a message instead
    // of following a null pointer.
    return object ? object->GetComponent<engine::Text>()->text : "(none)";
  }
  int Logged(const std::string& text) const {
    int count = 0;
    // The whole line must equal the text; a message that merely contains it is not counted.
    for (const auto& line : log.Lines()) count += line.text == text ? 1 : 0;
    return count;
  }
  BotCashier* At(std::size_t index) const {
    // Past the end of the queue the answer is null, so a test may ask for a customer who has
    // already left.
    return index < manager->spawnedBots.size() ? manager->spawnedBots[index].Get() : nullptr;
  }
  static bool Shows(const std::vector<engine::Handle<engine::GameObject>>& bubbles) {
    // One active bubble is enough, and handles whose object is gone are passed over.
    for (const auto& bubble : bubbles)
      if (bubble && bubble->activeSelf()) return true;
    return false;
  }

  void OnCompletion(const JobCompletionEvent& e) { completions.push_back(e); }

  RawCashierMissonDataData missions;
  RawJobCashierData products;
  JobManager* jobs = nullptr;
  UIManager* hub = nullptr;
  CashierManager* manager = nullptr;
  CashierPanel* panel = nullptr;
  std::vector<JobCompletionEvent> completions;
};

}  // namespace cashier_test
