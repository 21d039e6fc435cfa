/*
 * Compares each step's touching pairs with those of the step before and sorts them into left,
 * entered and staying.
 */
#include "platform/physics/contact_ledger.h"

#include <algorithm>
#include <iterator>

namespace platform {

ContactLedger::Changes ContactLedger::Update(const std::vector<Pair>& touching) {
  // The set algorithms need sorted input, and the set also drops duplicates. With (1,2) and (1,3)
  // held, an update of (1,3) and (2,3) gives left (1,2), entered (2,3), staying (1,3).
  const std::set<Pair> now(touching.begin(), touching.end());
  Changes changes;
  std::set_difference(touching_.begin(), touching_.end(), now.begin(), now.end(),
                      std::back_inserter(changes.left));
  std::set_difference(now.begin(), now.end(), touching_.begin(), touching_.end(),
                      std::back_inserter(changes.entered));
  std::set_intersection(now.begin(), now.end(), touching_.begin(), touching_.end(),
                        std::back_inserter(changes.staying));
  touching_ = now;
  return changes;
}

std::vector<ContactLedger::Id> ContactLedger::RemoveCollider(Id id) {
  std::vector<Id> others;
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first != id && it->second != id) {
      ++it;
      continue;
    }
    others.push_back(it->first == id ? it->second : it->first);
    // Pairs erased here will not show up as left in the next Update; the returned ids stand in for
    // that.
    it = touching_.erase(it);
  }
  return others;
}

}  // namespace platform
