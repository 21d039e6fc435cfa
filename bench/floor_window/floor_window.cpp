// The floor of the window's cost: opens a window of the game's size with the game's choice of
// renderer and, paced as the game's window is (a frame every 16 ms at most), clears and
// presents it until SECONDS have passed. Prints "first frame shown" after its first present.
// The window benchmarks measure the game's CPU and memory against it.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no display: %s\n", SDL_GetError());
    return 2;
  }
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "no window: %s\n", SDL_GetError());
    return 2;
  }
  const Uint64 start = SDL_GetTicks64();
  bool shown = false;
  for (Uint64 last = start; static_cast<double>(last - start) / 1000.0 < seconds;) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 255, 240, 220, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!shown) {
      shown = true;
      std::printf("first frame shown\n");
      std::fflush(stdout);
    }
    const Uint64 spent = SDL_GetTicks64() - last;
    if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    last = SDL_GetTicks64();
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
