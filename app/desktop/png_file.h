#pragma once

#include <SDL2/SDL.h>

#include <string>

namespace bistro {

/// Writes an RGBA32 surface as a PNG, compressed for speed rather than size (a screenshot is
/// read back by a tool or a person, not shipped); false with a message when it cannot.
bool WritePng(const std::string& file, const SDL_Surface& rgba, std::string& error);

}  // namespace bistro
