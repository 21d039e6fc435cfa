/*
 * Keeps an appliance's purchase as a stored mark: its presence means unlocked, whatever its text,
 * and no call here removes it.
 */
#include "data/appliance.h"

#include "platform/prefs/stored_value.h"

namespace bistro {
namespace {

platform::StoredText UnlockMark(const Appliance& appliance) {
  return platform::StoredText(appliance.name + "UNLOCKED");
}

}  // namespace

bool Appliance::Locked() const {
  return !UnlockMark(*this).Stored();
}

void Appliance::Locked(bool value) {
  if (!value) UnlockMark(*this).Write("yes");
}

}  // namespace bistro
