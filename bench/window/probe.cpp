// Watches a real X window from outside: how often its picture changes and
// how much CPU its process takes while idle, and how long a click takes to
// change its picture. Used by bench/window-sleep; not a test.
//
//   probe idle NAME PID SECONDS      -> "repaints N cpu_percent P"
//   probe tap NAME X1 Y1 X2 Y2 COUNT -> "median_ms M p90_ms Q" (clicks alternate between the two points;
//                                       a click's picture is the first one that repaints its point)
//   probe expose NAME COUNT          -> "median_ms M p90_ms Q" (the whole window exposed, as when
//                                       uncovered: time to the program's full repaint of the same screen)
//   probe cycle NAME COUNT X1 Y1 X2 Y2 [X3 Y3 ...]
//                                    -> "point K median_ms M p90_ms Q" for each point (clicks go round the
//                                       points COUNT times; a click's picture as for tap)
//   probe open NAME X Y BX BY COUNT  -> "median_ms M p90_ms Q" (a click on X Y opens a screen over the
//                                       whole window: time to its first picture; then a click on BX BY
//                                       goes back, which must repaint its point, and the program is
//                                       left to rest)
//   probe size NAME                  -> "W H"
//   probe click NAME X Y [SECONDS]   -> a click, nothing measured (to reach a screen); with SECONDS, it
//                                       fails unless a picture that repaints its point comes within them
//   probe rest NAME                  -> returns once the program is at rest (see below)
//   probe type NAME TEXT [X Y SECONDS]
//                                    -> TEXT typed on the keyboard, nothing measured (to fill a form;
//                                       $'\e' is Escape); with a point, it fails unless a picture that
//                                       repaints it comes within SECONDS (a screen the text must bring)
//   probe shot NAME FILE             -> the window's picture now, as a binary PPM (to see where a tap lands)
// A timed click or exposure starts only once the program is at rest (its main thread asleep, its
// picture unchanged for a while), so work left over from the last step (a list arriving, a load
// parsed) is not timed, and on a loaded machine nothing starts before that work is done. A click
// holds its press about as long as a finger does: held on, it would be a long press. Each waits up
// to kPictureBound for its picture: a slow one is timed as slow, none at all still fails.
// With PROBE_SAMPLES set, each timing's samples go to the error stream in the order taken; with
// PROBE_SAMPLES=at each click's also as it is taken, "at T ms M" with T the steady clock's seconds at
// the release (the clock `perf record -k mono` stamps its samples with), to find a slow one in a profile.

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Far past any picture of an idle machine, long enough for one on a machine whose every core is busy.
constexpr double kPictureBound = 30.0;

Window findWindow(Display* dpy, Window w, const char* name) {
    char* title = nullptr;
    if (XFetchName(dpy, w, &title) && title) {
        const bool match = std::strcmp(title, name) == 0;
        XFree(title);
        if (match) return w;
    }
    Window root, parent, *children = nullptr;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(dpy, w, &root, &parent, &children, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) found = findWindow(dpy, children[i], name);
        if (children) XFree(children);
    }
    return found;
}

Window waitForWindow(Display* dpy, const char* name) {
    for (int i = 0; i < 600; ++i) {
        if (Window w = findWindow(dpy, DefaultRootWindow(dpy), name)) return w;
        usleep(50000);
    }
    std::fprintf(stderr, "no window named %s\n", name);
    std::exit(2);
}

double cpuSeconds(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name, which may hold spaces, start past its ')'.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::size_t i = close + 2;
    while (i < stat.size()) {
        const auto j = stat.find(' ', i);
        fields.push_back(stat.substr(i, j - i));
        if (j == std::string::npos) break;
        i = j + 1;
    }
    if (fields.size() < 13) return 0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (std::stod(fields[11]) + std::stod(fields[12])) / ticks;  // utime + stime
}

// The process that owns the window, as its toolkit names it.
long windowPid(Display* dpy, Window w) {
    const Atom pidAtom = XInternAtom(dpy, "_NET_WM_PID", True);
    if (pidAtom == None) return 0;
    Atom type;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(dpy, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) ==
            Success &&
        data && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return pid;
}

// The state of the process's main thread, as /proc gives it ('R' running, 'S' asleep, ...); none once
// the process is gone.
char mainThreadState(long pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    return close == std::string::npos || close + 2 >= stat.size() ? 0 : stat[close + 2];
}

// Whether the process's main thread is asleep (waiting for input or a timer), not running nor
// waiting for a core; a process gone leaves nothing to wait for.
bool mainThreadAsleep(long pid) {
    const char state = mainThreadState(pid);
    return !state || state == 'S' || state == 'D';
}

// A change of the picture as the server reported it, `ms` after the mark.
struct Seen {
    double ms;
    XRectangle area;
};

struct DamageWatch {
    Display* dpy;
    int eventBase = 0;
    // While marked, every change is kept, so a timed click that finds no
    // picture can say what did come.
    std::optional<Clock::time_point> mark;
    std::vector<Seen> seen;
    explicit DamageWatch(Display* d, Window w) : dpy(d) {
        int errorBase = 0;
        if (!XDamageQueryExtension(dpy, &eventBase, &errorBase)) {
            std::fprintf(stderr, "no DAMAGE extension\n");
            std::exit(2);
        }
        XDamageCreate(dpy, w, XDamageReportRawRectangles);
        XFlush(dpy);
    }
    // Waits up to `seconds` for the next change of the picture; with `at`,
    // for the next change that covers that point (and both points of
    // `across`, x0 y0 x1 y1, when given), so a live list's own repaints
    // elsewhere are not taken for a tap's picture.
    bool next(double seconds, const int* at = nullptr, const int* across = nullptr) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            while (XPending(dpy)) {
                XEvent e;
                XNextEvent(dpy, &e);
                if (e.type != eventBase + XDamageNotify) continue;
                const XRectangle& r = reinterpret_cast<const XDamageNotifyEvent&>(e).area;
                if (mark)
                    seen.push_back({std::chrono::duration<double, std::milli>(Clock::now() - *mark).count(), r});
                if (!at) return true;
                const auto covers = [&r](const int* p) {
                    return p[0] >= r.x && p[0] < r.x + r.width && p[1] >= r.y && p[1] < r.y + r.height;
                };
                if (covers(at) && (!across || (covers(across) && covers(across + 2)))) return true;
            }
            const double left = std::chrono::duration<double>(until - Clock::now()).count();
            if (left <= 0) return false;
            pollfd p{ConnectionNumber(dpy), POLLIN, 0};
            poll(&p, 1, static_cast<int>(left * 1000) + 1);
        }
    }
    // Lets the picture settle: returns once nothing changed for `quiet`
    // seconds, or after ten seconds of a picture that keeps changing (a
    // spinner left running must not stop the run).
    void settle(double quiet) {
        const auto until = Clock::now() + std::chrono::seconds(10);
        while (next(quiet) && Clock::now() < until) {
        }
    }
};

// Waits until the program's main thread has slept through a tenth of a
// second on end (looked at every 2 ms: a backlog keeps it running, a live
// screen wakes it only briefly), for ten seconds at most, then for the
// picture to stay unchanged for `quiet`.
void rest(long pid, DamageWatch& damage, double quiet) {
    if (pid) {
        const auto until = Clock::now() + std::chrono::seconds(10);
        auto asleepSince = Clock::now();
        while (Clock::now() < until) {
            if (!mainThreadAsleep(pid))
                asleepSince = Clock::now();
            else if (std::chrono::duration<double>(Clock::now() - asleepSince).count() >= 0.1)
                break;
            usleep(2000);
        }
    }
    damage.settle(quiet);
}

void report(std::vector<double> ms) {
    // PROBE_SAMPLES=1 lists each sample, in the order taken, on the error stream.
    if (std::getenv("PROBE_SAMPLES")) {
        for (const double m : ms) std::fprintf(stderr, "%.3f ", m);
        std::fprintf(stderr, "\n");
    }
    std::sort(ms.begin(), ms.end());
    std::printf("median_ms %.3f p90_ms %.3f\n", ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
}

// A fake input is waited for until the server has taken it: a server that
// finds the connection closed before it read what was sent drops it unread,
// and a busy one on the same core often had not read the release of a click
// when the probe that made it ended (the press then stayed held, and the next
// click became a drag from it).
void click(Display* dpy, Window w, int x, int y, bool press) {
    Window child;
    int rx = 0, ry = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(dpy, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(dpy, 1, press ? True : False, CurrentTime);
    XSync(dpy, False);
}

// Each character as a key press and release, with shift where the keyboard
// needs it; Latin-1 characters are their own key symbols, a new line is
// Return and an escape character Escape.
void typeText(Display* dpy, const std::string& text) {
    const KeyCode shift = XKeysymToKeycode(dpy, XK_Shift_L);
    for (const char c : text) {
        const KeySym sym = c == '\n'     ? XK_Return
                           : c == '\x1b' ? XK_Escape
                                         : static_cast<KeySym>(static_cast<unsigned char>(c));
        const KeyCode code = XKeysymToKeycode(dpy, sym);
        if (!code) {
            std::fprintf(stderr, "no key for '%c'\n", c);
            std::exit(2);
        }
        const bool shifted = XkbKeycodeToKeysym(dpy, code, 0, 0) != sym;
        if (shifted) XTestFakeKeyEvent(dpy, shift, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy, code, False, CurrentTime);
        if (shifted) XTestFakeKeyEvent(dpy, shift, False, CurrentTime);
        XSync(dpy, False);  // taken by the server, as a click's are
        usleep(20000);
    }
}

// Holds a press as a person's finger does, a tenth of a second or so and
// well short of a long press (half a second), while the program takes it and
// draws what the press shows (a highlight), so that picture is not taken for
// the release's.
void holdPress(long pid, DamageWatch& damage) {
    const auto until = Clock::now() + std::chrono::milliseconds(250);
    const auto left = [&until] { return std::chrono::duration<double>(until - Clock::now()).count(); };
    usleep(50000);
    if (pid) {
        auto asleepSince = Clock::now();
        while (left() > 0 && std::chrono::duration<double>(Clock::now() - asleepSince).count() < 0.02) {
            if (!mainThreadAsleep(pid)) asleepSince = Clock::now();
            usleep(1000);
        }
    }
    while (left() > 0 && damage.next(std::min(0.05, left()))) {
    }
}

// Nanoseconds the process's main thread has run, as the scheduler counts them.
double mainThreadRunMs(long pid) {
    if (!pid) return 0;
    std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    in >> ns;
    return ns / 1e6;
}

// A click on `p` of a program at rest, timed from its release to the first
// picture that repaints that point; none when none comes within
// kPictureBound, and then what did come is told: each change of the picture
// from the press on, and how long the main thread ran after the release.
std::optional<double> timedClick(Display* dpy, Window w, long pid, DamageWatch& damage, const int* p,
                                 const int* across = nullptr) {
    rest(pid, damage, 0.3);
    damage.seen.clear();
    damage.mark = Clock::now();
    click(dpy, w, p[0], p[1], true);
    holdPress(pid, damage);
    const auto t0 = Clock::now();
    const double ran0 = mainThreadRunMs(pid);
    const double released = std::chrono::duration<double, std::milli>(t0 - *damage.mark).count();
    click(dpy, w, p[0], p[1], false);
    const bool came = damage.next(kPictureBound, p, across);
    damage.mark.reset();
    if (!came) {
        const char state = mainThreadState(pid);
        std::fprintf(stderr, "no picture over %d %d%s within %.0f s of the release (%.1f ms after the press); "
                     "the program %s, its main thread ran %.1f ms meanwhile; the pictures since the press "
                     "(released at %.6f s):\n",
                     p[0], p[1], across ? " covering the whole window" : "", kPictureBound, released,
                     !state ? "is gone" : state == 'Z' ? "has ended" : "runs", mainThreadRunMs(pid) - ran0,
                     std::chrono::duration<double>(t0.time_since_epoch()).count());
        for (const Seen& s : damage.seen)
            std::fprintf(stderr, "  %+9.1f ms  %4d %4d %4dx%-4d\n", s.ms - released, s.area.x, s.area.y,
                         s.area.width, s.area.height);
        if (damage.seen.empty()) std::fprintf(stderr, "  none\n");
        return std::nullopt;
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (const char* samples = std::getenv("PROBE_SAMPLES"); samples && std::strcmp(samples, "at") == 0)
        std::fprintf(stderr, "at %.6f ms %.3f point %d %d\n",
                     std::chrono::duration<double>(t0.time_since_epoch()).count(), ms, p[0], p[1]);
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: probe idle|tap|size|click NAME ...\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const std::string mode = argv[1];
    const Window w = waitForWindow(dpy, argv[2]);
    if (mode == "size") {
        XWindowAttributes a;
        XGetWindowAttributes(dpy, w, &a);
        std::printf("%d %d\n", a.width, a.height);
        return 0;
    }
    if (mode == "shot" && argc >= 4) {
        XWindowAttributes a;
        XGetWindowAttributes(dpy, w, &a);
        XImage* img = XGetImage(dpy, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
        if (!img) return 1;
        FILE* f = std::fopen(argv[3], "wb");
        std::fprintf(f, "P6\n%d %d\n255\n", a.width, a.height);
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x) {
                const unsigned long px = XGetPixel(img, x, y);
                const unsigned char rgb[3] = {static_cast<unsigned char>(px >> 16), static_cast<unsigned char>(px >> 8),
                                              static_cast<unsigned char>(px)};
                std::fwrite(rgb, 1, 3, f);
            }
        std::fclose(f);
        XDestroyImage(img);
        return 0;
    }
    if (mode == "type" && argc == 4) {
        typeText(dpy, argv[3]);
        return 0;
    }
    DamageWatch damage(dpy, w);
    const long program = windowPid(dpy, w);
    if (mode == "click" && argc >= 5) {
        const int at[2] = {std::atoi(argv[3]), std::atoi(argv[4])};
        click(dpy, w, at[0], at[1], true);
        usleep(50000);
        click(dpy, w, at[0], at[1], false);
        if (argc >= 6 && !damage.next(std::atof(argv[5]), at)) {
            std::fprintf(stderr, "no picture after the click at %d %d within %s s\n", at[0], at[1], argv[5]);
            return 1;
        }
        return 0;
    }
    if (mode == "type" && argc >= 7) {
        // Watched from before the first key, so a picture that comes at once is not missed.
        typeText(dpy, argv[3]);
        const int at[2] = {std::atoi(argv[4]), std::atoi(argv[5])};
        if (!damage.next(std::atof(argv[6]), at)) {
            std::fprintf(stderr, "no picture at %d %d within %s s of typing\n", at[0], at[1], argv[6]);
            return 1;
        }
        return 0;
    }
    if (mode == "rest") {
        rest(program, damage, 0.5);
        return 0;
    }
    if (mode == "idle" && argc >= 5) {
        const long pid = std::atol(argv[3]);
        const double seconds = std::atof(argv[4]);
        damage.settle(1.0);
        const double cpu0 = cpuSeconds(pid);
        const auto t0 = Clock::now();
        int repaints = 0;
        for (;;) {
            const double left = seconds - std::chrono::duration<double>(Clock::now() - t0).count();
            if (left <= 0) break;
            if (damage.next(left)) ++repaints;
        }
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        std::printf("repaints %d cpu_percent %.3f\n", repaints, 100.0 * (cpuSeconds(pid) - cpu0) / wall);
        return 0;
    }
    if (mode == "tap" && argc >= 8) {
        const int pts[2][2] = {{std::atoi(argv[3]), std::atoi(argv[4])}, {std::atoi(argv[5]), std::atoi(argv[6])}};
        const int count = std::atoi(argv[7]);
        std::vector<double> ms;
        damage.settle(0.5);
        for (int i = 0; i < count; ++i) {
            const auto took = timedClick(dpy, w, program, damage, pts[i % 2]);
            if (!took) {
                std::fprintf(stderr, "no new picture after tap %d\n", i);
                return 1;
            }
            ms.push_back(*took);
            damage.settle(0.3);
        }
        report(ms);
        return 0;
    }
    if (mode == "cycle" && argc >= 8 && argc % 2 == 0) {
        const int count = std::atoi(argv[3]);
        std::vector<std::array<int, 2>> points;
        for (int i = 4; i + 1 < argc; i += 2) points.push_back({std::atoi(argv[i]), std::atoi(argv[i + 1])});
        std::vector<std::vector<double>> ms(points.size());
        damage.settle(0.5);
        for (int round = 0; round < count; ++round) {
            for (std::size_t k = 0; k < points.size(); ++k) {
                const auto took = timedClick(dpy, w, program, damage, points[k].data());
                if (!took) {
                    std::fprintf(stderr, "no new picture after click %d on point %zu\n", round, k + 1);
                    return 1;
                }
                ms[k].push_back(*took);
                damage.settle(0.5);
            }
        }
        for (std::size_t k = 0; k < points.size(); ++k) {
            std::printf("point %zu ", k + 1);
            report(ms[k]);
        }
        return 0;
    }
    if (mode == "open" && argc >= 8) {
        const int at[2] = {std::atoi(argv[3]), std::atoi(argv[4])};
        const int back[2] = {std::atoi(argv[5]), std::atoi(argv[6])};
        const int count = std::atoi(argv[7]);
        XWindowAttributes a;
        XGetWindowAttributes(dpy, w, &a);
        const int corners[4] = {1, 1, a.width - 2, a.height - 2};
        std::vector<double> ms;
        damage.settle(0.5);
        for (int i = 0; i < count; ++i) {
            // A screen over the whole window repaints all of it: a live
            // list's repaint over the tapped point is not its picture.
            const auto took = timedClick(dpy, w, program, damage, at, corners);
            if (!took) {
                std::fprintf(stderr, "no new picture after opening %d\n", i);
                return 1;
            }
            ms.push_back(*took);
            // Back once the screen has come to rest (a tap in the middle of
            // its push may be taken for nothing), and the screen under it
            // must come back.
            rest(program, damage, 1.0);
            if (!timedClick(dpy, w, program, damage, back)) {
                std::fprintf(stderr, "no picture after going back %d\n", i);
                return 1;
            }
            rest(program, damage, 1.0);
        }
        report(ms);
        return 0;
    }
    if (mode == "expose" && argc >= 4) {
        const int count = std::atoi(argv[3]);
        // Without a background the server draws nothing itself on an
        // exposure, so the first change is the program's own repaint.
        XSetWindowBackgroundPixmap(dpy, w, None);
        std::vector<double> ms;
        for (int i = 0; i < count; ++i) {
            rest(program, damage, 0.3);
            const auto t0 = Clock::now();
            XClearArea(dpy, w, 0, 0, 0, 0, True);
            XFlush(dpy);
            if (!damage.next(kPictureBound)) {
                std::fprintf(stderr, "no repaint after exposure %d\n", i);
                return 1;
            }
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            damage.settle(0.3);
        }
        report(ms);
        return 0;
    }
    std::fprintf(stderr, "bad arguments\n");
    return 2;
}
