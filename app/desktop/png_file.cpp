/*
 * Writes a surface's pixels to a file through libpng's simplified API.
 */
#include "desktop/png_file.h"

#include <png.h>

namespace bistro {

bool WritePng(const std::string& file, const SDL_Surface& rgba, std::string& error) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(rgba.w);
  image.height = static_cast<png_uint_32>(rgba.h);
  image.format = PNG_FORMAT_RGBA;
  image.flags = PNG_IMAGE_FLAG_FAST;
  // The pitch counts bytes, which for 8-bit channels equals libpng's stride in components; a
  // positive stride means the top row comes first.
  if (png_image_write_to_file(&image, file.c_str(), 0, rgba.pixels, rgba.pitch, nullptr)) {
    return true;
  }
  error = image.message;
  png_image_free(&image);
  return false;
}

}  // namespace bistro
