/*
 * Drives the menu manager and its menus in a small scene built in code, checking which menu is
 * active, open and recorded as current. SetUp loads the popup controller, builds the canvas and
 * keeps a pointer to it, through which the helpers look up objects. Most checks follow a manager
 * call directly, with no frame in between, because menus have to switch within the call.
 * ActivityProbe records switches that the final active flag cannot show.
 */
#include "engine_fixture.h"
#include "platform/content/animation_file.h"
#include "platform/layout/layout_rect.h"
#include "platform/log/debug_log.h"
#include "shell/screens/menu_manager.h"

namespace {

using bistro::Menu;
using bistro::MenuManager;
using platform::ScreenObject;

// Counts how often its object becomes active and stops being so.
class ActivityProbe : public platform::ComponentOf<ActivityProbe> {
 public:
  int enables = 0;
  int disables = 0;

 protected:
  void OnActivated() override { ++enables; }
  void OnDeactivated() override { ++disables; }
};

// A canvas with the screen manager and two full-screen menus that open with the popup
// animation of the game's content, plus a hint the manager hides when it starts.
class MenusTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    platform::ContentErrors errors;
    auto panel = platform::LoadController("animations/popup.json", errors);
    ASSERT_TRUE(errors.empty()) << errors.ToString();
    // The builder borrows the local controller by reference, so it may run only while SetUp is
    // still running.
    platform::Scene& scene = LoadScene("Menus", [&](platform::Scene& s) {
      ScreenObject& canvas = s.CreateRoot("Canvas");
      canvas.Add<platform::LayoutRect>();
      for (const char* name : {"Kitchen", "Shop"}) AddMenu(canvas, name, panel);
      ScreenObject& hint = canvas.CreateChild("Hint");
      // The null entry checks that the manager skips empty places in the list when it starts.
      canvas.Add<MenuManager>().disabledObjects = {&hint, nullptr};
    });
    canvas_ = scene.FindRoot("Canvas");
  }

  static void AddMenu(ScreenObject& canvas, const char* name,
                      std::shared_ptr<const platform::ControllerDefinition> panel) {
    ScreenObject& menu = canvas.CreateChild(name);
    // Switched off before the probe is added, so its counters start at zero and a menu that is not
    // shown keeps them there.
    menu.SetActiveFlag(false);
    platform::LayoutRectDef stretched;
    stretched.lowerLeftAnchor = {0, 0};
    stretched.upperRightAnchor = {1, 1};
    // Leaves the rectangle 80 units smaller than its parent in both directions. The zero offsets
    // expected later therefore have to come from the menu itself.
    stretched.sizeBeyondAnchors = {-80, -80};
    menu.Add<platform::LayoutRect>().Apply(stretched);
    // Moves this call's own copy of the pointer; the caller's copy remains for the next menu.
    menu.Add<platform::AnimationController>().definition = std::move(panel);
    menu.Add<Menu>();
    menu.Add<ActivityProbe>();
  }

  // The name must exist under the canvas, since the result is dereferenced unchecked.
  ScreenObject& At(const char* name) { return *canvas_->Find(name); }
  Menu& MenuOf(const char* name) { return *At(name).Find<Menu>(); }
  ActivityProbe& ProbeOf(const char* name) { return *At(name).Find<ActivityProbe>(); }
  MenuManager& manager() { return *canvas_->Find<MenuManager>(); }

 private:
  ScreenObject* canvas_ = nullptr;
};

TEST_F(MenusTest, AMenuCoversItsParentAndOpensThroughItsController) {
  const auto* rect = platform::LayoutRect::Of(At("Kitchen"));
  EXPECT_EQ(rect->lowerLeftOffset(), platform::Vec2(0, 0));
  EXPECT_EQ(rect->upperRightOffset(), platform::Vec2(0, 0));
  Menu& kitchen = MenuOf("Kitchen");
  ASSERT_EQ(kitchen._animtor.get(), At("Kitchen").Find<platform::AnimationController>());
  EXPECT_FALSE(kitchen.IsOpen());
  kitchen.SetIsOpen(true);
  EXPECT_TRUE(kitchen._animtor->BoolParameter("IsOpen"));
  EXPECT_TRUE(kitchen.IsOpen());
}

TEST_F(MenusTest, ShowMenuWithoutACurrentMenuOnlyOpensTheNewOne) {
  manager().ShowMenu(&At("Kitchen"));
  EXPECT_TRUE(At("Kitchen").activeFlag());
  EXPECT_TRUE(MenuOf("Kitchen").IsOpen());
  EXPECT_EQ(manager().currentMenu.get(), &MenuOf("Kitchen"));
  // Adding both counters catches even a brief switch on and off again.
  EXPECT_EQ(ProbeOf("Shop").enables + ProbeOf("Shop").disables, 0);
}

// The first show gives one enable; the second gives a disable and another enable, hence 1 and 2.
// The active flag alone would look the same had nothing happened.
TEST_F(MenusTest, ShowMenuOnTheCurrentMenuDeactivatesItAndOpensItAgainInTheSameCall) {
  manager().ShowMenu(&At("Kitchen"));
  Frames(30);
  manager().ShowMenu(&At("Kitchen"));
  EXPECT_EQ(ProbeOf("Kitchen").disables, 1);
  EXPECT_EQ(ProbeOf("Kitchen").enables, 2);
  EXPECT_TRUE(At("Kitchen").activeFlag());
  EXPECT_TRUE(MenuOf("Kitchen").IsOpen());
  EXPECT_EQ(manager().currentMenu.get(), &MenuOf("Kitchen"));
}

// Unlike a popup, which waits for its hide delay, the replaced menu is inactive as soon as the
// call returns.
TEST_F(MenusTest, ShowMenuClosesTheCurrentMenuAtOnce) {
  manager().ShowMenu(&At("Kitchen"));
  manager().ShowMenu(&At("Shop"));
  EXPECT_FALSE(At("Kitchen").activeFlag());
  EXPECT_FALSE(MenuOf("Kitchen").IsOpen());
  EXPECT_TRUE(MenuOf("Shop").IsOpen());
  EXPECT_EQ(manager().currentMenu.get(), &MenuOf("Shop"));
}

// Closing does not clear currentMenu, so it can point to an inactive menu. Closing null changes
// nothing.
TEST_F(MenusTest, CloseMenuClosesAtOnceAndKeepsTheCurrentMenuRecorded) {
  manager().ShowMenu(&At("Kitchen"));
  manager().CloseMenu(&At("Kitchen"));
  manager().CloseMenu(nullptr);
  EXPECT_FALSE(At("Kitchen").activeFlag());
  EXPECT_FALSE(MenuOf("Kitchen").IsOpen());
  EXPECT_EQ(manager().currentMenu.get(), &MenuOf("Kitchen"));
}

TEST_F(MenusTest, TheManagerHidesItsDisabledObjectsWhenItStarts) {
  EXPECT_FALSE(At("Hint").activeFlag());
}

TEST_F(MenusTest, EnableAndDisableObjectIgnoreAMissingObjectAndDisableLogs) {
  platform::ScopedLogCapture log;
  manager().EnableObject(&At("Hint"));
  EXPECT_TRUE(At("Hint").activeFlag());
  manager().DisableObject(nullptr);
  // Checked before the next disable, so the log entry can only come from the call with null.
  EXPECT_TRUE(log.Contains("Disable Object"));
  manager().DisableObject(&At("Hint"));
  manager().EnableObject(nullptr);
  EXPECT_FALSE(At("Hint").activeFlag());
}

TEST_F(MenusTest, AMenuDeactivatesItselfOrAnActiveObjectFoundByName) {
  // The manager hid the hint at its start, and the lookup by name needs an active object, so it is
  // switched on first.
  manager().EnableObject(&At("Hint"));
  manager().ShowMenu(&At("Kitchen"));
  MenuOf("Kitchen").DisableObject("Hint");
  MenuOf("Kitchen").DisableObject("Nowhere");
  EXPECT_FALSE(At("Hint").activeFlag());
  MenuOf("Kitchen").ResetObject();
  EXPECT_FALSE(At("Kitchen").activeFlag());
}

}  // namespace
