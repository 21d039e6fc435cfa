#pragma once

#include <SDL2/SDL.h>

#include <filesystem>

namespace bistro {

/// The SVG file rasterised to fit inside `raster` pixels, its proportions kept; nullptr when it
/// cannot be read. Caller frees it.
SDL_Surface* RasteriseSvg(const std::filesystem::path& file, SDL_Point raster);

}  // namespace bistro
