#include "desktop/screen_texture.h"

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

// Two presents of the letterbox's colour, the second with one pixel changed: a back buffer that
// shows both afterwards keeps its pixels (one that is swapped or cleared shows another).
bool BackBufferKeepsPixels(SDL_Renderer* renderer) {
  constexpr SDL_Color kLetterbox = SdlPainter::kLetterbox;
  SDL_SetRenderDrawColor(renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  const Uint32 kept = PixelAt(renderer, 1, 0);
  SDL_SetRenderDrawColor(renderer, kLetterbox.r, kLetterbox.g, 255 - kLetterbox.b, 255);
  const SDL_Rect probe{0, 0, 1, 1};
  SDL_RenderFillRect(renderer, &probe);
  const Uint32 changed = PixelAt(renderer, 0, 0);
  SDL_RenderPresent(renderer);
  return changed != kept && PixelAt(renderer, 0, 0) == changed && PixelAt(renderer, 1, 0) == kept;
}

}  // namespace

ScreenTexture::ScreenTexture(SDL_Renderer* renderer)
    : renderer_(renderer), backBufferKept_(BackBufferKeepsPixels(renderer)) {}

ScreenTexture::~ScreenTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

bool ScreenTexture::Target(const SDL_Rect& viewport) {
  const bool moved = viewport.x != viewport_.x || viewport.y != viewport_.y ||
                     viewport.w != viewport_.w || viewport.h != viewport_.h;
  const bool resized = viewport.w != viewport_.w || viewport.h != viewport_.h;
  viewport_ = viewport;
  if (backBufferKept_) return moved;
  if (texture_ && !resized) {
    SDL_SetRenderTarget(renderer_, texture_);
    return false;
  }
  SDL_SetRenderTarget(renderer_, nullptr);
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = HasRenderTargets(renderer_)
                 ? SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET,
                                     viewport.w, viewport.h)
                 : nullptr;
  if (texture_) {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetRenderTarget(renderer_, texture_);
  }
  return true;
}

SDL_Rect ScreenTexture::drawnArea() const {
  return texture_ ? SDL_Rect{0, 0, viewport_.w, viewport_.h} : viewport_;
}

void ScreenTexture::Present() {
  if (!texture_) {
    SDL_RenderPresent(renderer_);
    return;
  }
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
