/*
 * Decides where frames are drawn and how they reach the window, so that a frame can build on the
 * pixels of the one before. Target comes before a frame's drawing and Present after it. While the
 * choice is open, Present compares corner pixels before and after showing a frame: if they
 * survive, drawing stays in the back buffer, otherwise it moves to a texture that Present copies
 * to the window. Target returns true when earlier pixels cannot be relied on and the whole area
 * needs drawing.
 */
#include "desktop/screen_texture.h"

#include <utility>

#include "desktop/sdl_painter.h"

namespace bistro {
namespace {

bool HasRenderTargets(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 &&
         (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
}

Uint32 PixelAt(SDL_Renderer* renderer, int x, int y) {
  const SDL_Rect pixel{x, y, 1, 1};
  Uint32 value = 0;
  SDL_RenderReadPixels(renderer, &pixel, SDL_PIXELFORMAT_RGBA8888, &value, 4);
  return value;
}

// Frames drawn whole and presented after the first before the back buffer is trusted to keep
// its pixels.
constexpr int kFramesProbed = 2;

// Two pixels of the game area's corners, as the back buffer holds them now.
std::pair<Uint32, Uint32> Corners(SDL_Renderer* renderer, const SDL_Rect& viewport) {
  return {PixelAt(renderer, viewport.x, viewport.y),
          PixelAt(renderer, viewport.x + viewport.w - 1, viewport.y + viewport.h - 1)};
}

}  // namespace

ScreenTexture::~ScreenTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool ScreenTexture::Target(const SDL_Rect& viewport) {
  const bool moved = viewport.x != viewport_.x || viewport.y != viewport_.y ||
                     viewport.w != viewport_.w || viewport.h != viewport_.h;
  const bool resized = viewport.w != viewport_.w || viewport.h != viewport_.h;
  viewport_ = viewport;
  if (keeping_ == Keeping::Unknown) return true;
  if (keeping_ == Keeping::BackBuffer) return moved;
  if (texture_ && !resized) {
    SDL_SetRenderTarget(renderer_, texture_);
    return false;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  if (texture_) SDL_DestroyTexture(texture_);
  // Without a texture, drawing goes straight to the window, and each later Target call comes
  // through here again and asks for a full redraw.
  texture_ = HasRenderTargets(renderer_)
                 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                     viewport.w, viewport.h)
                 : nullptr;
  if (texture_) {
    // The copy in Present then replaces the pixels beneath it whatever its alpha.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, texture_);
  }
  return true;
}

SDL_Rect ScreenTexture::drawnArea() const {
  // The texture holds just the game area, so drawing starts at its origin instead of the
  // viewport's corner in the window.
  return texture_ ? SDL_Rect{0, 0, viewport_.w, viewport_.h} : viewport_;
}

void ScreenTexture::PresentAndProbe() {
  if (++framesShown_ == 1) {  // the first frame is shown at once; the ones after it probe
    SDL_RenderPresent(renderer_);
    return;
  }
  const auto drawn = Corners(renderer_, viewport_);
  SDL_RenderPresent(renderer_);
  // One mismatch settles on the texture, while settling on the back buffer takes two matching
  // frames.
  if (Corners(renderer_, viewport_) != drawn) {
    keeping_ = Keeping::Texture;
    viewport_ = {};  // the next Target makes the texture
  } else if (++framesProbed_ == kFramesProbed) {
    keeping_ = Keeping::BackBuffer;
  }
}

void ScreenTexture::Present() {
  if (keeping_ == Keeping::Unknown) return PresentAndProbe();
  if (!texture_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // The copy is placed in window coordinates, so the target, viewport and clip are reset before
  // it.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  constexpr SDL_Color kLetterbox = SdlPainter::kLetterbox;
  SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, &viewport_);
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, texture_);
}

}  // namespace bistro
