#include "platform/host/WindowHost.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/ProgramName.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {

struct WindowHost::Impl {
    SDL_Window* window = nullptr;
    std::vector<std::uint8_t> pixels;
    ~Impl() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<WindowHost> WindowHost::open(const WindowHostOptions& options, HostDelegate& delegate,
                                             std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    const int w = static_cast<int>(std::lround(options.pointSize.width * options.scale));
    const int h = static_cast<int>(std::lround(options.pointSize.height * options.scale));
    const std::string title = options.title.empty() ? programName().title : options.title;
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    if (!impl->window) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    SDL_StartTextInput();
    return std::unique_ptr<WindowHost>(new WindowHost(std::move(impl), delegate, options));
}

WindowHost::WindowHost(std::unique_ptr<Impl> impl, HostDelegate& delegate, const WindowHostOptions& options)
    : impl_(std::move(impl)), delegate_(delegate), options_(options) {
    SDL_GetWindowSize(impl_->window, &pixelWidth_, &pixelHeight_);
    impl_->pixels.resize(static_cast<std::size_t>(pixelWidth_) * pixelHeight_ * 4);
}

WindowHost::~WindowHost() = default;

void WindowHost::repaint() {
    dirty_ = false;
    const int stride = pixelWidth_ * 4;
    std::fill(impl_->pixels.begin(), impl_->pixels.end(), 0);
    delegate_.paint(impl_->pixels.data(), pixelWidth_, pixelHeight_, stride, options_.scale);
    SDL_Surface* target = SDL_GetWindowSurface(impl_->window);
    if (!target) return;
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(impl_->pixels.data(), pixelWidth_, pixelHeight_, 32,
                                                             stride, SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(impl_->window);
}

bool WindowHost::pump(double maxWait) {
    if (closed_) return false;
    // Anything that ran may have changed what the screen shows.
    if (RunLoop::runPending() > 0) dirty_ = true;
    double wait = maxWait;
    if (auto due = RunLoop::nextDueIn()) wait = std::min(wait, *due);
    // Work posted from other threads does not wake SDL, so never wait long.
    wait = std::clamp(wait, 0.0, 0.016);
    const double s = options_.scale;
    auto at = [s](int x, int y) { return CGPoint{x / s, y / s}; };
    SDL_Event e;
    bool have = SDL_WaitEventTimeout(&e, static_cast<int>(wait * 1000)) != 0;
    while (have) {
        switch (e.type) {
            case SDL_QUIT: closed_ = true; break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) dirty_ = true;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
                // A minimised window stands for the phone's background.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) UIApplication::shared().enterBackground();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) UIApplication::shared().enterForeground();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT) {
                    pressed_ = true;
                    delegate_.touch({HostTouch::Phase::Began, at(e.button.x, e.button.y)});
                }
                break;
            case SDL_MOUSEMOTION:
                if (pressed_) delegate_.touch({HostTouch::Phase::Moved, at(e.motion.x, e.motion.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                    pressed_ = false;
                    delegate_.touch({HostTouch::Phase::Ended, at(e.button.x, e.button.y)});
                }
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                SDL_GetMouseState(&mx, &my);
                // One wheel notch scrolls about three lines of a list.
                delegate_.scroll(at(mx, my), -e.wheel.x * 40.0, -e.wheel.y * 40.0);
                break;
            }
            case SDL_TEXTINPUT: delegate_.key({HostKey::Kind::Text, e.text.text}); break;
            case SDL_KEYDOWN: {
                HostKey::Kind kind;
                switch (e.key.keysym.sym) {
                    case SDLK_BACKSPACE: kind = HostKey::Kind::Backspace; break;
                    case SDLK_DELETE: kind = HostKey::Kind::Delete; break;
                    case SDLK_RETURN: kind = HostKey::Kind::Return; break;
                    case SDLK_TAB: kind = HostKey::Kind::Tab; break;
                    case SDLK_ESCAPE: kind = HostKey::Kind::Escape; break;
                    case SDLK_LEFT: kind = HostKey::Kind::Left; break;
                    case SDLK_RIGHT: kind = HostKey::Kind::Right; break;
                    case SDLK_UP: kind = HostKey::Kind::Up; break;
                    case SDLK_DOWN: kind = HostKey::Kind::Down; break;
                    default: kind = HostKey::Kind::Text; break;
                }
                if (kind != HostKey::Kind::Text) delegate_.key({kind, {}});
                break;
            }
            default: break;
        }
        // Input may change what the screen shows; other window chatter does not.
        if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEWHEEL ||
            e.type == SDL_TEXTINPUT || e.type == SDL_KEYDOWN || (e.type == SDL_MOUSEMOTION && pressed_)) {
            dirty_ = true;
        }
        have = SDL_PollEvent(&e) != 0;
    }
    if (RunLoop::runPending() > 0) dirty_ = true;
    if (dirty_ && !closed_) repaint();
    return !closed_;
}

void WindowHost::run() {
    // RunLoop::stop ends the host as it ends the plain loop.
    while (pump(1.0)) {
        if (RunLoop::consumeStopRequest()) return;
    }
}

}  // namespace platform
