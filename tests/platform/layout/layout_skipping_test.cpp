#include <array>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/animation/clip_picture.h"
#include "platform/core/screen_object.h"
#include "platform/layout/layout_pass.h"
#include "platform/layout/line_layout.h"
#include "platform/run/game_run.h"
#include "platform/ui/ui_test_support.h"
#include "platform/view/screen.h"

namespace {

using platform::ColumnLayout;
using platform::LayoutRect;
using ui_test::ScreenObject;
using ui_test::Vec2;
using ui_test::Vec3;

/// The objects of the scene below, for the changes to reach.
struct Tree {
  ScreenObject* camera = nullptr;
  ScreenObject* canvas = nullptr;
  ScreenObject* list = nullptr;
  ScreenObject* badge = nullptr;
};

struct Change {
  // Printed on failure and, stripped to letters and digits, used as the test's name, so entries
  // must still differ after stripping.
  std::string what;
  std::function<void(const Tree&)> apply;
};

// GoogleTest finds this overload by argument type and prints the description instead of the
// object's raw bytes.
void PrintTo(const Change& change, std::ostream* out) {
  *out << change.what;
}

ScreenObject& Child(const Tree& tree, const char* name) {
  return *tree.list->Find(name);
}

const std::vector<Change> kChanges = {
    {"group spacing written", [](const Tree& t) { t.list->Find<ColumnLayout>()->spacing = 25; }},
    {"group padding written",
     [](const Tree& t) {
       t.list->Find<ColumnLayout>()->padding = {5, 0, 40, 0};
     }},
    {"child moved by its transform",
     [](const Tree& t) {
       Child(t, "A").transform().SetLocalPosition({50, 50, 0});
     }},
    {"child deactivated", [](const Tree& t) { Child(t, "B").SetActiveFlag(false); }},
    {"children reordered", [](const Tree& t) { Child(t, "C").MoveToChildIndex(0); }},
    {"child cloned", [](const Tree& t) { ScreenObject::Clone(Child(t, "A"), *t.list); }},
    {"child resized",
     [](const Tree& t) {
       LayoutRect::Of(Child(t, "B"))->SetSizeBeyondAnchors({300, 150});
     }},
    {"parent rectangle destroyed",
     [](const Tree& t) { platform::Destroy(*LayoutRect::Of(*t.badge)); }},
    {"screen resized",
     [](const Tree&) { platform::GameRun::Current().screen().SetSize(1200, 1920); }},
    {"camera moved",
     [](const Tree& t) {
       t.camera->transform().SetLocalPosition({3, 1, -10});
     }},
    {"camera view height written",
     [](const Tree& t) { t.camera->Find<platform::Camera>()->viewHeight = 12; }},
    {"canvas reference written",
     [](const Tree& t) {
       t.canvas->Find<platform::Canvas>()->referenceResolution = {1080, 2400};
     }},
};

/// The name of a case of a table, from its description.
template <class Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
  std::string name;
  for (char c : info.param.what) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
}

class LayoutTreeTest : public ui_test::UiTest {
 protected:
  // The list's children have unequal heights, so reordering them shifts the others: with C first,
  // A starts at 110 and B at 220 below the top. Fitted to its content, the list is 100 + 150 + 100
  // plus two gaps of 10, or 370 high before padding, so a change to a child can also resize its
  // parent.
  Tree Build() {
    Tree tree;
    LoadScene("S", [&](platform::Scene& scene) {
      tree.camera = &scene.CreateRoot("Camera");
      tree.camera->transform().SetLocalPosition({0, 0, -10});
      tree.camera->Add<platform::Camera>();
      tree.canvas = &AddCanvas(scene);
      tree.list = &AddRect(*tree.canvas, "List", Box({0, 100}, {400, 1000}));
      auto& group = tree.list->Add<ColumnLayout>();
      group.fitContentSize = true;
      group.spacing = 10;
      AddImage(*tree.list, "A", Box({0, 0}, {200, 100}));
      AddImage(*tree.list, "B", Box({0, 0}, {200, 150}));
      AddImage(*tree.list, "C", Box({0, 0}, {200, 100}));
      tree.badge = &AddImage(*tree.canvas, "Badge", Box({300, -500}, {200, 100}));
      AddImage(*tree.badge, "Dot", Box({20, 10}, {40, 40}));
    });
    return tree;
  }

  /// The world corners of every rectangle of the scene, in tree order.
  std::vector<std::array<Vec3, 4>> Placements() {
    std::vector<std::array<Vec3, 4>> placements;
    const ScreenObject& holder = engine.scenes().activeScene()->holder();
    for (std::size_t i = 0; i < holder.childCount(); ++i) Collect(holder.child(i), placements);
    return placements;
  }

  static void Collect(const ScreenObject& object, std::vector<std::array<Vec3, 4>>& out) {
    // An object without a rectangle adds nothing, but its children are still visited. That keeps
    // Dot in the result once Badge has lost its rectangle.
    if (const LayoutRect* rect = LayoutRect::Of(object)) out.push_back(rect->WorldCorners());
    for (std::size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i), out);
  }

  /// Lays every tree out whether or not it changed.
  void LayOutEverything() {
    const ScreenObject& holder = engine.scenes().activeScene()->holder();
    for (std::size_t i = 0; i < holder.childCount(); ++i) holder.child(i).MarkLayoutChanged();
    engine.layout().Run();
  }
};

class LayoutSkippingTest : public LayoutTreeTest, public testing::WithParamInterface<Change> {};

// A tree left alone since its last layout is skipped; whatever changes it must bring it back
// into the pass, so laying every tree out afterwards moves nothing.
TEST_P(LayoutSkippingTest, AChangeIsLaidOutAsAFullLayoutWouldLayItOut) {
  const Tree tree = Build();
  // The scene must have settled before the change; otherwise the trees could still be due for
  // layout and the skipping would not be tested.
  Frames(3);
  GetParam().apply(tree);
  // The second frame gives a change that completes late, such as a destroy, time to reach the
  // layout.
  Frames(2);
  const auto changed = Placements();
  LayOutEverything();
  // The comparison is exact, so a full pass over a settled scene has to reproduce the same floats.
  EXPECT_EQ(Placements(), changed);
}

INSTANTIATE_TEST_SUITE_P(Changes, LayoutSkippingTest, testing::ValuesIn(kChanges),
                         CaseName<Change>);

/// A picture of a clip that moves, grows or turns one object of the tree, as animations write.
struct AnimatedPose {
  std::string what;
  std::string path;  // below the canvas
  platform::TrackProperty property;
  std::array<float, 4> value;
};

void PrintTo(const AnimatedPose& pose, std::ostream* out) {
  *out << pose.what;
}

const std::vector<AnimatedPose> kAnimatedPoses = {
    {"list child moved", "List/B", platform::TrackProperty::Position, {30, -20, 0}},
    {"list child grown", "List/A", platform::TrackProperty::Scale, {1.2f, 1.2f, 1}},
    {"list child turned", "List/C", platform::TrackProperty::Rotation, {0, 0, 12}},
    {"badge moved", "Badge", platform::TrackProperty::Position, {250, -480, 0}},
    {"badge grown", "Badge", platform::TrackProperty::Scale, {0.8f, 0.8f, 1}},
    {"badge's dot moved", "Badge/Dot", platform::TrackProperty::Position, {-10, 5, 0}},
};

class AnimatedPoseTest : public LayoutTreeTest, public testing::WithParamInterface<AnimatedPose> {
 protected:
  void ShowPose(const Tree& tree) {
    const AnimatedPose& pose = GetParam();
    platform::ClipDefinition clip;
    clip.tracks.push_back({pose.path, pose.property, {{0, pose.value}}});
    platform::ShowClipPicture(*tree.canvas, clip, 0);
  }
};

// Layout reads no transform but a canvas's, so an animated pose leaves its tree out of the next
// pass, and laying everything out afterwards neither undoes the pose nor moves anything else.
TEST_P(AnimatedPoseTest, APoseNeedsNoLayoutAndAFullLayoutKeepsIt) {
  const Tree tree = Build();
  Frames(3);
  ShowPose(tree);
  EXPECT_FALSE(tree.canvas->TakeLayoutChanged());
  Frames(1);
  const auto posed = Placements();
  LayOutEverything();
  EXPECT_EQ(Placements(), posed);
}

INSTANTIATE_TEST_SUITE_P(Poses, AnimatedPoseTest, testing::ValuesIn(kAnimatedPoses),
                         CaseName<AnimatedPose>);

}  // namespace
