#include "desktop/sdl_libraries.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace bistro {
namespace {

// Without a display SDL falls back to drivers that draw nowhere; those count as none, unless
// someone asked for one by name (SDL_VIDEODRIVER).
bool HasDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool drawsNowhere =
      driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  return !drawsNowhere || std::getenv("SDL_VIDEODRIVER") != nullptr;
}

}  // namespace

SdlLibraries::SdlLibraries(bool video) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
    error_ = SDL_GetError();
    return;
  }
  if (video && !HasDisplay()) {
    error_ = "only SDL's " + std::string(SDL_GetCurrentVideoDriver()) + " video driver answered";
    return;
  }
  // The window's sound; without a sound device it fails and the game plays silently.
  if (video) SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (TTF_Init() != 0) error_ = TTF_GetError();
  IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace bistro
