/*
 * Turns the placements of trigger colliders into shapes in a Box2D space, steps it and reports how
 * the touching pairs changed. Step runs the path in order: PlaceColliders brings the space up to
 * date, TouchingPairs steps it and filters the result, the ledger compares that with the last
 * step, and Tell calls the listeners. One id stands for a collider in the space, the map and the
 * ledger, so Remove has to clear all three.
 */
#include "platform/physics/trigger_world.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/screen_object.h"
#include "platform/physics/trigger_body.h"
#include "platform/physics/trigger_delivery.h"

namespace platform {
namespace {

void TellBoth(TriggerChange change, TriggerCollider& a, TriggerCollider& b) {
  TellTriggerListeners(a.object(), change, b);
  TellTriggerListeners(b.object(), change, a);
}

}  // namespace

TriggerWorld& TriggerWorld::Current() {
  return GameRun::Current().Service<TriggerWorld>();
}

TriggerCollider::Id TriggerWorld::Add(TriggerCollider& collider) {
  const Id id = nextId_++;
  colliders_.emplace(id, Ref<TriggerCollider>(collider));
  return id;
}

void TriggerWorld::Remove(TriggerCollider& collider) {
  space_.Remove(collider.id_);
  colliders_.erase(collider.id_);
  // All three records are cleared before the first listener runs, so a listener cannot meet the
  // collider through the world again. Only the other objects are told, not the one losing its
  // collider.
  for (const Id otherId : ledger_.RemoveCollider(collider.id_)) {
    if (TriggerCollider* other = Find(otherId)) {
      TellTriggerListeners(other->object(), TriggerChange::Left, collider);
    }
  }
}

TriggerCollider* TriggerWorld::Find(Id id) const {
  auto it = colliders_.find(id);
  return it == colliders_.end() ? nullptr : it->second.get();
}

std::optional<PlacedShape> TriggerWorld::Placement(const TriggerCollider& collider) const {
  const TriggerShape shape = collider.shape();
  const Transform& transform = collider.object().transform();
  const Vec3 scale = transform.worldScale();
  // Sizes take the absolute scale, while the centre below keeps its sign so that a mirrored object
  // mirrors its offset: with x scale -2, a width of 3 becomes 6 and an offset of 1 becomes -2.
  const Vec2 size{std::abs(shape.size.x * scale.x), std::abs(shape.size.y * scale.y)};
  PlacedShape placed;
  placed.kind = shape.kind;
  placed.position = transform.position().xy();
  placed.angle = transform.rotationDegrees().z * std::numbers::pi_v<float> / 180;
  placed.center = {shape.offset.x * scale.x, shape.offset.y * scale.y};
  placed.halfSize = size * 0.5f;
  placed.radius = std::abs(shape.radius) * std::max(std::abs(scale.x), std::abs(scale.y));
  // Having a body is enough to count as moving; whether it is simulated was already settled by
  // CanTouch.
  placed.moving = collider.object().Find<TriggerBody>() != nullptr;
  const bool hasArea =
      shape.kind == TriggerShape::Kind::Box ? size.x > 0 && size.y > 0 : placed.radius > 0;
  // A box with a zero side or a circle of zero radius has no outline to place; PlaceColliders then
  // takes it out of the space.
  if (!hasArea) return std::nullopt;
  return placed;
}

void TriggerWorld::PlaceColliders() {
  for (const auto& [id, ref] : colliders_) {
    const TriggerCollider* collider = ref.get();
    const std::optional<PlacedShape> placed =
        collider && collider->CanTouch() ? Placement(*collider) : std::nullopt;
    if (placed) {
      space_.Place(id, *placed);
    } else {
      space_.Remove(id);
    }
  }
}

std::vector<ContactLedger::Pair> TriggerWorld::TouchingPairs() {
  std::vector<ContactLedger::Pair> pairs = space_.Step(GameClock::kFixedStep);
  // Colliders of one object never touch each other.
  std::erase_if(pairs, [this](const ContactLedger::Pair& pair) {
    return &Find(pair.first)->object() == &Find(pair.second)->object();
  });
  return pairs;
}

void TriggerWorld::Step() {
  PlaceColliders();
  Tell(ledger_.Update(TouchingPairs()));
}

void TriggerWorld::Tell(const ContactLedger::Changes& changes) {
  for (const auto& [a, b] : changes.left) {
    // CanTouch is deliberately not asked here, since a collider that was just disabled must still
    // be reported leaving. A pair with a destroyed collider is skipped, as Remove has already told
    // the other side.
    if (Find(a) && Find(b)) TellBoth(TriggerChange::Left, *Find(a), *Find(b));
  }
  auto canTouch = [this](const ContactLedger::Pair& pair) {
    return Find(pair.first) && Find(pair.first)->CanTouch() && Find(pair.second) &&
           Find(pair.second)->CanTouch();
  };
  for (const ContactLedger::Pair& pair : changes.entered) {
    if (canTouch(pair)) {
      TellBoth(TriggerChange::Entered, *Find(pair.first), *Find(pair.second));
    } else {
      ledger_.Forget(pair);  // never reported, so it will not be reported leaving either
    }
  }
  for (const ContactLedger::Pair& pair : changes.staying) {
    if (canTouch(pair)) TellBoth(TriggerChange::Staying, *Find(pair.first), *Find(pair.second));
  }
}

}  // namespace platform
