/*
 * Pairs a memory surface with a software renderer, which is created only if the surface was.
 */
#include "desktop/offscreen_target.h"

namespace bistro {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {}

OffscreenTarget::~OffscreenTarget() {
  // The renderer draws into the surface, so it goes first.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace bistro
