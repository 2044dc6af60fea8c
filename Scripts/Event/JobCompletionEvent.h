/*
 * Carries the job type with its salary and experience; UIManager listens to it to start its rating
 * step.
 */
#pragma once

#include "Scripts/Data/Enums/JobType.h"
#include "core/Runtime/EventManager/GameEvent.h"

// A mission succeeded and pays its salary and experience.
class JobCompletionEvent final : public ZorvGame::Core::Runtime::EventManager::GameEvent {
 public:
  // Salary comes before experience; both are ints, so a swap would still compile.
  JobCompletionEvent(::JobType jobType, int salary, int experience)
      : jobType(jobType), salary(salary), experience(experience) {}

  ::JobType jobType{};
  int salary = 0;
  int experience = 0;

  void WriteFields(engine::Trace::Fields& fields) const override {
    fields["jobType"] = EnumName(jobType);
    fields["salary"] = salary;
    fields["experience"] = experience;
  }
};
