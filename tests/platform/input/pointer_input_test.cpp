/*
 * Drives taps, drags and presses through the engine's input and checks which scene object hears
 * each step, in what order and at what position. Each test builds a scene, feeds pointer events at
 * screen pixels and runs frames, since fed events are dispatched during a frame. Probe components
 * append text to one shared list and button callbacks append names to the fixture's own list, so
 * one comparison checks both receivers and order. The list of the probes lives outside the fixture
 * and has to be emptied before each test. Expected positions assume a 1080 × 1920 screen with y
 * growing upwards.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/screen_object.h"
#include "platform/input/hit_test.h"
#include "platform/input/selection.h"
#include "platform/input/tap_point.h"
#include "platform/layout/line_layout.h"
#include "platform/log/debug_log.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_area.h"
#include "platform/ui/press_area.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_test_support.h"

namespace {

using platform::Button;
using platform::Image;
using platform::PointerEvent;
using platform::PointerInput;
using ui_test::ScreenObject;
using ui_test::Vec2;

// Shared by all probe objects, so entries from different objects keep the order in which they were
// delivered.
std::vector<std::string> heard;

/// Records the gestures its object receives, as "name:step@x,y".
class GestureProbe : public platform::ComponentOf<GestureProbe>,
                     public platform::PressHandler,
                     public platform::ClickHandler,
                     public platform::DragHandler {
 public:
  // Makes the press handler throw after it has noted the press, so the failing step still shows up
  // in the record.
  bool throwOnPress = false;

 protected:
  void OnPointerPress(const PointerEvent& e) override {
    Note("press", e);
    if (throwOnPress) throw std::runtime_error("press failed");
  }
  void OnPointerRelease(const PointerEvent& e) override { Note("release", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }
  void OnDragBegin(const PointerEvent& e) override { Note("begin", e); }
  void OnDragMove(const PointerEvent& e) override { Note("move", e); }
  // An ended drag and a cancelled one arrive through the same method; only the event's flag tells
  // them apart, so it picks the word recorded.
  void OnDragEnd(const PointerEvent& e) override { Note(e.cancelled ? "cancel" : "end", e); }

 private:
  void Note(const char* step, const PointerEvent& e) {
    // The casts drop fractions, which loses nothing here because the tests feed whole pixel
    // positions.
    heard.push_back(object().name() + ":" + step + "@" + std::to_string(int(e.position.x)) + "," +
                    std::to_string(int(e.position.y)));
  }
};

/// Only presses and clicks, like a button.
class PressOnly : public platform::ComponentOf<PressOnly>,
                  public platform::PressHandler,
                  public platform::ClickHandler {
 protected:
  // With no drag handler on this component, a drag that starts on its object has to find one on an
  // object above it.
  void OnPointerPress(const PointerEvent& e) override { Note("press", e); }
  void OnPointerRelease(const PointerEvent& e) override { Note("release", e); }
  void OnPointerClick(const PointerEvent& e) override { Note("click", e); }

 private:
  void Note(const char* step, const PointerEvent& e) {
    heard.push_back(object().name() + ":" + step + "@" + std::to_string(int(e.position.x)) + "," +
                    std::to_string(int(e.position.y)));
  }
};

/// Only drags, like a draggable ingredient.
class DragOnly : public platform::ComponentOf<DragOnly>, public platform::DragHandler {
 protected:
  // Positions are left out here, so tests with this probe compare only the receiver and the order
  // of the steps.
  void OnDragBegin(const PointerEvent&) override { heard.push_back(object().name() + ":begin"); }
  void OnDragMove(const PointerEvent&) override { heard.push_back(object().name() + ":move"); }
  void OnDragEnd(const PointerEvent&) override { heard.push_back(object().name() + ":end"); }
};

class PointerInputTest : public ui_test::UiTest {
 protected:
  // Without this, entries from an earlier test in the same process would lead the next test's
  // list.
  void SetUp() override { heard.clear(); }

  /// A canvas whose element "Back" (a button) lies under "Front" (another button); both are
  /// 400 × 400 and centred, so the middle of the screen is over both.
  void BuildOverlappingButtons() {
    // Back is added before Front, and the later sibling lies on top. That order is what makes
    // Front the expected receiver.
    LoadScene("S", [&](platform::Scene& scene) {
      canvas = &AddCanvas(scene);
      for (const char* name : {"Back", "Front"}) {
        ScreenObject& element = AddImage(*canvas, name, Box({0, 0}, {400, 400}));
        // The name is captured by value: it points to a string literal, so it is still valid when
        // the callback runs long after the loop has ended.
        element.Add<Button>().onClick.AddCallback([this, name] { clicks.push_back(name); });
      }
    });
  }
  // Both lookups are dereferenced unchecked, so the path must name an existing object under the
  // canvas that carries a button. The path is relative to the canvas, as in "Row/Buy".
  Button& ButtonOf(const char* path) { return *canvas->Find(path)->Find<Button>(); }

  /// "Canvas/List", 1000 high and centred, placing its rows "First" and "Second" (100 high)
  /// from its top down; the second row's centre is at screen y kSecondRowY.
  void BuildListOfTwoRows(platform::Scene& scene) {
    // Both rows are authored at the list's centre; only the column layout separates them. A test
    // that finds a row at its own place therefore shows that the layout has run.
    canvas = &AddCanvas(scene);
    ScreenObject& list = AddRect(*canvas, "List", Box({0, 0}, {400, 1000}));
    list.Add<platform::ColumnLayout>();
    for (const char* name : {"First", "Second"}) {
      AddImage(list, name, Box({0, 0}, {400, 100})).Add<GestureProbe>();
    }
  }
  // The list's centre is at 960 and its top 500 higher, at 1460. The second row's centre lies one
  // full row and a half below that top, 150 down, which gives 1310.
  static constexpr float kSecondRowY = 960 + 500 - 150;

  // Set while a scene is being built and owned by that scene; each test must build one before
  // using it.
  ScreenObject* canvas = nullptr;
  std::vector<std::string> clicks;
  const Vec2 middle{540, 960};
};

TEST_F(PointerInputTest, AClickReachesOnlyTheTopmostElementThatCatchesTouches) {
  BuildOverlappingButtons();
  Tap(middle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));

  // A label over the buttons that takes no touches leaves the press to them.
  ScreenObject& label = AddRect(*canvas, "Label", Box({0, 0}, {400, 400}));
  label.Add<platform::Text>().text = "Buy";
  Tap(middle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Front"}));

  // An image that catches touches blocks both, although it handles nothing itself.
  label.Add<Image>();
  Tap(middle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Front"}));

  // The front image stops catching touches: the back button is the topmost that does.
  label.Find<Image>()->catchesTouches = false;
  // Both the label and Front now let touches through, so Back gets its first click while the two
  // earlier entries stay.
  canvas->Find("Front")->Find<Image>()->catchesTouches = false;
  Tap(middle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Front", "Back"}));
}

TEST_F(PointerInputTest, ANonInteractableButtonTakesTheClickAndDoesNothing) {
  BuildOverlappingButtons();
  // The button still takes the press, so Back, which lies right under the finger, must not be
  // clicked in its place. Compare the disabled button in the next test, which lets the press go on
  // to its parent.
  ButtonOf("Front").interactable = false;
  Tap(middle);
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(engine.selection().current(), nullptr);
  ButtonOf("Front").interactable = true;
  Tap(middle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));
}

TEST_F(PointerInputTest, ADisabledButtonIgnoresPointerEventsWhichGoToTheObjectAboveIt) {
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    // The row is 600 × 200 and its child 200 × 100, both centred, so the middle of the screen is
    // over both and the child is hit first.
    ScreenObject& row = AddImage(*canvas, "Row", Box({0, 0}, {600, 200}));
    row.Add<Button>().onClick.AddCallback([this] { clicks.push_back("Row"); });
    ScreenObject& buy = AddImage(row, "Buy", Box({0, 0}, {200, 100}));
    buy.Add<Button>().onClick.AddCallback([this] { clicks.push_back("Buy"); });
  });
  Tap(middle);
  // Only the button component is disabled. Its image stays and still catches the touch, so the
  // search for a handler starts at the child and climbs to the row.
  ButtonOf("Row/Buy").SetEnabled(false);
  Tap(middle);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Buy", "Row"}));
}

TEST_F(PointerInputTest, AReleaseAwayFromThePressedElementIsNoClick) {
  BuildOverlappingButtons();
  Down(middle);
  // Each button covers x 340 to 740 and y 760 to 1160, so this point is outside both.
  Up({50, 50});
  Frames(1);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(ButtonOf("Front").pressed());
}

// A held button sinks to its pressed scale in a few frames, drawn smaller, and rises back to the
// scale it had before the press once released, with its click; a button hidden while held is
// back at that scale when it shows again.
TEST_F(PointerInputTest, AHeldButtonSinksAndRisesBackToItsScaleOnRelease) {
  BuildOverlappingButtons();
  ScreenObject& front = *canvas->Find("Front");
  front.transform().SetLocalScale({1.5f, 1.5f, 1});
  // The pressed scale multiplies the scale the object already has, here 1.5, rather than replacing
  // it. A start value other than 1 makes the difference visible.
  const float pressed = 1.5f * ButtonOf("Front").pressedScale;
  Down(middle);
  // Two frames are few enough to catch the scale strictly between its two ends, which shows that
  // it moves gradually.
  Frames(2);
  const float sinking = front.transform().localScale().x;
  EXPECT_LT(sinking, 1.5f);
  EXPECT_GT(sinking, pressed);
  Frames(10);
  EXPECT_FLOAT_EQ(front.transform().localScale().x, pressed);
  // On this screen one canvas unit is one pixel, so the drawn width is the authored 400 times the
  // scale.
  EXPECT_FLOAT_EQ(drawn.FindImage("Front")->rect.size.x, 400 * pressed);
  Up(middle);
  Frames(10);
  EXPECT_FLOAT_EQ(front.transform().localScale().x, 1.5f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));

  Down(middle);
  Frames(10);
  // Hidden at its pressed scale, the button is released while inactive. The single frame after it
  // shows again would be too short for a gradual rise, so the scale must already be restored.
  front.SetActiveFlag(false);
  Up(middle);
  Frames(1);
  front.SetActiveFlag(true);
  Frames(1);
  EXPECT_FLOAT_EQ(front.transform().localScale().x, 1.5f);
}

TEST_F(PointerInputTest, ADragsBeginMoveAndEndReachTheElementWhereItBegan) {
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    // The knife covers x 140 to 340 and the board 740 to 940, so the last move and the release are
    // over the board alone.
    AddImage(*canvas, "Knife", Box({-300, 0}, {200, 200})).Add<GestureProbe>();
    AddImage(*canvas, "Board", Box({300, 0}, {200, 200})).Add<GestureProbe>();
  });
  Down({240, 960});
  Frames(1);
  // This moves about 5.4 pixels from the press, the next move 300.
  Move({245, 962});  // within the threshold: no drag yet
  Frames(1);
  Move({540, 960});
  Frames(1);
  Move({840, 960});  // over the board now
  Frames(1);
  Up({840, 960});
  Frames(1);
  // The begin carries the position at which the drag was recognised, 540, not the press position,
  // and a move at the same place follows it. The release comes before the end. The board hears
  // nothing, and no click follows because the finger lifts away from the knife.
  EXPECT_EQ(heard, (std::vector<std::string>{"Knife:press@240,960", "Knife:begin@540,960",
                                             "Knife:move@540,960", "Knife:move@840,960",
                                             "Knife:release@840,960", "Knife:end@840,960"}));
}

TEST_F(PointerInputTest, ADragOfAnotherObjectTakesTheGestureOverAndCancelsTheClick) {
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    // The list has no image to catch touches. The entry on it catches the press, and the drag is
    // then looked for upwards from the entry.
    ScreenObject& list = AddRect(*canvas, "List", Box({0, 0}, {600, 600}));
    list.Add<DragOnly>();
    AddImage(list, "Entry", Box({0, 0}, {600, 100})).Add<PressOnly>();
  });
  // Two steps over 200 pixels put the moves at y 1060 and 1160. The entry's release at 1060
  // therefore falls on the first step, when the list takes the drag over, and not where the finger
  // lifts. No click follows it.
  DragAcross(middle, middle + Vec2{0, 200}, 2);
  EXPECT_EQ(heard,
            (std::vector<std::string>{"Entry:press@540,960", "List:begin", "Entry:release@540,1060",
                                      "List:move", "List:move", "List:end"}));
}

TEST_F(PointerInputTest, TheReleaseReachesThePressedAreaAfterItStopsCatchingTouches) {
  int presses = 0;
  int releases = 0;
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    platform::PressArea& area = AddImage(*canvas, "TapZone").Add<platform::PressArea>();
    area.onPress.AddCallback([&] {
      ++presses;
      // Switched off from inside the press, so by the time the finger lifts a hit test can no
      // longer find this area. The release arrives only because the pressed object is remembered.
      canvas->Find("TapZone")->Find<Image>()->catchesTouches = false;
    });
    area.onRelease.AddCallback([&] { ++releases; });
  });
  Down(middle);
  Frames(3);
  // Three frames later the area still counts as held, although nothing at that point catches
  // touches any more.
  EXPECT_TRUE(canvas->Find("TapZone")->Find<platform::PressArea>()->held());
  Up(middle);
  Frames(1);
  // A second tap finds no target, which is why both counters stay at 1.
  Tap(middle);
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(releases, 1);
}

TEST_F(PointerInputTest, PausingTheAppEndsADragAsCancelledWithoutAClick) {
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    AddImage(*canvas, "Item").Add<GestureProbe>();
  });
  Down(middle);
  // Moving 50 pixels turns the press into a drag, so the pause has both a press and a drag to
  // close.
  Move(middle + Vec2{0, 50});
  Frames(1);
  // Takes effect at once: the next check runs before another frame does.
  engine.SetAppPaused(true);
  EXPECT_FALSE(engine.input().held());
  Up(middle);  // the finger lifts after the pause: nothing is left to end
  Frames(1);
  // The release and the cancel carry the last position seen, 1010, and come in the same order as
  // for an ordinary end. No click stands between them.
  EXPECT_EQ(heard, (std::vector<std::string>{"Item:press@540,960", "Item:begin@540,1010",
                                             "Item:move@540,1010", "Item:release@540,1010",
                                             "Item:cancel@540,1010"}));
}

TEST_F(PointerInputTest, MouseAndTouchesAreSeparatePointersWithTheirOwnGestures) {
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    AddImage(*canvas, "Left", Box({-300, 0}, {200, 200})).Add<GestureProbe>();
    AddImage(*canvas, "Right", Box({300, 0}, {200, 200})).Add<GestureProbe>();
  });
  // The second argument tells the pointers apart. Each one keeps its own pressed object and drag,
  // so their events can interleave within a single frame.
  Down({240, 960}, 0);
  Down({840, 960}, 1);
  // Left reaches up to y 1060, so after this drag of 90 pixels the finger is still over it and its
  // release counts as a click.
  Move({240, 1050}, 0);
  Up({840, 960}, 1);
  Frames(1);
  // One pointer has lifted but the other is still down, which is enough to count as held.
  EXPECT_TRUE(engine.input().held());
  Up({240, 1050}, 0);
  Frames(1);
  EXPECT_FALSE(engine.input().held());
  EXPECT_EQ(engine.input().position(), (Vec2{240, 1050}));
  // An object that takes both the press and the drag still gets its click over itself.
  EXPECT_EQ(heard, (std::vector<std::string>{
                       "Left:press@240,960", "Right:press@840,960", "Left:begin@240,1050",
                       "Left:move@240,1050", "Right:release@840,960", "Right:click@840,960",
                       "Left:release@240,1050", "Left:click@240,1050", "Left:end@240,1050"}));
}

TEST_F(PointerInputTest, ADisabledDragHandlerGetsNoFurtherDragEvents) {
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    AddImage(*canvas, "Ingredient").Add<DragOnly>();
  });
  Down(middle);
  Move(middle + Vec2{0, 40});
  // The begin and the first move must be delivered before the handler is disabled, so this frame
  // has to come first.
  Frames(1);
  // The gesture itself goes on; the later move and the end just find the component disabled and
  // are dropped.
  canvas->Find("Ingredient")->Find<DragOnly>()->SetEnabled(false);  // it has landed
  Move(middle + Vec2{0, 80});
  Up(middle + Vec2{0, 80});
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Ingredient:begin", "Ingredient:move"}));
}

TEST_F(PointerInputTest, PressingAnInteractableButtonSelectsItAndPressingElsewhereClears) {
  BuildOverlappingButtons();
  Tap(middle);
  EXPECT_EQ(engine.selection().current(), canvas->Find("Front"));
  // Nothing lies at this corner, and pressing empty space still clears the selection.
  Tap({10, 10});
  EXPECT_EQ(engine.selection().current(), nullptr);
}

TEST_F(PointerInputTest, DragEventsCanBeWiredAsGameEventsWithThePointerPosition) {
  std::vector<Vec2> seen;
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    platform::DragArea& area = AddImage(*canvas, "Swipe").Add<platform::DragArea>();
    // One callback serves all three events, so the positions alone show the order. Two steps over
    // 100 pixels give 590 for begin and first move, then 640 for the second move and the end.
    for (platform::GameEvent* event : {&area.onDragBegin, &area.onDragMove, &area.onDragEnd}) {
      event->AddCallback([&seen, &area] { seen.push_back(area.pointerPosition()); });
    }
  });
  DragAcross(middle, middle + Vec2{100, 0}, 2);
  EXPECT_EQ(seen, (std::vector<Vec2>{{590, 960}, {590, 960}, {640, 960}, {640, 960}}));
}

TEST_F(PointerInputTest, AFailingHandlerIsLoggedAndTheGestureGoesOn) {
  LoadScene("S", [&](platform::Scene& scene) {
    canvas = &AddCanvas(scene);
    AddImage(*canvas, "Item").Add<GestureProbe>().throwOnPress = true;
  });
  // Must exist before the tap, since the error is logged while the press is dispatched.
  platform::ScopedLogCapture log;
  Tap(middle);
  EXPECT_TRUE(log.Contains("press failed", platform::LogLevel::Error));
  // A click as the last entry shows that the exception from the press stopped neither the release
  // nor the click.
  EXPECT_EQ(heard.back(), "Item:click@540,960");
}

TEST_F(PointerInputTest, APressFedAsASceneLoadsHitsItsRowWhereTheListPlacesIt) {
  // Registers and requests the scene by hand, so that the press can be fed before any frame has
  // run with it.
  engine.scenes().Register("S", [this](platform::Scene& scene) {
    BuildListOfTwoRows(scene);
    return platform::Status::Ok();
  });
  engine.scenes().LoadScene("S");
  // Dispatched in the frame that loads the scene, before that frame's Layout stage.
  Down({540, kSecondRowY});
  // Before the column is laid out both rows sit at y 960, and a press at 1310 would miss them. The
  // hit test must therefore see the rows where the list puts them. With no lift fed, the press is
  // the only entry.
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"Second:press@540,1310"}));
}

TEST_F(PointerInputTest, ATapAtTheCentreOfARowJustMovedUpItsListHitsThatRow) {
  LoadScene("S", [this](platform::Scene& scene) { BuildListOfTwoRows(scene); });
  // Gone at the end of this frame, after the Layout stage placed the list with it.
  platform::Destroy(*canvas->Find("List/First"));
  // The destroy is carried out only after this frame's layout, so the second row was last placed
  // at 1310. Asking for its centre must bring the list up to date first.
  Frames(1);
  const Vec2 centre = platform::ScreenCenterOf(*canvas->Find("List/Second"));
  EXPECT_NEAR(centre.y, kSecondRowY + 100, 1e-3f);  // the first row's place
  Tap(centre);
  EXPECT_EQ(heard, (std::vector<std::string>{"Second:press@540,1410", "Second:release@540,1410",
                                             "Second:click@540,1410"}));
}

TEST_F(PointerInputTest, AScriptFindsTheScreenCentreOfAnElementToTapIt) {
  BuildOverlappingButtons();
  // Offsets count from the canvas centre: 540 - 440 and 960 - 860 both give 100, well away from
  // the two large buttons.
  ScreenObject& corner = AddImage(*canvas, "Corner", Box({-440, -860}, {100, 100}));
  corner.Add<Button>().onClick.AddCallback([this] { clicks.push_back("Corner"); });
  const Vec2 centre = platform::ScreenCenterOf(corner);
  EXPECT_NEAR(centre.x, 100, 1e-3f);
  EXPECT_NEAR(centre.y, 100, 1e-3f);
  EXPECT_EQ(platform::HitTest(centre), &corner);
  Tap(centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Corner"}));
}

}  // namespace
