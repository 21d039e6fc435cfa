#include "desktop/sdl_libraries.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

namespace bistro {

SdlLibraries::SdlLibraries(bool video) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_Init(video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0) != 0) {
    error_ = SDL_GetError();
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
