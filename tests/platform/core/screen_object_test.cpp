/*
 * Checks the object tree of a scene: delayed destruction, cloning, lookup by path, nested
 * transforms and reparenting. The tests build their trees in a LoadScene callback, then fetch the
 * roots again by index and work on the loaded scene. Frames advances the engine where a result
 * appears only once a frame has ended. Linked supplies the reference and event fields that the
 * clone test needs, and kLinkedType declares them.
 */
#include <cmath>

#include "engine_fixture.h"
#include "platform/content/component_type.h"
#include "platform/core/game_event.h"
#include "platform/log/debug_log.h"

namespace {

using platform::ComponentOf;
using platform::Ref;
using platform::ScreenObject;
using platform::Vec3;

/// A component with an authored reference and an authored event, as content would give it.
class Linked : public ComponentOf<Linked> {
 public:
  Ref<ScreenObject> target;
  platform::GameEvent clicked;
  int value = 0;
};

// Clones follow the reference fields a type declares.
const platform::ComponentType<Linked> kLinkedType("Linked", [](auto& type) {
  // value is not declared here, yet the clone test expects it to be copied as well; the
  // declaration matters for the fields that point at objects.
  type.Field("target", &Linked::target).Field("clicked", &Linked::clicked);
});

class ScreenObjectTest : public testing_support::EngineTest {};

TEST_F(ScreenObjectTest, ADestroyedObjectKeepsItsPlaceUntilTheEndOfTheFrame) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    ScreenObject& list = s.CreateRoot("List");
    list.CreateChild("First");
    list.CreateChild("Second");
  });
  ScreenObject& list = scene.root(0);
  Ref<ScreenObject> first = list.Find("First");
  platform::Destroy(*first);
  // Destroy takes effect when the frame ends, so until then the reference stays set, both children
  // count and Second keeps index 1.
  EXPECT_TRUE(first);
  EXPECT_EQ(list.childCount(), 2u);
  EXPECT_EQ(list.Find("Second")->childIndex(), 1);
  Frames(1);
  EXPECT_FALSE(first);
  EXPECT_EQ(list.childCount(), 1u);
  EXPECT_EQ(list.Find("Second")->childIndex(), 0);
}

TEST_F(ScreenObjectTest, CloneCopiesEverythingAndPointsInnerReferencesAtTheCopy) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    ScreenObject& holder = s.CreateRoot("Holder");
    ScreenObject& row = holder.CreateChild("Row");
    row.transform().SetLocalPosition({1, 2, 3});
    Linked& linked = row.Add<Linked>();
    linked.value = 7;
    linked.target = row.CreateChild("Label");
    // The target is passed apart from the function, so a clone can point the listener at its own
    // label. The plain callback added below has no such target and is not carried over to the
    // copy.
    linked.clicked.AddAuthoredListener(linked.target,
                                       [](ScreenObject& label) { label.SetName("clicked"); });
    linked.clicked.AddCallback([] {});
    s.CreateRoot("Other");
  });
  ScreenObject& holder = scene.root(0);
  ScreenObject& copy = ScreenObject::Clone(*holder.Find("Row"), holder);

  // Row is child 0 of Holder, so its clone is appended as child 1.
  EXPECT_EQ(copy.childIndex(), 1);
  EXPECT_EQ(copy.transform().localPosition(), (Vec3{1, 2, 3}));
  Linked* linked = copy.Find<Linked>();
  ASSERT_NE(linked, nullptr);
  EXPECT_EQ(linked->value, 7);
  EXPECT_EQ(linked->target.get(), copy.Find("Label"));
  EXPECT_EQ(linked->clicked.codeListenerCount(), 0u);
  // Renaming must hit the copy's label and leave the original's alone, which shows that the
  // listener's target was redirected along with the field.
  linked->clicked.Invoke();
  EXPECT_EQ(copy.child(0).name(), "clicked");
  EXPECT_EQ(holder.Find("Row/Label")->name(), "Label");
}

TEST_F(ScreenObjectTest, ObjectPathsFindChildrenActiveOrNot) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    ScreenObject& canvas = s.CreateRoot("Canvas");
    canvas.CreateChild("PopUps").CreateChild("PopUpDailyReward").SetActiveFlag(false);
    canvas.Find("PopUps/PopUpDailyReward")->CreateChild("Holder").CreateChild("TakeReward");
  });
  ScreenObject& canvas = scene.root(0);
  ASSERT_NE(canvas.Find("PopUps/PopUpDailyReward/Holder/TakeReward"), nullptr);
  EXPECT_EQ(canvas.Find("PopUps/Missing/Holder"), nullptr);
  EXPECT_EQ(canvas.Find(""), &canvas);
  // Holder's own flag was never cleared; it is inactive through its parent PopUpDailyReward.
  EXPECT_FALSE(canvas.Find("PopUps/PopUpDailyReward/Holder")->activeInTree());
  // The scene-wide search skips objects that are inactive in the tree, unlike the path lookup
  // above, which returned TakeReward.
  EXPECT_EQ(engine.scenes().FindObject("TakeReward"), nullptr);
  EXPECT_NE(engine.scenes().FindObject("PopUps"), nullptr);
}

TEST_F(ScreenObjectTest, WorldPlacementComposesParentsAndRotationsReadBackIn0To360) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    ScreenObject& parent = s.CreateRoot("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotationDegrees({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 1});
    parent.CreateChild("Child").transform().SetLocalPosition({1, 0, 0});
  });
  platform::Transform& child = scene.root(0).Find("Child")->transform();
  // Scale applies first, then rotation, then the parent's position: (1, 0) becomes (2, 0), turns
  // by 90 degrees to (0, 2) and moves to (10, 2).
  const Vec3 world = child.position();
  EXPECT_NEAR(world.x, 10, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  child.SetLocalRotationDegrees({0, 0, -30});
  // -30 reads back as -30 + 360 = 330. In the world, 90 + 330 = 420 wraps to 60.
  EXPECT_NEAR(child.localRotationDegrees().z, 330, 1e-3);
  EXPECT_NEAR(child.rotationDegrees().z, 60, 1e-3);
  child.SetPosition({0, 0, 0});
  EXPECT_NEAR(child.position().x, 0, 1e-4);
  EXPECT_NEAR(child.position().y, 0, 1e-4);
  child.SetRotationDegrees({0, 0, 10});
  // The parent's 90 degrees are taken off: 10 - 90 = -80, which reads back as 280.
  EXPECT_NEAR(child.localRotationDegrees().z, 280, 1e-3);
}

TEST_F(ScreenObjectTest, SetParentMovesTheObjectLastAndRefusesACycle) {
  platform::Scene& scene = LoadScene("S", [](platform::Scene& s) {
    ScreenObject& a = s.CreateRoot("A");
    a.CreateChild("Inner");
    s.CreateRoot("B").CreateChild("First");
  });
  ScreenObject& a = scene.root(0);
  ScreenObject& b = scene.root(1);
  a.SetParent(b);
  EXPECT_EQ(b.child(1).name(), "A");
  platform::ScopedLogCapture log;
  // A now lies under B, so making B a child of A's Inner would close a loop. The call logs an
  // error and leaves B a root.
  b.SetParent(*b.Find("A/Inner"));
  EXPECT_TRUE(log.Contains("below itself", platform::LogLevel::Error));
  EXPECT_EQ(b.parent(), nullptr);
}

}  // namespace
