/*
 * Points the shared cooking state at one phase and raises a flag; End lowers only the flag,
 * leaving dish and phase set.
 */
#include "cooking/practice_run.h"

#include "cooking/global_variables.h"
#include "platform/core/run_static.h"

namespace bistro::practice_run {
namespace {

platform::RunStatic<bool> active{false};

}  // namespace

bool Active() {
  return active;
}

void Begin(Dish& dish, int phase) {
  GlobalVariables::dishInCreation = &dish;
  GlobalVariables::creationPhaseIndex = phase;
  active = true;
}

void End() {
  active = false;
}

}  // namespace bistro::practice_run
