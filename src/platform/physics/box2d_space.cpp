// Box2D 2.4 used for overlap tests only: every shape is a sensor on a body of its own, static
// or dynamic (gravity off, never asleep, never pushed), moved by the caller before each step.
#include "platform/physics/box2d_space.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

b2Vec2 ToBox2d(Vec2 v) {
  return {v.x, v.y};
}

// The shapes can be locals because CreateFixture clones the one it is given.
void AddFixture(b2Body& body, const PlacedShape& placed) {
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef fixture;
  fixture.isSensor = true;
  fixture.density = 0;
  if (placed.kind == TriggerShape::Kind::Box) {
    // The angle is 0 here because the body's transform carries the rotation.
    box.SetAsBox(placed.halfSize.x, placed.halfSize.y, ToBox2d(placed.center), 0);
    box.m_radius = 0;  // no skin: areas touch only where they really overlap
    fixture.shape = &box;
  } else {
    circle.m_p = ToBox2d(placed.center);
    circle.m_radius = placed.radius;
    fixture.shape = &circle;
  }
  body.CreateFixture(&fixture);
}

// Leaves out position, angle and moving, which can change without rebuilding the fixture.
bool SameOutline(const PlacedShape& a, const PlacedShape& b) {
  return a.kind == b.kind && a.center == b.center && a.halfSize == b.halfSize &&
         a.radius == b.radius;
}

Box2dSpace::Id IdOf(b2Fixture& fixture) {
  return static_cast<Box2dSpace::Id>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace

// The world owns the bodies; an entry only points to its body and remembers the shape last placed,
// which Place compares with the new one.
struct Box2dSpace::Impl {
  struct Entry {
    b2Body* body = nullptr;
    PlacedShape shape;
  };
  b2World world{b2Vec2(0, 0)};
  std::map<Id, Entry> entries;

  b2Body* MakeBody(Id id, const PlacedShape& shape) {
    b2BodyDef def;
    def.type = shape.moving ? b2_dynamicBody : b2_staticBody;
    def.allowSleep = false;
    def.gravityScale = 0;
    // The id travels with the body so that IdOf can get from a contact's fixture back to the
    // caller's id.
    def.userData.pointer = static_cast<uintptr_t>(id);
    b2Body* body = world.CreateBody(&def);
    AddFixture(*body, shape);
    return body;
  }

  void Reshape(Entry& entry, const PlacedShape& shape) {
    if (shape.moving != entry.shape.moving) {
      entry.body->SetType(shape.moving ? b2_dynamicBody : b2_staticBody);
    }
    if (!SameOutline(shape, entry.shape)) {
      // Each body has exactly one fixture, so the head of the list is the one to replace.
      entry.body->DestroyFixture(entry.body->GetFixtureList());
      AddFixture(*entry.body, shape);
    }
  }
};

Box2dSpace::Box2dSpace() : impl_(std::make_unique<Impl>()) {}
Box2dSpace::~Box2dSpace() = default;

void Box2dSpace::Place(Id id, const PlacedShape& shape) {
  auto [it, added] = impl_->entries.try_emplace(id);
  Impl::Entry& entry = it->second;
  if (added) {
    entry.body = impl_->MakeBody(id, shape);
  } else {
    impl_->Reshape(entry, shape);
  }
  // A new body was made without a position, so it is always moved; otherwise an unchanged
  // placement skips the call.
  if (added || entry.shape.position != shape.position || entry.shape.angle != shape.angle) {
    entry.body->SetTransform(ToBox2d(shape.position), shape.angle);
  }
  // Stored last, since the comparisons above need the previous shape.
  entry.shape = shape;
}

void Box2dSpace::Remove(Id id) {
  auto it = impl_->entries.find(id);
  if (it == impl_->entries.end()) return;
  // The body goes first, while the entry still holds the pointer to it.
  impl_->world.DestroyBody(it->second.body);
  impl_->entries.erase(it);
}

std::vector<Box2dSpace::Pair> Box2dSpace::Step(float seconds) {
  // One iteration of each solver is enough, as sensors produce no collision response to solve.
  impl_->world.Step(seconds, 1, 1);
  std::vector<Pair> touching;
  for (b2Contact* contact = impl_->world.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D keeps a contact as soon as the bounding boxes of two fixtures overlap, so the shapes
    // themselves may still be apart.
    if (!contact->IsTouching()) continue;
    const Id a = IdOf(*contact->GetFixtureA());
    const Id b = IdOf(*contact->GetFixtureB());
    // Box2D may report the two fixtures in either order; (7, 3) and (3, 7) both become (3, 7).
    touching.emplace_back(std::min(a, b), std::max(a, b));
  }
  std::sort(touching.begin(), touching.end());
  // unique drops only neighbouring duplicates, so it depends on the sort before it.
  touching.erase(std::unique(touching.begin(), touching.end()), touching.end());
  return touching;
}

}  // namespace platform
