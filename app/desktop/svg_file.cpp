/*
 * Reads an SVG through an SDL stream into a new surface.
 */
#include "desktop/svg_file.h"

#include <SDL2/SDL_image.h>

namespace bistro {

SDL_Surface* RasteriseSvg(const std::filesystem::path& file, SDL_Point raster) {
  SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
  if (!source) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, raster.x, raster.y);
  // The loader leaves the stream open, even when it fails.
  SDL_RWclose(source);
  return surface;
}

}  // namespace bistro
