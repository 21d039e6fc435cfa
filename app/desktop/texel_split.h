#pragma once

#include <SDL2/SDL.h>

#include <optional>
#include <vector>

namespace bistro {

/// SDL's software renderer finds the texel of each pixel of a textured triangle with 32-bit
/// integers: the triangle's area, in the half pixels it works in, times a texel coordinate
/// must fit, or the texels it reads go astray (wrong pixels, or a read outside the texture
/// that crashes). When a triangle (three vertices each) is too large for a texture of
/// `textureSize`, returns all of them cut by one grid of squares small enough for any
/// triangle; nullopt when every one fits as it is.
std::optional<std::vector<SDL_Vertex>> SplitForTexture(const std::vector<SDL_Vertex>& triangles,
                                                       SDL_Point textureSize);

}  // namespace bistro
