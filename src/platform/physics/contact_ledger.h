#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace platform {

/// Which pairs of colliders touch, step after step, and what changed since the last step.
/// Pairs hold collider ids, lower id first, so every report comes in a repeatable order.
class ContactLedger {
 public:
  using Id = std::uint64_t;
  using Pair = std::pair<Id, Id>;

  struct Changes {
    std::vector<Pair> left;
    std::vector<Pair> entered;
    std::vector<Pair> staying;
  };

  /// Takes the pairs that touch now and returns how they differ from the last update.
  Changes Update(const std::vector<Pair>& touching);
  /// Drops a pair, so it is neither staying nor leaving at the next update.
  void Forget(const Pair& pair) { touching_.erase(pair); }
  /// Drops every pair of the collider and returns the colliders it touched.
  std::vector<Id> RemoveCollider(Id id);

 private:
  std::set<Pair> touching_;
};

}  // namespace platform
