#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content_fixture.h"
#include "desktop/offscreen_target.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_painter.h"

namespace testing_support {

/// The game's painter on SDL's software renderer at the headless size, with a content folder
/// of its own for the pictures a test writes.
class SoftwareDrawingTest : public testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 960;

  void SetUp() override {
    ASSERT_TRUE(sdl_.ok()) << sdl_.error();
    std::string error;
    fonts_ = bistro::FontFiles::Find(error);
    ASSERT_TRUE(fonts_) << error;
    painter_.emplace(target_.renderer(), *fonts_);
    painter_->SetViewport({0, 0, kWidth, kHeight});
  }

  // Draws one frame of the images over the game area's own colour.
  void Draw(const std::vector<platform::ImageDraw>& images) {
    painter_->BeginFrame({kWidth, kHeight});
    for (const auto& image : images) painter_->DrawImage(image);
    painter_->EndFrame();
  }

  // The latest frame, row by row from the top.
  std::vector<SDL_Color> Pixels() {
    std::vector<SDL_Color> pixels(kWidth * kHeight);
    SDL_RenderReadPixels(target_.renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                         kWidth * 4);
    return pixels;
  }
  // A pixel of the latest frame, counted from the top left.
  SDL_Color PixelAt(int x, int y) { return Pixels()[y * kWidth + x]; }

  bistro::SdlLibraries sdl_{false};
  std::optional<bistro::FontFiles> fonts_;
  ContentFolderFixture content_;
  bistro::OffscreenTarget target_{kWidth, kHeight};
  std::optional<bistro::SdlPainter> painter_;
};

}  // namespace testing_support
