#include <benchmark/benchmark.h>

#include <variant>
#include <vector>

#include "desktop/quad_geometry.h"
#include "platform/draw/recording_draw_backend.h"
#include "software_home_screen.h"

namespace {

constexpr int kRunsMeasured = 100;

/// The pictures of one frame as plain texture copies and fills, in drawing order: the least
/// the renderer can do to show them.
class PlainCopies {
 public:
  PlainCopies(const std::vector<platform::RecordingDrawBackend::Item>& items,
              bistro::SdlPainter& painter) {
    for (const auto& item : items) {
      if (const auto* image = std::get_if<platform::ImageDraw>(&item)) {
        Add(image->sprite.empty() ? bistro::SdlPainter::Picture{nullptr, image->rect, image->color}
                                  : painter.PictureOf(*image));
      } else if (const auto* text = std::get_if<platform::TextDraw>(&item)) {
        Add(painter.PictureOf(*text));
      }
    }
  }

  void Draw(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, 255, 240, 220, 255);
    SDL_RenderClear(renderer);
    for (const Copy& copy : copies_) {
      if (copy.texture) {
        SDL_RenderCopy(renderer, copy.texture, nullptr, &copy.pixels);
        continue;
      }
      SDL_SetRenderDrawBlendMode(renderer,
                                 copy.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, copy.color.r, copy.color.g, copy.color.b, copy.color.a);
      SDL_RenderFillRect(renderer, &copy.pixels);
    }
    SDL_RenderFlush(renderer);
  }

 private:
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect pixels;
    SDL_Color color;
  };
  void Add(const bistro::SdlPainter::Picture& picture) {
    if (picture.texture || picture.color.a > 0) {
      copies_.push_back({picture.texture,
                         bistro::CoveredPixels(picture.rect, bench::SoftwareHomeScreen::kHeight),
                         bistro::ToSdlColor(picture.color)});
    }
  }
  std::vector<Copy> copies_;
};

/// Figure 3: one frame of the home screen with its settings panel open, drawn in software at
/// the headless size by the game's painter, layout and logic included (value, ms), against the
/// floor: the same frame's pictures drawn as plain copies by the same renderer (reference, ms).
/// The goal is at most 1.3 times the floor.
void BM_Figure3_SoftwareFrame(benchmark::State& state) {
  bench::SoftwareHomeScreen home;
  // A first start: the day's gift is taken before the settings are opened.
  home.Play(1.0f);
  home.Tap("Canvas/PopUps/PopUpDailyReward/Holder/TakeReward", 1.5f);
  home.Tap("Canvas/SettingsButton", 1.0f);
  if (!home.error().empty() || !home.Shows("Canvas/SettingsPanel")) {
    state.SkipWithError(home.error().empty() ? "the settings panel did not open"
                                             : home.error().c_str());
    return;
  }
  platform::RecordingDrawBackend recording;
  home.engine().AttachDrawBackend(recording);
  home.engine().RunFrame(bench::SoftwareHomeScreen::kFrameStep);
  home.engine().AttachDrawBackend(home.painter());
  const PlainCopies floor(recording.items(), home.painter());
  const auto [floorMs, frameMs] = bench::MedianMilliseconds(
      kRunsMeasured, [&] { floor.Draw(home.renderer()); }, [&] { home.DrawnFrame(); });
  for (auto _ : state) home.DrawnFrame();
  state.counters["value"] = frameMs;
  state.counters["reference"] = floorMs;
  state.counters["ratio"] = frameMs / floorMs;
  state.counters["goal"] = 1.3;
}
BENCHMARK(BM_Figure3_SoftwareFrame)->Unit(benchmark::kMillisecond);

}  // namespace
