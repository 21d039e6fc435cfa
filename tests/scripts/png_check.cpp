// Checks a screenshot of the game: `png_check FILE WIDTH HEIGHT` exits 0 when the PNG has that
// size and shows more than one colour (an empty or blank frame is one colour); otherwise it
// says what it found and exits 1.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <vector>

namespace {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // RGBA, row by row
};

bool ReadPng(const char* file, Picture& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file)) return false;
  image.format = PNG_FORMAT_RGBA;
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  return png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
    return 2;
  }
  Picture picture;
  if (!ReadPng(argv[1], picture)) {
    std::fprintf(stderr, "%s: not a readable PNG\n", argv[1]);
    return 1;
  }
  const std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
  std::printf("%s: %d x %d, %zu colours\n", argv[1], picture.width, picture.height, colours.size());
  const bool sized = picture.width == std::atoi(argv[2]) && picture.height == std::atoi(argv[3]);
  return sized && colours.size() > 1 ? 0 : 1;
}
