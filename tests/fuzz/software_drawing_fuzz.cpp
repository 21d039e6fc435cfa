// Draws what the bytes say through the painter on SDL's software renderer: plain, rounded and
// textured rectangles, texts and lines of any size, turn and place, partly filled, clipped, in
// a game area placed anywhere in its target. Nothing may crash, and a picture that lies wholly
// outside the game area may change none of its pixels.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "desktop/offscreen_target.h"
#include "desktop/sdl_libraries.h"
#include "desktop/sdl_painter.h"
#include "platform/content/content_library.h"

namespace {

constexpr int kTargetWidth = 1200;
constexpr int kTargetHeight = 2000;

// Sprites of the real content, small and large; an emoji; none (a plain rectangle).
const char* const kSprites[] = {"", "sprites/ui/button.svg", "sprites/ui/background.svg",
                                "emoji:🍳"};

// SDL, its target and the painter, made once: the painter keeps the textures it made for a
// while, as it does in the game.
struct Drawing {
  bistro::SdlLibraries sdl{false};
  bistro::OffscreenTarget target{kTargetWidth, kTargetHeight};
  std::optional<bistro::SdlPainter> painter;
};

Drawing& TheDrawing() {
  static Drawing* drawing = [] {
    auto* made = new Drawing;
    std::string error;
    const auto fonts = bistro::FontFiles::Find(error);
    if (!made->sdl.ok() || !fonts) __builtin_trap();
    made->painter.emplace(made->target.renderer(), *fonts);
    return made;
  }();
  return *drawing;
}

// A coordinate: mostly near the screen, sometimes far beyond it, huge or not a number.
float Coordinate(FuzzedDataProvider& data) {
  switch (data.ConsumeIntegralInRange(0, 7)) {
    case 0:
      return data.ConsumeFloatingPoint<float>();
    case 1:
      return std::numeric_limits<float>::quiet_NaN();
    case 2:
      return data.ConsumeFloatingPointInRange(-1e6f, 1e6f);
    default:
      return data.ConsumeFloatingPointInRange(-5000.0f, 5000.0f);
  }
}

// A length: mostly up to a few screens, sometimes anything.
float Length(FuzzedDataProvider& data) {
  if (data.ConsumeIntegralInRange(0, 7) == 0) return Coordinate(data);
  return data.ConsumeFloatingPointInRange(0.0f, 8000.0f);
}

platform::ScreenRect ReadRect(FuzzedDataProvider& data) {
  platform::ScreenRect rect;
  rect.center = {Coordinate(data), Coordinate(data)};
  rect.size = {Length(data), Length(data)};
  rect.rotation = data.ConsumeBool() ? 0 : Coordinate(data);
  return rect;
}

std::optional<platform::Rect> ReadClip(FuzzedDataProvider& data) {
  if (data.ConsumeBool()) return std::nullopt;
  return platform::Rect{Coordinate(data), Coordinate(data), Length(data), Length(data)};
}

platform::Color ReadColor(FuzzedDataProvider& data) {
  return {data.ConsumeProbability<float>(), data.ConsumeProbability<float>(),
          data.ConsumeProbability<float>(),
          data.ConsumeBool() ? 1 : data.ConsumeProbability<float>()};
}

platform::ImageDraw ReadImage(FuzzedDataProvider& data) {
  platform::ImageDraw image;
  image.rect = ReadRect(data);
  image.clip = ReadClip(data);
  image.sprite = data.PickValueInArray(kSprites);
  image.color = ReadColor(data);
  image.keepAspect = data.ConsumeBool();
  image.fill.method = static_cast<platform::FillShape>(data.ConsumeIntegralInRange(0, 3));
  image.fill.origin = data.ConsumeIntegralInRange(0, 3);
  image.fill.amount = data.ConsumeFloatingPointInRange(-0.5f, 1.5f);
  image.fill.clockwise = data.ConsumeBool();
  image.cornerRadius = data.ConsumeBool() ? 0 : Length(data);
  return image;
}

platform::TextDraw ReadText(FuzzedDataProvider& data) {
  platform::TextDraw text;
  text.rect = ReadRect(data);
  text.clip = ReadClip(data);
  text.text = data.ConsumeBool() ? "Tiny Bistro 🍳" : "Cook it!";
  text.pixelSize = data.ConsumeFloatingPointInRange(0.0f, 400.0f);
  text.color = ReadColor(data);
  text.alignment = {data.ConsumeProbability<float>(), data.ConsumeProbability<float>()};
  text.wrap = data.ConsumeBool();
  return text;
}

platform::PolylineDraw ReadLine(FuzzedDataProvider& data) {
  platform::PolylineDraw line;
  line.clip = ReadClip(data);
  const int points = data.ConsumeIntegralInRange(0, 6);
  for (int i = 0; i < points; ++i) line.points.push_back({Coordinate(data), Coordinate(data)});
  line.pixelWidth = Length(data);
  line.color = ReadColor(data);
  return line;
}

// The game area: anywhere in the target, of any size from a few pixels to the whole target.
SDL_Rect ReadViewport(FuzzedDataProvider& data) {
  const int w = data.ConsumeIntegralInRange(16, kTargetWidth);
  const int h = data.ConsumeIntegralInRange(16, kTargetHeight);
  return {data.ConsumeIntegralInRange(0, kTargetWidth - w),
          data.ConsumeIntegralInRange(0, kTargetHeight - h), w, h};
}

// Whether the image, turned, lies two pixels or more outside the game area.
bool WhollyOutside(const platform::ScreenRect& rect, const SDL_Rect& viewport) {
  const float reach = std::hypot(rect.size.x, rect.size.y) / 2 + 2;
  if (!std::isfinite(reach) || !std::isfinite(rect.center.x) || !std::isfinite(rect.center.y)) {
    return false;
  }
  return rect.center.x + reach < 0 || rect.center.y + reach < 0 ||
         rect.center.x - reach > static_cast<float>(viewport.w) ||
         rect.center.y - reach > static_cast<float>(viewport.h);
}

std::vector<std::uint32_t> GameAreaPixels(SDL_Renderer* renderer, const SDL_Rect& viewport) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(viewport.w) * viewport.h);
  SDL_RenderSetViewport(renderer, nullptr);
  SDL_RenderReadPixels(renderer, &viewport, SDL_PIXELFORMAT_RGBA32, pixels.data(), viewport.w * 4);
  SDL_RenderSetViewport(renderer, &viewport);
  return pixels;
}

// Draws one image and checks that, lying wholly outside the game area, it changed nothing.
void DrawImage(bistro::SdlPainter& painter, SDL_Renderer* renderer,
               const platform::ImageDraw& image, const SDL_Rect& viewport) {
  if (!WhollyOutside(image.rect, viewport)) {
    painter.DrawImage(image);
    return;
  }
  const auto before = GameAreaPixels(renderer, viewport);
  painter.DrawImage(image);
  if (GameAreaPixels(renderer, viewport) != before) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::ContentLibrary::SetRoot(platform::DefaultContentRoot());
  TheDrawing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  FuzzedDataProvider data(bytes, size);
  Drawing& drawing = TheDrawing();
  SDL_Renderer* renderer = drawing.target.renderer();
  bistro::SdlPainter& painter = *drawing.painter;
  const SDL_Rect viewport = ReadViewport(data);
  painter.SetViewport(viewport);
  painter.BeginFrame({static_cast<float>(viewport.w), static_cast<float>(viewport.h)});
  for (int i = 0; i < 6 && data.remaining_bytes() > 0; ++i) {
    switch (data.ConsumeIntegralInRange(0, 5)) {
      case 0:
        painter.DrawText(ReadText(data));
        break;
      case 1:
        painter.DrawPolyline(ReadLine(data));
        break;
      default:
        DrawImage(painter, renderer, ReadImage(data), viewport);
    }
  }
  painter.EndFrame();
  return 0;
}
