#include "Scripts/Car/Car.h"

void Car::EnterCar() {
  isJoin = true;
  SetOutline(false);
}

void Car::ExitCar() {
  isJoin = false;
  SetOutline(false);
  if (ScrollingArrow* line = scrollArrow.Get()) line->gameObject()->SetActive(false);
}

void Car::ShowGuideLine(engine::Transform* target) {
  ScrollingArrow* line = scrollArrow.Get();
  if (!line) return;
  line->SetTarget(target);
  line->UpdateLineTarget();
}

void Car::OnTickableUpdated(float /*dt*/) {
  if (ScrollingArrow* line = scrollArrow.Get()) line->UpdateLineTarget();
}

void Car::SetOutline(bool shown) {
  if (engine::Behaviour* highlight = outline.Get()) highlight->SetEnabled(shown);
}
