#pragma once

#include <map>
#include <optional>

#include "platform/core/ref.h"
#include "platform/physics/box2d_space.h"
#include "platform/physics/contact_ledger.h"
#include "platform/physics/trigger_collider.h"
#include "platform/run/game_run.h"

namespace platform {

/// The 2D trigger colliders of one run. The engine steps it at the end of every fixed step: it
/// places each collider that can touch at its object's world placement, steps Box2D, and then
/// tells the listeners what changed: leaves first, then enters, then stays, each in a fixed
/// order. Nothing is told during the Box2D step itself. Enter and stay go only to pairs that
/// can still touch when their turn comes, so a listener that turns a collider off mid-way
/// stops its later reports.
class TriggerWorld : public RunService {
 public:
  /// Made by the run on first use.
  explicit TriggerWorld(GameRun&) {}

  /// The running game's world, made on first use.
  static TriggerWorld& Current();

  /// A collider joins when it is created; returns its id. Called by TriggerCollider.
  TriggerCollider::Id Add(TriggerCollider& collider);
  /// A collider leaves when it is destroyed: the colliders it touched hear it leave at once.
  /// Called by TriggerCollider.
  void Remove(TriggerCollider& collider);

  /// One physics step; the engine calls it at the end of every fixed step.
  void Step();

 private:
  using Id = TriggerCollider::Id;
  TriggerCollider* Find(Id id) const;
  std::optional<PlacedShape> Placement(const TriggerCollider& collider) const;
  void PlaceColliders();
  std::vector<ContactLedger::Pair> TouchingPairs();
  void Tell(const ContactLedger::Changes& changes);

  Box2dSpace space_;
  ContactLedger ledger_;
  std::map<Id, Ref<TriggerCollider>> colliders_;
  Id nextId_ = 1;
};

}  // namespace platform
