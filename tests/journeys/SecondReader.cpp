#include "tests/journeys/SecondReader.hpp"

#include <dlfcn.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numeric>
#include <regex>
#include <string_view>

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include "platform/ui/LayoutEngine.hpp"
#include "tests/journeys/LanguageCheck.hpp"
#include "tests/journeys/ScreenViews.hpp"

namespace journey {

using platform::CGRect;

namespace {

// The words of a picture are checked against this list of the language's own words.
constexpr const char* kDictionary = "/usr/share/dict/american-english";
// Below this the engine is guessing: a glyph of another script read as letters.
constexpr float kSure = 60;
// Grey steps between neighbouring pixels that count as the edge of ink.
constexpr int kEdge = 48;

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

std::uint8_t greyOf(std::uint32_t argb) {
    return static_cast<std::uint8_t>((((argb >> 16) & 0xff) * 299 + ((argb >> 8) & 0xff) * 587 + (argb & 0xff) * 114) /
                                     1000);
}

struct Span {
    int x0, y0, x1, y1;
};

Span spanOf(const ScreenPicture& picture, const CGRect& r) {
    return {std::max(0, int(std::floor(r.origin.x * picture.scale))),
            std::max(0, int(std::floor(r.origin.y * picture.scale))),
            std::min(picture.width, int(std::ceil(r.maxX() * picture.scale))),
            std::min(picture.height, int(std::ceil(r.maxY() * picture.scale)))};
}

CGRect pointsOf(const ScreenPicture& picture, int x0, int y0, int x1, int y1) {
    const double s = picture.scale;
    return {{x0 / s, y0 / s}, {(x1 - x0) / s, (y1 - y0) / s}};
}

// A union of runs, by their index.
struct Joined {
    std::vector<int> parent;
    int find(int x) {
        while (parent[x] != x) x = parent[x] = parent[parent[x]];
        return x;
    }
    void join(int a, int b) {
        a = find(a);
        b = find(b);
        if (a != b) parent[b] = a;
    }
};

// A line of ink as a grey picture of its own, dark on light whatever its
// colours (white on a green button, grey on a night screen), stretched so
// its background is white and its darkest ink black.
struct LinePicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> grey;
    std::uint64_t hash = 0;
};

LinePicture linePicture(const ScreenPicture& picture, const InkLine& line) {
    const int pad = std::max(2, int(std::lround(2 * picture.scale)));
    const int x0 = std::max(0, line.x0 - pad), y0 = std::max(0, line.y0 - pad);
    const int x1 = std::min(picture.width, line.x1 + pad), y1 = std::min(picture.height, line.y1 + pad);
    LinePicture out;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.grey.resize(static_cast<std::size_t>(out.width) * out.height);
    std::array<int, 256> counts{};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto g = greyOf(picture.at(x, y));
            out.grey[static_cast<std::size_t>(y - y0) * out.width + (x - x0)] = g;
            ++counts[g];
        }
    // The background is the commonest grey; the ink lies to one side of it.
    const int background = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
    long darker = 0, lighter = 0;
    for (int g = 0; g < 256; ++g) {
        if (g < background - 40) darker += counts[g];
        if (g > background + 40) lighter += counts[g];
    }
    const bool invert = lighter > darker;
    int ink = invert ? 255 - background : background;
    for (int g = 0; g < 256; ++g) {
        const int v = invert ? 255 - g : g;
        if (counts[g] > 0) ink = std::min(ink, v);
    }
    const int bg = invert ? 255 - background : background;
    const double range = std::max(1, bg - ink);
    for (auto& g : out.grey) {
        const int v = invert ? 255 - g : g;
        g = static_cast<std::uint8_t>(std::clamp(int(std::lround((v - ink) * 255.0 / range)), 0, 255));
    }
    std::uint64_t hash = 1469598103934665603ull ^ (std::uint64_t(out.width) << 32 | unsigned(out.height));
    for (const auto g : out.grey) hash = (hash ^ g) * 1099511628211ull;
    out.hash = hash;
    return out;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A word without what stands around it: quotes, brackets, a sentence's stops.
std::string_view core(std::string_view word) {
    const auto inner = [](char c) { return isLetter(c) || isDigit(c) || c == '_'; };
    std::size_t b = 0, e = word.size();
    while (b < e && !inner(word[b])) ++b;
    while (e > b && !inner(word[e - 1])) --e;
    return word.substr(b, e - b);
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (auto& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// A mail or web address, read as one word, is written the same in every language.
bool isAddress(std::string_view word) {
    if (word.find('@') != std::string_view::npos || word.find("://") != std::string_view::npos ||
        word.starts_with("www."))
        return true;
    // A host: letters on both sides of a dot ("trovane.example").
    for (std::size_t i = 1; i + 1 < word.size(); ++i)
        if (word[i] == '.' && isLetter(word[i - 1]) && isLetter(word[i + 1])) return true;
    return false;
}

// Shaped like a lookup key, as the audit reads one inside a sentence: words
// of letters and figures joined by "_", in any case, with a letter on both
// sides of one "_" (a chain's name, "ERC20_USDT", is none).
bool looksLikeKey(std::string_view word) {
    static const std::regex key("^[A-Za-z0-9]+(_[A-Za-z0-9]+)+$");
    if (!std::regex_match(word.begin(), word.end(), key)) return false;
    for (std::size_t u = word.find('_'); u != std::string_view::npos; u = word.find('_', u + 1))
        if (u > 0 && u + 1 < word.size() && isLetter(word[u - 1]) && isLetter(word[u + 1])) return true;
    return false;
}

bool allLetters(std::string_view word) {
    return !word.empty() && std::all_of(word.begin(), word.end(), isLetter);
}

bool allCapitals(std::string_view word) {
    return std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The languages of another script than Latin, where every English word is foreign.
bool otherScript(const std::string& folder) {
    return folder.starts_with("zh") || folder == "ja" || folder.starts_with("ko") || folder.starts_with("th");
}

// The characters of a text a reading is matched by: letters and figures of
// Latin (in lower case) and Chinese characters, nothing else.
std::vector<char32_t> matchable(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = c;
        int length = 1;
        if (c >= 0xf0 && i + 3 < text.size()) {
            cp = ((c & 0x07u) << 18) | ((text[i + 1] & 0x3fu) << 12) | ((text[i + 2] & 0x3fu) << 6) |
                 (text[i + 3] & 0x3fu);
            length = 4;
        } else if (c >= 0xe0 && i + 2 < text.size()) {
            cp = ((c & 0x0fu) << 12) | ((text[i + 1] & 0x3fu) << 6) | (text[i + 2] & 0x3fu);
            length = 3;
        } else if (c >= 0xc0 && i + 1 < text.size()) {
            cp = ((c & 0x1fu) << 6) | (text[i + 1] & 0x3fu);
            length = 2;
        }
        i += length;
        if (cp < 0x80) {
            if (isLetter(char(cp)) || isDigit(char(cp))) out.push_back(char32_t(lower(std::string(1, char(cp)))[0]));
        } else if ((cp >= 0x3400 && cp <= 0x9fff) || (cp >= 0xf900 && cp <= 0xfaff)) {
            out.push_back(cp);
        }
    }
    return out;
}

std::uint64_t pairOf(char32_t a, char32_t b) {
    return (std::uint64_t(a) << 32) | b;
}

// The colours of a box: its commonest and whether every pixel is within a few steps of it.
struct BoxColours {
    std::uint32_t commonest = 0;
    bool plain = false;
    int pixels = 0;
};

BoxColours coloursOf(const ScreenPicture& picture, const CGRect& box) {
    const Span s = spanOf(picture, box);
    BoxColours out;
    std::unordered_map<std::uint32_t, int> counts;
    for (int y = s.y0; y < s.y1; y += 2)
        for (int x = s.x0; x < s.x1; x += 2) {
            ++counts[picture.at(x, y) & 0xffffff];
            ++out.pixels;
        }
    if (counts.empty()) return out;
    out.commonest = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                        return a.second < b.second;
                    })->first;
    const auto near = [&](std::uint32_t c) {
        const auto d = [&](int shift) {
            return std::abs(int((c >> shift) & 0xff) - int((out.commonest >> shift) & 0xff));
        };
        return d(16) + d(8) + d(0) <= 6;
    };
    out.plain = std::all_of(counts.begin(), counts.end(), [&](const auto& entry) { return near(entry.first); });
    return out;
}

double luminance(std::uint32_t rgb) {
    const auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel((rgb >> 16) & 0xff) + 0.7152 * channel((rgb >> 8) & 0xff) + 0.0722 * channel(rgb & 0xff);
}

}  // namespace

std::string ReadLine::text() const {
    std::string out;
    for (const auto& word : words) {
        if (!out.empty()) out += ' ';
        out += word.text;
    }
    return out;
}

struct SecondReader::Engine {
    tesseract::TessBaseAPI api;
    bool ready = false;
};

SecondReader& SecondReader::shared() {
    static SecondReader reader;
    return reader;
}

SecondReader::SecondReader() = default;

SecondReader::~SecondReader() {
    // JOURNEY_READER_COSTS=<file> gathers what each test process spent reading, a line each.
    const char* file = std::getenv("JOURNEY_READER_COSTS");
    if (!file || cost_.looks == 0) return;
    if (std::FILE* out = std::fopen(file, "a")) {
        std::fprintf(out, "%ld looks, %ld distinct pictures whole, %ld of %ld lines read, %.3f s\n", cost_.looks,
                     cost_.distinctPictures, cost_.linesRead, cost_.lines, cost_.seconds);
        std::fclose(out);
    }
}

std::optional<ReaderReach> SecondReader::reachAsked() {
    const char* asked = std::getenv("JOURNEY_READER");
    if (!asked) return std::nullopt;
    const std::string_view reach(asked);
    if (reach == "every") return ReaderReach::every;
    if (reach == "screens") return ReaderReach::screens;
    if (reach == "pages") return ReaderReach::pages;
    if (reach == "off") return ReaderReach::off;
    return std::nullopt;
}

SecondReader::Engine& SecondReader::engine(ReaderModel model) {
    auto& slot = model == ReaderModel::english ? english_ : chinese_;
    if (slot) return *slot;
    // The engine's network runs its steps on a team of threads by default:
    // beside the other tests on a few cores they only wait on each other,
    // at many times the processor. One thread reads at a thirtieth of the cost.
    static const bool single = [] {
        using SetLevels = void (*)(int);
        if (auto set = reinterpret_cast<SetLevels>(dlsym(RTLD_DEFAULT, "omp_set_max_active_levels"))) set(0);
        return true;
    }();
    (void)single;
    slot = std::make_unique<Engine>();
    const char* language = model == ReaderModel::english ? "eng" : "chi_sim";
    slot->ready = slot->api.Init(nullptr, language, tesseract::OEM_LSTM_ONLY) == 0;
    if (slot->ready) {
        // Each line is given alone, dark on light: no layout to find, no inverted retry.
        slot->api.SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        slot->api.SetVariable("tessedit_do_invert", "0");
        slot->api.SetVariable("debug_file", "/dev/null");
    }
    return *slot;
}

std::vector<InkLine> SecondReader::inkLines(const ScreenPicture& picture, const CGRect& region) {
    const Span s = spanOf(picture, region);
    const int w = s.x1 - s.x0, h = s.y1 - s.y0;
    if (w < 4 || h < 4) return {};
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = picture.pixels.data() + static_cast<std::size_t>(y + s.y0) * picture.width + s.x0;
        for (int x = 0; x < w; ++x) grey[static_cast<std::size_t>(y) * w + x] = greyOf(row[x]);
    }
    // Runs of edges along each row, joined across the gap between letters and words.
    const int gapX = std::max(2, int(std::lround(7 * picture.scale)));
    const int gapY = std::max(1, int(std::lround(picture.scale)));
    struct Run {
        int y, x0, x1;
    };
    std::vector<Run> runs;
    std::vector<int> rowStart(static_cast<std::size_t>(h) + 1, 0);
    std::vector<std::uint8_t> edge(static_cast<std::size_t>(w));
    for (int y = 0; y < h; ++y) {
        rowStart[y] = int(runs.size());
        const std::uint8_t* row = grey.data() + static_cast<std::size_t>(y) * w;
        const std::uint8_t* below = y + 1 < h ? row + w : nullptr;
        for (int x = 0; x < w; ++x) {
            int d = 0;
            if (x + 1 < w) d = std::abs(row[x] - row[x + 1]);
            if (below) d = std::max(d, std::abs(row[x] - below[x]));
            edge[x] = d >= kEdge;
        }
        int x = 0;
        while (x < w) {
            if (!edge[x]) {
                ++x;
                continue;
            }
            const int from = x;
            int last = x;
            while (x < w && x <= last + gapX) {
                if (edge[x]) last = x;
                ++x;
            }
            runs.push_back({y, from, last + 1});
            x = last + 1;
        }
    }
    rowStart[h] = int(runs.size());
    Joined joined;
    joined.parent.resize(runs.size());
    std::iota(joined.parent.begin(), joined.parent.end(), 0);
    for (int y = 0; y < h; ++y)
        for (int dy = 1; dy <= gapY && y + dy < h; ++dy) {
            int i = rowStart[y], j = rowStart[y + dy];
            while (i < rowStart[y + 1] && j < rowStart[y + dy + 1]) {
                if (runs[i].x1 <= runs[j].x0) {
                    ++i;
                } else if (runs[j].x1 <= runs[i].x0) {
                    ++j;
                } else {
                    joined.join(i, j);
                    runs[i].x1 < runs[j].x1 ? ++i : ++j;
                }
            }
        }
    std::unordered_map<int, InkLine> boxes;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        const int root = joined.find(int(i));
        const auto [it, added] = boxes.try_emplace(root, InkLine{r.x0, r.y, r.x1, r.y + 1});
        if (added) continue;
        auto& b = it->second;
        b.x0 = std::min(b.x0, r.x0);
        b.x1 = std::max(b.x1, r.x1);
        b.y0 = std::min(b.y0, r.y);
        b.y1 = std::max(b.y1, r.y + 1);
    }
    // A line of text is between 6 and 60 points tall; a picture or a chart is taller.
    const int shortest = int(6 * picture.scale), tallest = int(60 * picture.scale), narrowest = int(5 * picture.scale);
    std::vector<InkLine> out, flat;
    for (auto& [root, b] : boxes) {
        const int bh = b.y1 - b.y0, bw = b.x1 - b.x0;
        const InkLine placed{b.x0 + s.x0, b.y0 + s.y0, b.x1 + s.x0, b.y1 + s.y0};
        if (bh < shortest && bw >= 3 * bh) flat.push_back(placed);
        if (bh < shortest || bh > tallest || bw < narrowest) continue;
        out.push_back(placed);
    }
    // A "_" hangs below the words it joins, too far down to join their ink
    // and wider than the gap between letters: it would cut a key in two. A
    // flat mark a letter or two wide just under a line joins the lines it
    // stands under (a rule across a row is wider, and joins nothing).
    for (const InkLine& mark : flat) {
        std::vector<std::size_t> under;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const InkLine& line = out[i];
            const int lh = line.y1 - line.y0;
            if (mark.x1 - mark.x0 > 1.5 * lh || mark.y0 < line.y1 - gapY || mark.y0 - line.y1 > 0.4 * lh) continue;
            if (mark.x0 <= line.x1 + gapX && mark.x1 >= line.x0 - gapX) under.push_back(i);
        }
        if (under.empty()) continue;
        InkLine joined = mark;
        for (const auto i : under) {
            joined.x0 = std::min(joined.x0, out[i].x0), joined.y0 = std::min(joined.y0, out[i].y0);
            joined.x1 = std::max(joined.x1, out[i].x1), joined.y1 = std::max(joined.y1, out[i].y1);
        }
        for (auto i = under.rbegin(); i != under.rend(); ++i) out.erase(out.begin() + std::ptrdiff_t(*i));
        out.push_back(joined);
    }
    std::sort(out.begin(), out.end(),
              [](const InkLine& a, const InkLine& b) { return a.y0 != b.y0 ? a.y0 < b.y0 : a.x0 < b.x0; });
    return out;
}

bool SecondReader::marksUnderscore(const ScreenPicture& picture, const InkLine& line) {
    const int height = line.y1 - line.y0;
    if (height <= 0) return false;
    // A "_" hangs below the letters: the box is looked at a little lower too.
    const int pad = std::max(2, int(std::lround(picture.scale)));
    const int x0 = std::max(0, line.x0 - pad), x1 = std::min(picture.width, line.x1 + pad);
    const int y0 = std::max(0, line.y0 - pad), y1 = std::min(picture.height, line.y1 + std::max(pad, height / 4));
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return false;
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(w) * h);
    std::array<int, 256> counts{};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) ++counts[grey[std::size_t(y) * w + x] = greyOf(picture.at(x0 + x, y0 + y))];
    const int background = int(std::max_element(counts.begin(), counts.end()) - counts.begin());
    int strongest = 0;
    for (int g = 0; g < 256; ++g)
        if (counts[g] > 0) strongest = std::max(strongest, std::abs(g - background));
    if (strongest < kEdge) return false;
    // Ink: at least half way from the background to the strongest ink, so
    // the soft edges of neighbouring letters do not join a stroke to them.
    std::vector<int> label(grey.size(), -1);
    const auto ink = [&](int x, int y) { return std::abs(grey[std::size_t(y) * w + x] - background) * 2 >= strongest; };
    std::vector<std::pair<int, int>> stack;
    int next = 0;
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (label[std::size_t(sy) * w + sx] >= 0 || !ink(sx, sy)) continue;
            // One stroke, its pixels joined on any side or corner.
            int minX = sx, maxX = sx, minY = sy, maxY = sy;
            long pixels = 0;
            label[std::size_t(sy) * w + sx] = next;
            stack.assign(1, {sx, sy});
            while (!stack.empty()) {
                const auto [x, y] = stack.back();
                stack.pop_back();
                ++pixels;
                minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        auto& l = label[std::size_t(ny) * w + nx];
                        if (l >= 0 || !ink(nx, ny)) continue;
                        l = next;
                        stack.push_back({nx, ny});
                    }
            }
            ++next;
            const int sw = maxX - minX + 1, sh = maxY - minY + 1;
            const bool flat = sh <= std::max(2, int(std::lround(0.16 * height))) && sw >= 0.3 * height &&
                              pixels * 10 >= long(sw) * sh * 6;
            // Low in the line: under where a dash or a minus stands.
            const bool low = (y0 + minY) - line.y0 >= 0.7 * height;
            if (flat && low) return true;
        }
    return false;
}

std::vector<ReadWord> SecondReader::readLine(const ScreenPicture& picture, const InkLine& line, ReaderModel model,
                                             int enlarge) {
    LinePicture grey = linePicture(picture, line);
    if (enlarge > 1) {
        // Small print read at a larger size: each pixel spread over its square, smoothed.
        LinePicture big;
        big.width = grey.width * enlarge;
        big.height = grey.height * enlarge;
        big.grey.resize(static_cast<std::size_t>(big.width) * big.height);
        for (int y = 0; y < big.height; ++y)
            for (int x = 0; x < big.width; ++x) {
                const double fx = std::clamp((x + 0.5) / enlarge - 0.5, 0.0, grey.width - 1.0);
                const double fy = std::clamp((y + 0.5) / enlarge - 0.5, 0.0, grey.height - 1.0);
                const int x0 = int(fx), y0 = int(fy);
                const int x1 = std::min(x0 + 1, grey.width - 1), y1 = std::min(y0 + 1, grey.height - 1);
                const double ax = fx - x0, ay = fy - y0;
                const auto at = [&](int px, int py) { return double(grey.grey[std::size_t(py) * grey.width + px]); };
                const double v = (at(x0, y0) * (1 - ax) + at(x1, y0) * ax) * (1 - ay) +
                                 (at(x0, y1) * (1 - ax) + at(x1, y1) * ax) * ay;
                big.grey[std::size_t(y) * big.width + x] = std::uint8_t(std::lround(v));
            }
        big.hash = (grey.hash ^ std::uint64_t(enlarge)) * 0x100000001b3ull;
        grey = std::move(big);
    }
    const std::uint64_t key = grey.hash ^ (model == ReaderModel::english ? 0 : 0x9e3779b97f4a7c15ull);
    auto known = readings_.find(key);
    if (known == readings_.end()) {
        std::vector<ReadWord> words;
        Engine& e = engine(model);
        if (e.ready) {
            ++cost_.linesRead;
            e.api.SetImage(grey.grey.data(), grey.width, grey.height, 1, grey.width);
            e.api.SetSourceResolution(int(72 * picture.scale * enlarge));
            if (e.api.Recognize(nullptr) == 0) {
                std::unique_ptr<tesseract::ResultIterator> it(e.api.GetIterator());
                if (it && !it->Empty(tesseract::RIL_WORD)) do {
                        std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_WORD));
                        if (!text) continue;
                        int left = 0, top = 0, right = 0, bottom = 0;
                        it->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom);
                        // Kept in the line picture's pixels; placed on the screen below.
                        words.push_back({text.get(),
                                         it->Confidence(tesseract::RIL_WORD),
                                         {{double(left), double(top)}, {double(right - left), double(bottom - top)}}});
                    } while (it->Next(tesseract::RIL_WORD));
            }
            e.api.Clear();
        }
        known = readings_.emplace(key, std::move(words)).first;
    }
    const int pad = std::max(2, int(std::lround(2 * picture.scale)));
    const double left = std::max(0, line.x0 - pad), top = std::max(0, line.y0 - pad);
    std::vector<ReadWord> placed = known->second;
    const double scale = picture.scale * enlarge;
    for (auto& word : placed)
        word.box = {{left / picture.scale + word.box.origin.x / scale, top / picture.scale + word.box.origin.y / scale},
                    {word.box.size.width / scale, word.box.size.height / scale}};
    return placed;
}

std::vector<ReadLine> SecondReader::read(const ScreenPicture& picture, const CGRect& region, ReaderModel model,
                                         bool keysOnly) {
    std::lock_guard lock(mutex_);
    std::vector<ReadLine> out;
    for (const InkLine& line : inkLines(picture, region)) {
        ++cost_.lines;
        ReadLine read{pointsOf(picture, line.x0, line.y0, line.x1, line.y1), line, {}};
        // Too short for a word of four letters or a key: an icon, a figure or a character or two.
        if (line.x1 - line.x0 >= 1.8 * (line.y1 - line.y0) && (!keysOnly || marksUnderscore(picture, line)))
            read.words = readLine(picture, line, model);
        out.push_back(std::move(read));
    }
    return out;
}

void SecondReader::judgeWords(const ShownScreen& screen, const ScreenPicture& picture,
                              const std::vector<ReadLine>& lines, std::vector<ScreenFault>& out) {
    const bool foreignScript = otherScript(screen.language);
    if (foreignScript && dictionary_.empty()) {
        std::ifstream in(kDictionary);
        std::string word;
        // Its own words only: a name ("Dana") is no English word of a sentence.
        while (std::getline(in, word))
            if (word.size() >= 4 && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
                dictionary_.insert(word);
        if (dictionary_.empty())
            out.push_back(
                {"language", screen.name, "second reader", {}, std::string("no word list at ") + kDictionary, {}});
    }
    const bool log = std::getenv("JOURNEY_READER_LOG") != nullptr;
    for (const ReadLine& line : lines) {
        if (line.words.empty()) continue;
        if (log) std::fprintf(stderr, "reader: %s: \"%s\"\n", screen.name.c_str(), line.text().c_str());
        std::vector<std::string> cores;
        for (const auto& word : line.words) cores.emplace_back(core(word.text));
        // The words inside a name every language writes as it is ("Token Pocket"),
        // even with an icon beside it read as letters run into it.
        const std::string text = line.text();
        std::vector<bool> named(cores.size(), false);
        for (const auto& name : LanguageCheck::wordsOfEveryLanguage())
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
                std::size_t from = 0;
                for (std::size_t i = 0; i < line.words.size(); ++i) {
                    const std::size_t to = from + line.words[i].text.size();
                    if (from < at + name.size() && to > at) named[i] = true;
                    from = to + 1;
                }
            }
        std::string key, english;
        for (std::size_t i = 0; i < cores.size(); ++i) {
            const std::string& word = cores[i];
            // An address the engine split at its "@" is an address still.
            const bool splitAddress = (i + 1 < cores.size() && line.words[i + 1].text.starts_with("@")) ||
                                      line.words[i].text.ends_with("@");
            if (line.words[i].confidence < kSure || isAddress(line.words[i].text) || splitAddress) continue;
            if (key.empty() && looksLikeKey(word)) key = word;
            // A code in capitals the program shows ("USDT", "KYC") is written so in every language.
            if (foreignScript && english.empty() && !named[i] && word.size() >= 4 && allLetters(word) &&
                !(allCapitals(word) && LanguageCheck::isCode(word)) && dictionary_.contains(lower(word)))
                english = word;
        }
        if (key.empty() && english.empty()) continue;
        // What the other model reads there says whether the first read letters where there were none.
        std::string again;
        for (const auto& word : readLine(picture, line.pixels, ReaderModel::chinese)) again += lower(word.text);
        if (!key.empty() && again.find(lower(key)) != std::string::npos)
            out.push_back({"lookup key", screen.name, "read in the picture", text,
                           "\"" + key + "\" is shaped like a lookup key", line.box});
        // Small print misread (an address whose dot and "@" the engine lost)
        // is read again at twice its size: the word must still be a word of its own.
        if (!english.empty() && again.find(lower(english)) != std::string::npos) {
            bool stands = false;
            for (const auto& word : readLine(picture, line.pixels, ReaderModel::english, 2))
                stands = stands || (!isAddress(word.text) && lower(core(word.text)) == lower(english));
            if (!stands) english.clear();
        }
        if (!english.empty() && again.find(lower(english)) != std::string::npos)
            out.push_back({"language", screen.name, "read in the picture", text,
                           "\"" + english + "\" is English on a screen in " + screen.language, line.box});
    }
}

void SecondReader::judgePages(const ShownScreen& screen, const ScreenPicture& picture, std::vector<ScreenFault>& out) {
    const CGRect whole{{0, 0}, {picture.width / picture.scale, picture.height / picture.scale}};
    for (const ShownPage& page : screen.pages) {
        if (!page.loaded || !page.view) continue;
        const CGRect frame = shownFrame(*page.view).intersection(whole);
        if (frame.size.width < 8 || frame.size.height < 8) continue;
        const std::string where = platform::viewTypeName(page.view.get());
        const BoxColours colours = coloursOf(picture, frame);
        // A page that laid out its text and drew none of it.
        if (colours.plain && page.read && (!page.texts.empty() || page.pictures > 0)) {
            out.push_back({"blank page",
                           screen.name,
                           where,
                           {},
                           "its picture is blank, though the page laid out " + std::to_string(page.texts.size()) +
                               " texts: " + page.url,
                           frame});
            continue;
        }
        // Told the night theme, a page draws dark as the bar over it does.
        if (frame.origin.y >= 8) {
            const BoxColours bar = coloursOf(picture, {{frame.origin.x, frame.origin.y - 6}, {frame.size.width, 6}});
            if (bar.pixels > 0 && luminance(bar.commonest) < 0.1 && luminance(colours.commonest) > 0.6)
                out.push_back({"night page",
                               screen.name,
                               where,
                               {},
                               "the page is drawn light under a dark bar: " + page.url,
                               frame});
        }
        if (!page.read || page.texts.empty()) continue;
        // The text the page laid out in view, as the reader finds it in the picture.
        const ReaderModel model = otherScript(screen.language) ? ReaderModel::chinese : ReaderModel::english;
        std::vector<char32_t> seen;
        std::unordered_set<std::uint64_t> seenPairs;
        for (const auto& line : read(picture, frame, model))
            for (const auto& word : line.words) {
                const auto chars = matchable(word.text);
                seen.insert(seen.end(), chars.begin(), chars.end());
            }
        for (std::size_t i = 0; i + 1 < seen.size(); ++i) seenPairs.insert(pairOf(seen[i], seen[i + 1]));
        std::size_t total = 0, found = 0;
        std::string missing;
        for (const auto& text : page.texts) {
            const auto chars = matchable(text);
            if (chars.size() < 2) continue;
            std::size_t pairs = 0;
            for (std::size_t i = 0; i + 1 < chars.size(); ++i)
                pairs += seenPairs.contains(pairOf(chars[i], chars[i + 1]));
            total += chars.size();
            if (pairs * 10 >= (chars.size() - 1) * 6)
                found += chars.size();
            else if (missing.empty())
                missing = text;
        }
        if (total >= 4 && found * 2 < total)
            out.push_back({"blank page", screen.name, where, missing,
                           "the reader finds too little of the text the page laid out in its picture: " + page.url,
                           frame});
    }
}

std::vector<ScreenFault> SecondReader::judge(const ShownScreen& screen, const ScreenPicture& picture, bool whole) {
    std::lock_guard lock(mutex_);
    const double started = threadSeconds();
    std::vector<ScreenFault> out;
    ++cost_.looks;
    if (whole) {
        std::uint64_t hash = 1469598103934665603ull;
        for (const auto p : picture.pixels) hash = (hash ^ p) * 1099511628211ull;
        cost_.distinctPictures += pictures_.insert(hash).second;
        const CGRect all{{0, 0}, {picture.width / picture.scale, picture.height / picture.scale}};
        judgeWords(screen, picture, read(picture, all, ReaderModel::english, !otherScript(screen.language)), out);
    } else {
        for (const ShownPage& page : screen.pages)
            if (page.loaded && page.view)
                judgeWords(screen, picture, read(picture, shownFrame(*page.view), ReaderModel::english), out);
    }
    judgePages(screen, picture, out);
    cost_.seconds += threadSeconds() - started;
    return out;
}

void SecondReader::forgetReadings() {
    std::lock_guard lock(mutex_);
    readings_.clear();
}

SecondReader::Cost SecondReader::cost() const {
    std::lock_guard lock(mutex_);
    return cost_;
}

}  // namespace journey
