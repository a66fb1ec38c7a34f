// The floor for the window benchmark: a bare SDL window of a given pixel
// size that sleeps until input and fills itself with the other of two
// colours on each click, through the same plain window surface. Not a test.
//
//   bare_window WIDTH HEIGHT

#include <SDL2/SDL.h>

#include <cstdlib>

int main(int argc, char** argv) {
    const int w = argc > 2 ? std::atoi(argv[1]) : 375;
    const int h = argc > 2 ? std::atoi(argv[2]) : 812;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!window) return 1;
    bool light = true;
    auto paint = [&] {
        SDL_Surface* s = SDL_GetWindowSurface(window);
        SDL_FillRect(s, nullptr, light ? SDL_MapRGB(s->format, 240, 240, 240) : SDL_MapRGB(s->format, 30, 30, 30));
        SDL_UpdateWindowSurface(window);
    };
    paint();
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_MOUSEBUTTONUP) {
            light = !light;
            paint();
        }
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) paint();
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
