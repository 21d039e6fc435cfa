// Every moment of the gallery (tools/screenshots.sh) drawn two ways on SDL's software
// renderer: by the window's way, each frame redrawing only what changed since the frame
// before, and as one whole frame at the moment the picture is taken. The two must be equal to
// the byte.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/offscreen_target.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_painter.h"
#include "platform/content/content_folder.h"
#include "platform/draw/partial_redraw.h"
#include "platform/ui/ui_renderer.h"
#include "platform/view/screen.h"
#include "runner/game_session.h"
#include "script/script_file.h"
#include "temp_dir.h"

namespace {

// Each GalleryRun becomes one test, which starts a headless game session, wraps it in a
// ComparingHost and lets a gallery script drive that host. A frame advances the session, which
// draws through the host's PartialRedraw into one target. A picture draws the state reached so far
// into a second target, without advancing the game, and compares the two pixel buffers. A
// difference goes back through the host's error string, and the host's counters let the test
// reject a run that took no picture or never redrew in parts.
constexpr float kFrameStep = 1.0f / 60.0f;

// Draws every frame through a PartialRedraw into one target, and each picture the script takes
// as a whole frame into another; a picture fails when the two targets differ.
class ComparingHost : public bistro::ScriptHost {
 public:
  ComparingHost(bistro::GameSession& session, const bistro::FontFiles& fonts,
                bistro::PixelSize size)
      : session_(session),
        size_(size),
        partialTarget_(size.width, size.height),
        wholeTarget_(size.width, size.height),
        partialPainter_(partialTarget_.renderer(), fonts),
        wholePainter_(wholeTarget_.renderer(), fonts),
        redraw_(partialPainter_) {
    partialPainter_.SetViewport({0, 0, size.width, size.height});
    wholePainter_.SetViewport({0, 0, size.width, size.height});
    // Only the redraw is attached to the engine, so the session's frames never reach the whole
    // painter, which draws in Screenshot alone.
    session_.engine().AttachDrawBackend(redraw_);
  }
  // Detaches before the members are destroyed, so the engine does not keep a backend that is gone.
  // The session must therefore outlive the host.
  ~ComparingHost() override { session_.engine().DetachDrawBackend(); }

  float RunFrame() override {
    session_.RunFrame(kFrameStep);
    // A frame counts as drawn in parts when something changed and its first region is not the
    // whole viewport. The empty check must come before front(), which needs at least one region.
    const bool inParts = redraw_.changed() && !redraw_.regions().empty() &&
                         redraw_.regions().front() != partialPainter_.Whole({});
    partialFrames += inParts ? 1 : 0;
    stillFrames += redraw_.changed() ? 0 : 1;
    return kFrameStep;
  }
  float frameStep() const override { return kFrameStep; }

  bool Screenshot(const std::string& file, std::string& error) override {
    platform::UiRenderer::DrawFrame(wholePainter_);
    const std::vector<Uint32> partial = Pixels(partialTarget_);
    const std::vector<Uint32> whole = Pixels(wholeTarget_);
    int differing = 0;
    std::size_t first = 0;
    // Walks from the last pixel to the first, so that `first` ends on the lowest differing index,
    // the topmost and then leftmost one.
    for (std::size_t i = whole.size(); i-- > 0;) {
      if (partial[i] == whole[i]) continue;
      ++differing;
      first = i;
    }
    // Counted before the verdict, so a picture that differs is still a picture taken.
    ++pictures;
    if (differing == 0) return true;
    // The index turns into column and row by the width: at 540 wide, index 1085 is reported as
    // 5,2.
    error = file + ": " + std::to_string(differing) + " pixels differ, the first at " +
            std::to_string(first % size_.width) + "," + std::to_string(first / size_.width);
    return false;
  }

  int pictures = 0;
  int partialFrames = 0;
  int stillFrames = 0;

 private:
  std::vector<Uint32> Pixels(const bistro::OffscreenTarget& target) const {
    // One Uint32 holds the four bytes of an RGBA32 pixel, hence a pitch of width * 4 below.
    // Widening the width first makes the multiplication run in size_t.
    std::vector<Uint32> pixels(static_cast<std::size_t>(size_.width) * size_.height);
    SDL_RenderReadPixels(target.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         size_.width * 4);
    return pixels;
  }

  bistro::GameSession& session_;
  bistro::PixelSize size_;
  // The order of these members matters: each painter is built on its target's renderer and redraw_
  // on partialPainter_, and they are destroyed in reverse.
  bistro::OffscreenTarget partialTarget_;
  bistro::OffscreenTarget wholeTarget_;
  bistro::SdlPainter partialPainter_;
  bistro::SdlPainter wholePainter_;
  platform::PartialRedraw redraw_;
};

// A run of tools/screenshots.sh: its script of tools/gallery and the game's options.
struct GalleryRun {
  std::string script;
  std::string scene;
  std::string dish;
  std::string grades;
  std::optional<std::uint32_t> seed;
  bistro::PixelSize size{540, 960};
};

// Lets a run name only what differs from the defaults. A run that sets just the size still has to
// pass the arguments before it, as tall_home does with std::nullopt for the seed.
GalleryRun Run(std::string script, std::string scene = "", std::string dish = "",
               std::string grades = "", std::optional<std::uint32_t> seed = std::nullopt,
               bistro::PixelSize size = {540, 960}) {
  return {std::move(script), std::move(scene), std::move(dish), std::move(grades), seed, size};
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in GalleryRun's namespace; a
// failure then names the run instead of dumping its bytes.
void PrintTo(const GalleryRun& run, std::ostream* out) {
  *out << run.script << " " << run.scene << " " << run.dish;
}

// Test names must be unique and hold only letters, digits and underscores. The scene tells the
// mini_game runs apart, as in mini_game_SliceFood; the dish is left out, so two runs differing
// only in dish would clash.
std::string NameOf(const testing::TestParamInfo<GalleryRun>& info) {
  std::string name = info.param.script + "_" + info.param.scene;
  // The cast matters because std::isalnum is undefined for a negative char.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

class PartialRedrawPicturesTest : public testing::TestWithParam<GalleryRun> {};

TEST_P(PartialRedrawPicturesTest, EveryPictureDrawnInPartsEqualsTheWholeFrame) {
  bistro::SdlLibraries sdl(false);
  ASSERT_TRUE(sdl.ok()) << sdl.error();
  std::string error;
  const auto fonts = bistro::FontFiles::Find(error);
  ASSERT_TRUE(fonts) << error;
  testing_support::TempDir folder;
  const GalleryRun& run = GetParam();
  bistro::RunOptions options;
  options.headless = true;
  options.headlessSize = run.size;
  // Progress goes to a folder of this test's own, so no run starts from what another saved.
  options.prefsFile = (folder.path() / "progress.db").string();
  options.scene = run.scene;
  options.dish = run.dish;
  options.grades = run.grades;
  options.seed = run.seed;
  bistro::GameSession session(options);
  ASSERT_TRUE(session.start()) << session.start().message();
  session.engine().screen().SetSize(run.size.width, run.size.height);
  // Declared after the session, so it is destroyed first and can still detach from the engine.
  ComparingHost host(session, *fonts, run.size);
  // One frame runs before the script, so even a picture taken by its first command has a drawn
  // partial target to compare.
  host.RunFrame();
  const auto script =
      platform::DefaultContentRoot().parent_path() / "tools/gallery" / (run.script + ".script");
  EXPECT_EQ(bistro::RunScriptFile(script.string(), host), "");
  EXPECT_GT(host.pictures, 0);
  // Without a frame drawn in parts, the comparison would only set whole frames against whole
  // frames and prove nothing about partial redraw.
  EXPECT_GT(host.partialFrames, 0) << "no frame was drawn in parts";
}

INSTANTIATE_TEST_SUITE_P(
    Gallery, PartialRedrawPicturesTest,
    testing::Values(Run("home"), Run("home_settings"), Run("restaurant", "GroceriesAndRestaurant"),
                    Run("end_screen_timeline", "EndGameScreen", "Fried Rice", "5,5,4"),
                    Run("end_screen_continue", "EndGameScreen", "Fried Rice", "5,5,4"),
                    Run("end_screen_row_reason", "TapAtTheRightTime", "Fried Eggs"),
                    Run("restaurant_tutorial", "GroceriesAndRestaurant"),
                    Run("end_screen", "EndGameScreen", "Cheese Pizza", "failed:5,3,1"),
                    Run("mini_game", "TapAtTheRightTime", "Fried Eggs"),
                    Run("mini_game", "SliceFood", "Buttered Toast"),
                    Run("mini_game", "TapWhenItsDone", "Fried Eggs"),
                    Run("mini_game", "TouchAndHold", "Fish and Chips"),
                    Run("mini_game", "MixFood", "Pancakes"),
                    Run("mini_game", "DragTheIngredients", "Buttered Toast"),
                    Run("mini_game", "Kneading", "Cheese Pizza"),
                    Run("mini_game", "DressTheBase", "Cheese Pizza"),
                    Run("tap_at_the_right_time_toast", "TapAtTheRightTime", "Fried Eggs"),
                    Run("slice_toast", "SliceFood", "Buttered Toast"),
                    Run("tap_when_its_done_toast", "TapWhenItsDone", "Fried Eggs"),
                    Run("touch_and_hold_toast", "TouchAndHold", "Fish and Chips"),
                    Run("mix_food_toast", "MixFood", "Pancakes", "", 20261222u),
                    Run("drag_the_ingredients_toast", "DragTheIngredients", "Buttered Toast"),
                    Run("kneading_toast", "Kneading", "Cheese Pizza"),
                    Run("dress_the_base_toast", "DressTheBase", "Cheese Pizza"),
                    Run("tall_home", "", "", "", std::nullopt, {540, 1200}),
                    Run("tall_restaurant", "GroceriesAndRestaurant", "", "", std::nullopt,
                        {540, 1200})),
    NameOf);

}  // namespace
