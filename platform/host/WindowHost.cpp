#include "platform/host/WindowHost.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/core/AfterPicture.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/ProgramName.hpp"
#include "platform/net/Networking.hpp"
#include "platform/ui/UIWindow.hpp"

namespace platform {
namespace {

// Set while the host sleeps in SDL's event wait; work posted then (from any
// thread) pushes one wake event, the only thing that ends the wait early
// besides input.
std::atomic<bool> gHostSleeping{false};
std::atomic<Uint32> gWakeEventType{0};

void wakeSleepingHost() {
    if (!gHostSleeping.exchange(false, std::memory_order_acq_rel)) return;
    SDL_Event e{};
    e.type = gWakeEventType.load(std::memory_order_relaxed);
    SDL_PushEvent(&e);
}

unsigned modifiersOf(Uint16 mod) {
    unsigned flags = 0;
    if (mod & KMOD_SHIFT) flags |= UIKeyModifierShift;
    if (mod & KMOD_CTRL) flags |= UIKeyModifierControl;
    if (mod & KMOD_ALT) flags |= UIKeyModifierAlternate;
    if (mod & KMOD_GUI) flags |= UIKeyModifierCommand;
    if (mod & KMOD_CAPS) flags |= UIKeyModifierAlphaShift;
    return flags;
}

// The byte offset of the `chars`-th character of UTF-8 text.
std::size_t utf8OffsetOfCharacter(const char* text, int chars) {
    std::size_t i = 0;
    for (int n = 0; text[i] && n < chars; ++n) {
        ++i;
        while ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool drawsDirectly(const SDL_Surface* s) {
    return s && (s->format->format == SDL_PIXELFORMAT_RGB888 || s->format->format == SDL_PIXELFORMAT_ARGB8888) &&
           !SDL_MUSTLOCK(s);
}

}  // namespace

struct WindowHost::Impl {
    SDL_Window* window = nullptr;
    std::vector<std::uint8_t> pixels;  // only when the window's surface cannot be drawn into directly
    ~Impl() {
        RunLoop::setWakeHandler(nullptr);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

std::unique_ptr<WindowHost> WindowHost::open(const WindowHostOptions& options, HostDelegate& delegate,
                                             std::string* error) {
    // The window shows a picture we draw ourselves: a plain surface, no GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The program takes its own termination signals (platform/host/StopSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
    if (gWakeEventType.load() == 0) gWakeEventType = SDL_RegisterEvents(1);
    RunLoop::setWakeHandler(&wakeSleepingHost);
    SDL_StartTextInput();
    return std::unique_ptr<WindowHost>(new WindowHost(std::move(impl), delegate, options));
}

WindowHost::WindowHost(std::unique_ptr<Impl> impl, HostDelegate& delegate, const WindowHostOptions& options)
    : impl_(std::move(impl)), delegate_(delegate), options_(options) {
    SDL_GetWindowSize(impl_->window, &pixelWidth_, &pixelHeight_);
}

WindowHost::~WindowHost() = default;

bool WindowHost::isSleeping() {
    return gHostSleeping.load(std::memory_order_acquire);
}

void WindowHost::followScreenSize() {
    const CGSize size = delegate_.screenSize();
    if (size.width <= 0 || size.height <= 0 || size == options_.pointSize) return;
    options_.pointSize = size;
    SDL_SetWindowSize(impl_->window, static_cast<int>(std::lround(size.width * options_.scale)),
                      static_cast<int>(std::lround(size.height * options_.scale)));
    SDL_GetWindowSize(impl_->window, &pixelWidth_, &pixelHeight_);
    dirty_ = true;
}

void WindowHost::repaint(const HostDamage& damage) {
    SDL_Surface* target = SDL_GetWindowSurface(impl_->window);
    if (!target) return;
    const int w = std::min(pixelWidth_, target->w), h = std::min(pixelHeight_, target->h);
    const double s = options_.scale;
    // The damage in whole pixels, and back in points so the edges stay sharp.
    SDL_Rect px{0, 0, w, h};
    const bool full = dirty_ || damage.full;
    if (!full) {
        const int x0 = std::max(0, static_cast<int>(std::floor(damage.rect.origin.x * s)));
        const int y0 = std::max(0, static_cast<int>(std::floor(damage.rect.origin.y * s)));
        const int x1 = std::min(w, static_cast<int>(std::ceil(damage.rect.maxX() * s)));
        const int y1 = std::min(h, static_cast<int>(std::ceil(damage.rect.maxY() * s)));
        if (x1 <= x0 || y1 <= y0) return;
        px = {x0, y0, x1 - x0, y1 - y0};
    }
    dirty_ = false;
    const CGRect points{px.x / s, px.y / s, px.w / s, px.h / s};
    std::uint8_t* pixels;
    int stride;
    if (drawsDirectly(target)) {
        pixels = static_cast<std::uint8_t*>(target->pixels);
        stride = target->pitch;
    } else {
        impl_->pixels.resize(static_cast<std::size_t>(w) * h * 4);
        pixels = impl_->pixels.data();
        stride = w * 4;
    }
    if (full) {
        delegate_.paint(pixels, w, h, stride, s);
    } else {
        delegate_.paintRect(pixels, w, h, stride, s, points);
    }
    if (!drawsDirectly(target)) {
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, stride, SDL_PIXELFORMAT_ARGB8888);
        if (!source) return;
        SDL_Rect area = px;
        SDL_BlitSurface(source, &px, target, &area);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurfaceRects(impl_->window, &px, 1);
    ++repaints_;
}

bool WindowHost::handle(const void* event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(event);
    const double s = options_.scale;
    auto at = [s](int x, int y) { return CGPoint{x / s, y / s}; };
    switch (e.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                dirty_ = true;
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
            // A minimised window stands for the phone's background.
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) UIApplication::shared().enterBackground();
            if (e.window.event == SDL_WINDOWEVENT_RESTORED) UIApplication::shared().enterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) {
                pressed_ = true;
                delegate_.touch({HostTouch::Phase::Began, at(e.button.x, e.button.y)});
                return true;
            }
            break;
        case SDL_MOUSEMOTION:
            if (!pressed_) break;
            delegate_.touch({HostTouch::Phase::Moved, at(e.motion.x, e.motion.y)});
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && pressed_) {
                pressed_ = false;
                delegate_.touch({HostTouch::Phase::Ended, at(e.button.x, e.button.y)});
                return true;
            }
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            // One wheel notch scrolls about three lines of a list.
            delegate_.scroll(at(mx, my), -e.wheel.x * 40.0, -e.wheel.y * 40.0);
            return true;
        }
        case SDL_TEXTINPUT:
            delegate_.key({HostKey::Kind::Text, e.text.text});
            return true;
        case SDL_TEXTEDITING: {
            HostKey k{HostKey::Kind::Composition, e.edit.text};
            k.cursor = utf8OffsetOfCharacter(e.edit.text, e.edit.start);
            delegate_.key(k);
            return true;
        }
        case SDL_KEYDOWN: {
            // Every key goes on; the text a key types follows as its own event.
            HostKey k{HostKey::Kind::Press};
            k.key.keyCode = static_cast<UIKeyboardHIDUsage>(e.key.keysym.scancode);
            k.key.modifierFlags = modifiersOf(e.key.keysym.mod);
            const SDL_Keycode sym = e.key.keysym.sym;
            if (sym >= 0x20 && sym < 0x7F) k.key.charactersIgnoringModifiers = std::string(1, static_cast<char>(sym));
            delegate_.key(k);
            return true;
        }
        default:
            break;
    }
    return false;
}

bool WindowHost::pump(double maxWait) {
    if (closed_) return false;
    RunLoop::runPending();
    double wait = std::max(0.0, maxWait);
    gHostSleeping.store(true, std::memory_order_release);
    // Read after announcing the sleep: work posted before that is seen here,
    // work posted after it wakes the wait.
    if (auto due = RunLoop::nextDueIn()) wait = std::min(wait, *due);
    if (auto rested = freed_.dueIn(steadySeconds())) wait = std::min(wait, *rested);
    SDL_Event e;
    // Rounded up, so due work is due when the wait ends.
    bool have = SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000))) != 0;
    gHostSleeping.store(false, std::memory_order_release);
    // What the input and the work due now ask of the network goes once their
    // picture is out.
    const AfterPicture::Hold sendsAfterPicture(AfterPicture::Lane::sends);
    // What an input hands on for after its picture, and live frames and
    // replies that come meanwhile, wait for the picture that input brings.
    // Held before the input is handled: a screen the input opens asks its
    // loads to wait while it is being made.
    std::optional<AfterPicture::Hold> framesAfterPicture, repliesAfterPicture;
    while (have) {
        if (e.type != gWakeEventType.load(std::memory_order_relaxed)) {
            const bool first = !framesAfterPicture;
            if (first) {
                framesAfterPicture.emplace(AfterPicture::Lane::frames);
                repliesAfterPicture.emplace(AfterPicture::Lane::replies);
            }
            if (handle(&e)) {
                freed_.input(steadySeconds());
            } else if (first) {
                // No input: nothing waits.
                repliesAfterPicture.reset();
                framesAfterPicture.reset();
            }
        }
        have = SDL_PollEvent(&e) != 0;
    }
    RunLoop::runPending();
    if (closed_) return false;
    followScreenSize();
    const HostDamage damage = delegate_.takeDamage();
    if (dirty_ || damage.full || !damage.rect.isEmpty()) repaint(damage);
    if (framesAfterPicture) {
        // The picture is out: what waited for it goes now (the replies in
        // the order they came), and its own picture follows before the host
        // sleeps again.
        repliesAfterPicture.reset();
        framesAfterPicture.reset();
        RunLoop::runPending();
        if (closed_) return false;
        const HostDamage after = delegate_.takeDamage();
        if (dirty_ || after.full || !after.rect.isEmpty()) repaint(after);
    }
    // No input for the rest's length: what the screens left goes back, once
    // the turn's picture is out.
    if (freed_.takeDue(steadySeconds())) FreedMemoryReturn::returnFreePages();
    return true;
}

void WindowHost::run() {
    // RunLoop::stop ends the host as it ends the plain loop.
    while (pump(3600.0)) {
        if (RunLoop::consumeStopRequest()) return;
    }
}

}  // namespace platform
