#include "data/appliance.h"

#include "data/progress.h"

namespace bistro {
namespace {

std::string UnlockKey(const Appliance& appliance) {
  return appliance.name + "UNLOCKED";
}

}  // namespace

bool Appliance::Locked() const {
  return !Progress().HasKey(UnlockKey(*this));
}

void Appliance::Locked(bool value) {
  locked = value;
  if (!value) WriteProgress(UnlockKey(*this), "yes");
}

}  // namespace bistro
