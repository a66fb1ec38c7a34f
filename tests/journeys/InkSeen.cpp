#include "tests/journeys/InkSeen.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace journey {

namespace {

// The colours of the pixels around an ink and how often each shows, in a
// small table: a box around a text holds a few colours, a photograph more,
// whose rarest ones do not count.
class Colours {
public:
    void add(std::uint32_t rgb, int n = 1) {
        std::size_t i = (rgb * 2654435761u) >> 24;
        for (std::size_t probes = 0; probes < slots_.size(); ++probes, i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].n == 0) {
                if (used_ * 4 >= slots_.size() * 3) return;
                slots_[i] = {rgb, n};
                ++used_;
                return;
            }
            if (slots_[i].rgb == rgb) {
                slots_[i].n += n;
                return;
            }
        }
    }
    bool any() const { return used_ > 0; }
    std::uint32_t commonest() const {
        const Slot* best = nullptr;
        for (const auto& s : slots_)
            if (s.n > 0 && (!best || s.n > best->n)) best = &s;
        return best ? best->rgb : 0;
    }

private:
    struct Slot {
        std::uint32_t rgb = 0;
        int n = 0;
    };
    std::array<Slot, 256> slots_{};
    std::size_t used_ = 0;
};

// Whole sums, faded as drawn once the cell is judged: the same figures as
// summing faded values, at a fraction of the cost.
struct Sums {
    int core = 0;                         // core pixels of the cell
    int outside = 0;                      // of those, outside the picture
    int seenR = 0, seenG = 0, seenB = 0;  // the picture at the core pixels inside it
    int inkR = 0, inkG = 0, inkB = 0;     // the ink there, premultiplied
    int inkA = 0;
    int back = 0;  // pixels the ink leaves untouched
    int backR = 0, backG = 0, backB = 0;
};

InkSeen measure(const platform::DrawnText& text, const ScreenPicture& picture) {
    InkSeen out;
    const auto* ink = text.ink.get();
    if (!ink || ink->width <= 0 || ink->height <= 0) return out;
    const int w = ink->width, h = ink->height;
    const double fade = std::clamp(text.opacity, 0.0, 1.0);

    // The core: where the ink lays down most of its strongest coverage.
    int strongest = 0;
    for (const auto v : ink->pixels) strongest = std::max(strongest, int(v >> 24));
    if (strongest == 0) return out;
    const int coreFrom = std::max(1, strongest * 6 / 10);

    // Cells of two points: a stroke, a letter's counter or the room beside it.
    const int side = std::max(2, static_cast<int>(std::lround(2 * picture.scale)));
    const int cw = (w + side - 1) / side, ch = (h + side - 1) / side;
    std::vector<Sums> cells(static_cast<std::size_t>(cw) * ch);
    // The columns of the ink that lie inside the picture.
    const int xFrom = std::clamp(-text.inkX, 0, w), xTo = std::clamp(picture.width - text.inkX, 0, w);
    // What the text is drawn on where it shows: the commonest colour its
    // ink leaves untouched around it. A background is runs of one colour:
    // each run counted at once, in the same pass as the cells' sums.
    Colours around;
    for (int y = 0; y < h; ++y) {
        const int py = text.inkY + y;
        const bool rowInside = py >= 0 && py < picture.height;
        const std::uint32_t* inkRow = ink->pixels.data() + static_cast<std::size_t>(y) * w;
        const std::uint32_t* row =
            rowInside ? picture.pixels.data() + static_cast<std::size_t>(py) * picture.width : nullptr;
        Sums* cellRow = cells.data() + static_cast<std::size_t>(y / side) * cw;
        std::uint32_t runColour = 0;
        int run = 0;
        for (int cx = 0; cx < cw; ++cx) {
            Sums& c = cellRow[cx];
            const int to = std::min(w, (cx + 1) * side);
            for (int x = cx * side; x < to; ++x) {
                const std::uint32_t v = inkRow[x];
                const int a = int(v >> 24);
                const bool inside = rowInside && x >= xFrom && x < xTo;
                if (a >= coreFrom) {
                    ++c.core;
                    if (!inside) {
                        ++c.outside;
                        continue;
                    }
                    const std::uint32_t p = row[text.inkX + x];
                    c.seenR += (p >> 16) & 0xff, c.seenG += (p >> 8) & 0xff, c.seenB += p & 0xff;
                    c.inkR += (v >> 16) & 0xff, c.inkG += (v >> 8) & 0xff, c.inkB += v & 0xff;
                    c.inkA += a;
                } else if (a == 0 && inside) {
                    const std::uint32_t p = row[text.inkX + x] & 0xffffff;
                    ++c.back;
                    c.backR += (p >> 16) & 0xff, c.backG += (p >> 8) & 0xff, c.backB += p & 0xff;
                    if (run > 0 && p == runColour) {
                        ++run;
                    } else {
                        if (run > 0) around.add(runColour, run);
                        runColour = p;
                        run = 1;
                    }
                }
            }
        }
        if (run > 0) around.add(runColour, run);
    }
    // The same around the cells the picture shows.
    const auto countAround = [&](const std::vector<std::uint8_t>* shownCells) {
        Colours colours;
        for (int y = 0; y < h; ++y) {
            const int py = text.inkY + y;
            if (py < 0 || py >= picture.height) continue;
            const std::uint32_t* inkRow = ink->pixels.data() + static_cast<std::size_t>(y) * w;
            const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(py) * picture.width;
            // A background is runs of one colour: each run counted at once.
            std::uint32_t runColour = 0;
            int run = 0;
            for (int x = 0; x < w; ++x) {
                const int px = text.inkX + x;
                if (px < 0 || px >= picture.width || (inkRow[x] >> 24) != 0) continue;
                if (shownCells && !(*shownCells)[static_cast<std::size_t>(y / side) * cw + x / side]) continue;
                const std::uint32_t rgb = row[px] & 0xffffff;
                if (run > 0 && rgb == runColour) {
                    ++run;
                    continue;
                }
                if (run > 0) colours.add(runColour, run);
                runColour = rgb;
                run = 1;
            }
            if (run > 0) colours.add(runColour, run);
        }
        return colours;
    };
    out.backgroundKnown = around.any();
    out.background = around.commonest();
    const double fallbackR = (out.background >> 16) & 0xff, fallbackG = (out.background >> 8) & 0xff,
                 fallbackB = out.background & 0xff;
    std::vector<std::uint8_t> shownCells(cells.size(), 0);
    // Each cell's ink: 1 seen, 2 missing, 3 not told from what lies around it, 0 none.
    std::vector<std::uint8_t> state(cells.size(), 0);

    for (int cy = 0; cy < ch; ++cy)
        for (int cx = 0; cx < cw; ++cx) {
            const Sums& c = cells[static_cast<std::size_t>(cy) * cw + cx];
            if (c.core == 0) continue;
            out.core += c.core;
            const InkSeen::Cell box{text.inkX + cx * side, text.inkY + cy * side, text.inkX + std::min(w, (cx + 1) * side),
                           text.inkY + std::min(h, (cy + 1) * side), c.core};
            const int inside = c.core - c.outside;
            // What lies past the picture's edge is missing there, beyond the
            // edge, not in the part of the cell the picture holds.
            if (c.outside > 0) {
                InkSeen::Cell past = box;
                past.core = c.outside;
                if (past.y1 > picture.height)
                    past.y0 = std::max(past.y0, picture.height);
                else if (past.y0 < 0)
                    past.y1 = std::min(past.y1, 0);
                else if (past.x1 > picture.width)
                    past.x0 = std::max(past.x0, picture.width);
                else if (past.x0 < 0)
                    past.x1 = std::min(past.x1, 0);
                out.missing.push_back(past);
            }
            if (inside == 0) continue;
            // What lies around the cell's ink: the untouched pixels of it and its neighbours.
            int back = 0;
            double br = 0, bg = 0, bb = 0;
            for (int ny = std::max(0, cy - 1); ny <= std::min(ch - 1, cy + 1); ++ny)
                for (int nx = std::max(0, cx - 1); nx <= std::min(cw - 1, cx + 1); ++nx) {
                    const Sums& n = cells[static_cast<std::size_t>(ny) * cw + nx];
                    back += n.back, br += n.backR, bg += n.backG, bb += n.backB;
                }
            if (back >= 3) {
                br /= back, bg /= back, bb /= back;
            } else if (out.backgroundKnown) {
                br = fallbackR, bg = fallbackG, bb = fallbackB;
            } else {
                out.unknown += inside;
                state[static_cast<std::size_t>(cy) * cw + cx] = 3;
                continue;
            }
            // The ink as drawn over that, against the picture there.
            const double cover = c.inkA * fade / 255.0 / inside;
            const double er = c.inkR * fade / inside + (1 - cover) * br, eg = c.inkG * fade / inside + (1 - cover) * bg,
                         eb = c.inkB * fade / inside + (1 - cover) * bb;
            const double sr = double(c.seenR) / inside, sg = double(c.seenG) / inside, sb = double(c.seenB) / inside;
            const double dr = er - br, dg = eg - bg, db = eb - bb;
            const double made = dr * dr + dg * dg + db * db;
            if (made < 24.0 * 24.0) {
                out.unknown += inside;
                state[static_cast<std::size_t>(cy) * cw + cx] = 3;
                continue;
            }
            const double shown = ((sr - br) * dr + (sg - bg) * dg + (sb - bb) * db) / made;
            if (shown >= 0.4) {
                out.seen += inside;
                state[static_cast<std::size_t>(cy) * cw + cx] = 1;
            } else {
                state[static_cast<std::size_t>(cy) * cw + cx] = 2;
                out.missing.push_back({box.x0, box.y0, box.x1, box.y1, inside});
            }
        }
    // Around the cells seen, but not where the ink is missing or not told:
    // what covers the rest of the text is not what it is drawn on.
    for (int cy = 0; cy < ch; ++cy)
        for (int cx = 0; cx < cw; ++cx) {
            if (state[static_cast<std::size_t>(cy) * cw + cx] != 1) continue;
            for (int ny = std::max(0, cy - 1); ny <= std::min(ch - 1, cy + 1); ++ny)
                for (int nx = std::max(0, cx - 1); nx <= std::min(cw - 1, cx + 1); ++nx)
                    if (state[static_cast<std::size_t>(ny) * cw + nx] < 2)
                        shownCells[static_cast<std::size_t>(ny) * cw + nx] = 1;
        }
    if ((!out.missing.empty() || out.unknown > 0) && out.seen > 0) {
        const Colours shownAround = countAround(&shownCells);
        if (shownAround.any()) out.background = shownAround.commonest();
    }
    return out;
}

// What a text's ink shows depends on that ink, where it lies and the picture
// under its box alone: a text met again over the same pixels (most texts,
// from one state of a screen to the next) is judged once.
struct SeenKey {
    const platform::TextInk* ink;
    int x, y, width, height;
    double scale, fade;
    std::uint64_t under;
    bool operator==(const SeenKey&) const = default;
};

struct SeenKeyHash {
    std::size_t operator()(const SeenKey& k) const {
        std::uint64_t h = reinterpret_cast<std::uintptr_t>(k.ink) * 0x9e3779b97f4a7c15ull;
        for (const std::uint64_t part : {std::uint64_t(std::uint32_t(k.x)), std::uint64_t(std::uint32_t(k.y)),
                                         std::uint64_t(k.width) << 32 | std::uint32_t(k.height), k.under})
            h = (h ^ part) * 0x100000001b3ull + (h >> 29);
        return static_cast<std::size_t>(h);
    }
};

struct Seen {
    // The ink itself kept watch on: another ink at a freed one's address is another key.
    std::weak_ptr<const platform::TextInk> ink;
    InkSeen seen;
};

// Enough for every text of a crawl's few hundred screens; past it the memory starts afresh.
constexpr std::size_t kSeenKept = 50000;

std::mutex seenMutex;
std::unordered_map<SeenKey, Seen, SeenKeyHash>& seenKept() {
    static std::unordered_map<SeenKey, Seen, SeenKeyHash> kept;
    return kept;
}

// The pixels of the picture under the ink's box, as one figure.
std::uint64_t pixelsUnder(const platform::DrawnText& text, const ScreenPicture& picture) {
    const auto& ink = *text.ink;
    const int x0 = std::max(0, text.inkX), x1 = std::min(picture.width, text.inkX + ink.width);
    const int y0 = std::max(0, text.inkY), y1 = std::min(picture.height, text.inkY + ink.height);
    // Four lanes of two pixels a step, each step a bijection of its lane:
    // a row that differs in one place differs in its figure, at a fraction
    // of the time one chain of every pixel takes.
    constexpr std::uint64_t k = 0x100000001b3ull;
    const auto rotate = [](std::uint64_t v, int by) { return (v << by) | (v >> (64 - by)); };
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* p = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width + x0;
        const int n = x1 - x0;
        std::uint64_t a = 0x84222325cbf29ce4ull, b = 0x9e3779b97f4a7c15ull, c = 0xc2b2ae3d27d4eb4full,
                      d = 0x165667b19e3779f9ull;
        int i = 0;
        const auto pair = [&](int at) { return std::uint64_t(p[at]) | std::uint64_t(p[at + 1]) << 32; };
        for (; i + 8 <= n; i += 8) {
            a = (a ^ pair(i)) * k;
            b = (b ^ pair(i + 2)) * k;
            c = (c ^ pair(i + 4)) * k;
            d = (d ^ pair(i + 6)) * k;
        }
        for (; i < n; ++i) a = (a ^ p[i]) * k;
        const std::uint64_t r = a ^ rotate(b, 17) ^ rotate(c, 31) ^ rotate(d, 47);
        h = (h ^ r) * 0x9e3779b97f4a7c15ull + std::uint64_t(y);
    }
    return h;
}

}  // namespace

InkSeen InkSeen::of(const platform::DrawnText& text, const ScreenPicture& picture) {
    if (!text.ink || text.ink->width <= 0 || text.ink->height <= 0) return {};
    const SeenKey key{text.ink.get(), text.inkX,    text.inkY, picture.width, picture.height,
                      picture.scale,  text.opacity, pixelsUnder(text, picture)};
    {
        std::lock_guard lock(seenMutex);
        const auto known = seenKept().find(key);
        if (known != seenKept().end() && known->second.ink.lock().get() == text.ink.get()) return known->second.seen;
    }
    InkSeen out = measure(text, picture);
    std::lock_guard lock(seenMutex);
    auto& kept = seenKept();
    if (kept.size() >= kSeenKept) kept.clear();
    kept.insert_or_assign(key, Seen{text.ink, out});
    return out;
}

void InkSeen::forgetAll() {
    std::lock_guard lock(seenMutex);
    seenKept().clear();
}

}  // namespace journey
