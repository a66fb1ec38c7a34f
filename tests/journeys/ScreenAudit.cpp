#include "tests/journeys/ScreenAudit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "keelbase/foundation/UIImageTheme.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/WKWebView.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UISwitch.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/SecondReader.hpp"
#include "tests/support/TestSupport.hpp"

namespace journey {

using platform::CGRect;
using platform::UIView;

namespace {

double channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channel((rgb >> 16) & 0xff) + 0.7152 * channel((rgb >> 8) & 0xff) + 0.0722 * channel(rgb & 0xff);
}

int distance(std::uint32_t a, std::uint32_t b) {
    return std::abs(int((a >> 16) & 0xff) - int((b >> 16) & 0xff)) +
           std::abs(int((a >> 8) & 0xff) - int((b >> 8) & 0xff)) + std::abs(int(a & 0xff) - int(b & 0xff));
}

std::uint32_t blend(std::uint32_t fg, double alpha, std::uint32_t bg) {
    auto mix = [&](int shift) {
        const double f = (fg >> shift) & 0xff, b = (bg >> shift) & 0xff;
        return static_cast<std::uint32_t>(std::lround(f * alpha + b * (1 - alpha))) << shift;
    };
    return mix(16) | mix(8) | mix(0);
}

std::string hex(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", rgb & 0xffffff);
    return text;
}

// Off controls are not meant to be read as they are (a disabled button).
bool insideDisabledControl(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview().get())
        if (auto* control = dynamic_cast<const platform::UIControl*>(v); control && !control->isEnabled()) return true;
    return false;
}

// The view's type and the nearest type of the program around it, to find the code that drew it.
std::string where(const UIView& view) {
    std::string out = platform::viewTypeName(&view);
    for (auto up = view.superview(); up; up = up->superview()) {
        const std::string outer = platform::viewTypeName(up.get());
        if (!outer.starts_with("platform::")) return out + " in " + outer;
    }
    return out;
}

// A rectangle of a view's own coordinates as it shows on the screen.
CGRect toScreen(const UIView& view, const CGRect& local) {
    const UIView* top = &view;
    while (top->superview()) top = top->superview().get();
    const CGRect r = view.convertRectToView(local, top);
    const auto t = top->layer()->transformToSuperlayer();
    const auto a = t.apply(r.origin), b = t.apply({r.maxX(), r.maxY()});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

double area(const CGRect& r) {
    return r.size.width > 0 && r.size.height > 0 ? r.size.width * r.size.height : 0;
}

// The colours of a box of the picture and how often each shows, in a table
// kept between boxes (most boxes hold a few dozen colours). Every other pixel
// of every other row is enough to tell the background and the ink apart.
class ColourCount {
public:
    void count(const ScreenPicture& p, int x0, int y0, int x1, int y1) {
        for (const auto i : used_) slots_[i] = Slot{};
        used_.clear();
        const int step = p.scale >= 2 ? 2 : 1;
        for (int y = y0; y < y1; y += step) {
            const std::uint32_t* row = p.pixels.data() + static_cast<std::size_t>(y) * p.width;
            std::uint32_t run = row[x0] & 0xffffff;
            int n = 0;
            for (int x = x0; x < x1; x += step) {
                const std::uint32_t c = row[x] & 0xffffff;
                if (c == run) {
                    ++n;
                    continue;
                }
                add(run, n);
                run = c;
                n = 1;
            }
            add(run, n);
        }
    }
    std::uint32_t commonest() const {
        const Slot* best = nullptr;
        for (const auto i : used_)
            if (!best || slots_[i].n > best->n) best = &slots_[i];
        return best ? best->rgb : 0;
    }
    // The commonest colour farther than `within` from `rgb`.
    std::uint32_t commonestApartFrom(std::uint32_t rgb, int within) const {
        const Slot* best = nullptr;
        for (const auto i : used_)
            if (distance(slots_[i].rgb, rgb) > within && (!best || slots_[i].n > best->n)) best = &slots_[i];
        return best ? best->rgb : commonest();
    }
    // How many of the pixels counted lie within `within` of a colour.
    int near(std::uint32_t rgb, int within) const {
        int total = 0;
        for (const auto i : used_)
            if (distance(slots_[i].rgb, rgb) <= within) total += slots_[i].n;
        return total;
    }
    // How many pixels were counted.
    int counted() const {
        int total = 0;
        for (const auto i : used_) total += slots_[i].n;
        return total;
    }

private:
    struct Slot {
        std::uint32_t rgb = 0;
        int n = 0;
    };
    void add(std::uint32_t rgb, int n) {
        std::size_t i = (rgb * 2654435761u) >> 22;
        for (std::size_t probes = 0; probes < slots_.size(); ++probes, i = (i + 1) & (slots_.size() - 1)) {
            if (slots_[i].n == 0) {
                if (used_.size() * 4 >= slots_.size() * 3) return;  // a photograph: its rarest colours do not count
                slots_[i] = {rgb, n};
                used_.push_back(static_cast<std::uint16_t>(i));
                return;
            }
            if (slots_[i].rgb == rgb) {
                slots_[i].n += n;
                return;
            }
        }
    }
    std::array<Slot, 1024> slots_{};
    std::vector<std::uint16_t> used_;
};

struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox pixelsOf(const CGRect& r, const ScreenPicture& picture) {
    return {std::max(0, int(r.origin.x * picture.scale)), std::max(0, int(r.origin.y * picture.scale)),
            std::min(picture.width, int(r.maxX() * picture.scale)),
            std::min(picture.height, int(r.maxY() * picture.scale))};
}

// A text view the audit reads: its text, and for a label where its lines are drawn.
struct Text {
    const ShownView* shown;
    std::size_t order;
    std::string text;
    const platform::UILabel* label = nullptr;
    std::vector<CGRect> lines;  // on screen, cut to what shows
    // What a person typed is theirs, in whatever language they write.
    bool typed = false;
    std::shared_ptr<platform::UIFont> font;
    std::vector<CGRect> ink;  // on screen, whole, as the text would draw uncut
};

// Where a field draws its one line of text (typed or its placeholder), on
// screen and uncut; and whether the line is longer than the field's room.
// A field being edited scrolls its text to the caret: its length cuts nothing.
CGRect fieldLine(const platform::UITextField& field, const std::string& text,
                 const std::shared_ptr<platform::UIFont>& font, bool placeholder, bool* tooLong) {
    const CGRect room = placeholder ? field.placeholderRectForBounds(field.bounds()) : field.textRectForBounds(field.bounds());
    platform::NSTextAttributes drawn;
    drawn.font = font;
    const auto size = platform::sizeWithAttributes(text, drawn);
    // What was typed scrolls inside its field, to the caret, as a person moves through it: only a
    // placeholder, which cannot be scrolled, is cut by the field's edge.
    *tooLong = placeholder && size.width > room.size.width + 1;
    const double width = std::min<double>(size.width, room.size.width);
    double x = room.origin.x;
    if (field.textAlignment() == platform::NSTextAlignment::center) x += (room.size.width - width) / 2;
    if (field.textAlignment() == platform::NSTextAlignment::right) x += room.size.width - width;
    const double height = font ? font->lineHeight() : size.height;
    return toScreen(field, {x, room.origin.y + (room.size.height - height) / 2, *tooLong ? size.width : width, height});
}

// How far a line of ink runs past a box, the most of its four sides.
double pastBox(const CGRect& line, const CGRect& box) {
    return std::max({box.minX() - line.minX(), line.maxX() - box.maxX(), box.minY() - line.minY(),
                     line.maxY() - box.maxY(), 0.0});
}

// A label squeezed well short of its letters still draws them whole, above
// and below its box, over the views laid there (a roomy line box a few
// points past its label spills only onto the margin around it).
bool squeezedShort(const std::vector<CGRect>& ink, const CGRect& box) {
    for (const CGRect& line : ink)
        if (box.size.height < 0.75 * line.size.height) return true;
    return false;
}

// A control with a face a text could be drawn over: its box on screen.
struct Face {
    const UIView* view;
    std::size_t order;
    CGRect box;
    bool whole;  // a switch or slider, whose whole box is its drawing
};

// How a text is cut by what lies around it: a container that clips it, the
// screen's edge, or a view laid over it; "" when nothing cuts it.
std::string cutAround(const ShownView& shown, const std::vector<CGRect>& ink) {
    for (const CGRect& line : ink)
        if (pastBox(line, shown.cutBox) >= 1)
            return pastBox(line, shown.screenBox) >= 1 ? "cut at the screen's edge" : "cut by the container that clips it";
    for (const CGRect& line : ink)
        for (const ShownCover& cover : shown.over) {
            const CGRect both = line.intersection(cover.box);
            if (both.size.width >= 1 && both.size.height >= 1) return "cut under " + where(*cover.by);
        }
    return {};
}

std::uint32_t rgbOf(const platform::UIColor& color, double* alpha) {
    platform::CGFloat r = 0, g = 0, b = 0, a = 1;
    if (!color.getRed(&r, &g, &b, &a)) return 0;
    *alpha = a;
    return (std::uint32_t(std::lround(r * 255)) << 16) | (std::uint32_t(std::lround(g * 255)) << 8) |
           std::uint32_t(std::lround(b * 255));
}

// True for a glyph that is all a control shows (a back arrow, a close cross,
// a star, a check box): nothing else names the control or its state. An icon
// beside its own words is told by them.
bool glyphControl(const UIView& icon) {
    const UIView* control = nullptr;
    int up = 0;
    for (const UIView* v = icon.superview().get(); v && up < 3 && !control; v = v->superview().get(), ++up)
        if (dynamic_cast<const platform::UIControl*>(v)) control = v;
    if (!control) return false;
    // A button laid in a row that takes no touch is a mark, not a control:
    // the slider's steps under its thumb.
    for (const UIView* v = control; v; v = v->superview().get())
        if (!v->isUserInteractionEnabled()) return false;
    std::vector<const UIView*> level{control};
    while (!level.empty()) {
        const UIView* v = level.back();
        level.pop_back();
        if (v->isHidden() || v->alpha() < 0.01) continue;
        if (auto* label = dynamic_cast<const platform::UILabel*>(v); label && !label->text().empty()) return false;
        for (const auto& sub : v->subviews()) level.push_back(sub.get());
    }
    return true;
}

// An icon no larger than this, in points, is a glyph to be seen, not a picture to be looked at.
constexpr double kIconSide = 48;

}  // namespace

ScreenPicture ScreenPicture::blank(int width, int height, double scale) {
    ScreenPicture p;
    p.width = width;
    p.height = height;
    p.scale = scale;
    // Copied from a clear buffer kept for it: a copy is one memmove, where
    // a fill takes whichever copy of the standard library's fill the link
    // kept, an unoptimised one in a debug build.
    static std::vector<std::uint32_t> clear;
    const auto count = static_cast<std::size_t>(width) * height;
    if (clear.size() < count) clear.resize(count);
    p.pixels.assign(clear.begin(), clear.begin() + static_cast<std::ptrdiff_t>(count));
    return p;
}

std::vector<std::uint8_t> ScreenPicture::grey(const CGRect& points, int* w, int* h) const {
    const int x0 = std::max(0, int(points.origin.x * scale)), y0 = std::max(0, int(points.origin.y * scale));
    const int x1 = std::min(width, int(points.maxX() * scale)), y1 = std::min(height, int(points.maxY() * scale));
    *w = std::max(0, x1 - x0);
    *h = std::max(0, y1 - y0);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(*w) * *h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto p = at(x, y);
            out[static_cast<std::size_t>(y - y0) * *w + (x - x0)] = static_cast<std::uint8_t>(
                (((p >> 16) & 0xff) * 299 + ((p >> 8) & 0xff) * 587 + (p & 0xff) * 114) / 1000);
        }
    return out;
}

std::string ScreenFault::line() const {
    std::string out = rule + " on " + (screen.empty() ? std::string("the screen") : screen) + ": " + view;
    if (!text.empty()) out += " \"" + text + "\"";
    if (!detail.empty()) out += " (" + detail + ")";
    return out;
}

ScreenAudit::ScreenAudit() {
    for (const auto& table : testsupport::languageTables("en"))
        for (auto& [key, text] : LanguageCheck::readTable(table)) {
            keys_.insert(std::move(key));
            values_.insert(std::move(text));
        }
}

std::string ScreenAudit::foreignRun(const std::string& folder, std::string_view text) const {
    if (folder.empty() || folder == "en") return {};
    std::lock_guard lock(languagesMutex_);
    auto& check = languages_[folder];
    if (!check) check = std::make_unique<LanguageCheck>(folder);
    return check->foreignRun(text);
}

bool ScreenAudit::looksLikeClassName(const std::string& text) {
    // A type's name runs words together, so it holds a small letter: a coin ("CRV") does not.
    static const std::regex type(
        "^[A-Z]{2,}[A-Za-z0-9]*[a-z][A-Za-z0-9]*(Vc|VC|Controller|View|V|Vm|VM|ViewModel|Cell|Container|Page|Model|"
        "Entity)$");
    return std::regex_match(text, type);
}

bool ScreenAudit::isLookupKey(const std::string& text) const {
    if (text.empty() || values_.count(text)) return false;
    if (keys_.count(text)) return true;
    // Keys the tables lack look the same, in any case: words joined by "_".
    static const std::regex whole("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$");
    if (std::regex_match(text, whole)) return true;
    // A key left in a sentence: words joined by "_" with a letter on both
    // sides of one ("KYC_STATUS_PENDING"), or a key of the tables
    // ("login_17"). A mail or web address is written as it is.
    const auto isWordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    for (std::size_t i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && isWordChar(text[end])) ++end;
        const std::string_view token(text.data() + i, end - i);
        std::size_t b = i, e = end;
        while (b > 0 && text[b - 1] != ' ') --b;
        while (e < text.size() && text[e] != ' ') ++e;
        const std::string_view chunk(text.data() + b, e - b);
        const bool address = chunk.find('@') != std::string_view::npos || chunk.find("://") != std::string_view::npos ||
                             chunk.find("www.") != std::string_view::npos;
        if (!address && token.find('_') != std::string_view::npos) {
            if (keys_.count(std::string(token))) return true;
            for (std::size_t u = token.find('_'); u != std::string_view::npos; u = token.find('_', u + 1))
                if (u > 0 && u + 1 < token.size() && isLetter(token[u - 1]) && isLetter(token[u + 1])) return true;
        }
        i = end;
    }
    return false;
}

bool ScreenAudit::showsNoNumber(const std::string& text) {
    // What a double prints when it is no figure, or too large or small for one.
    static const std::regex noNumber(
        "(^|[^A-Za-z])([-+]?(nan|NaN|NAN|inf|Inf|INF|infinity|Infinity))($|[^A-Za-z])|"
        "[0-9](\\.[0-9]+)?[eE][-+][0-9]");
    return std::regex_search(text, noNumber);
}

bool ScreenAudit::gluesFigures(std::string_view text) {
    int digits = 0;
    for (const char c : text) digits += c >= '0' && c <= '9' ? 1 : 0;
    if (digits < 5) return false;
    // A date run into its time, or a time into its date: "2026-12-3012:30:05", "12-3012:30", "12:30:052026-12-30".
    // A range of prices ("39569.89-46451.62") is no date.
    static const std::regex glued(
        "(^|[^0-9.])[0-9]{4}([-/])[0-9]{2}\\2[0-9]{2}[0-9]|(^|[^0-9.])[0-9]{2}[-/][0-9]{2}[0-9]{1,2}:[0-9]{2}|"
        "(^|[^0-9.])[0-9]{2}([-/.])[0-9]{2}\\5[0-9]{4}[0-9]|[0-9]:[0-9]{2}(:[0-9]{2})?[0-9]{2,4}[-/][0-9]");
    return std::regex_search(text.begin(), text.end(), glued);
}

bool ScreenAudit::gluesFigureToWord(std::string_view text) {
    // Tokens of letters, of figures (digits with their separators) and of anything else.
    enum Kind { letters, figure, other };
    struct Token {
        Kind kind;
        std::size_t begin, end;
        int digits = 0;
    };
    const auto kindOf = [](char c) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return letters;
        if ((c >= '0' && c <= '9') || c == '.' || c == ',') return figure;
        return other;
    };
    std::vector<Token> tokens;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Kind k = kindOf(text[i]);
        if (tokens.empty() || tokens.back().kind != k) tokens.push_back({k, i, i});
        tokens.back().end = i + 1;
        if (text[i] >= '0' && text[i] <= '9') ++tokens.back().digits;
    }
    // An address, a hash or an id mixes letters and figures on purpose.
    const auto insideCode = [&](std::size_t t) {
        std::size_t b = t, e = t;
        while (b > 0 && tokens[b - 1].kind != other) --b;
        while (e + 1 < tokens.size() && tokens[e + 1].kind != other) ++e;
        return tokens[e].end - tokens[b].begin >= 24 || e - b >= 3;
    };
    const auto spelled = [&](const Token& t) { return text.substr(t.begin, t.end - t.begin); };
    // A mail or web address, or a masked account, is written as it is.
    const auto inAddress = [&](std::size_t at) {
        std::size_t b = at, e = at;
        while (b > 0 && text[b - 1] != ' ') --b;
        while (e < text.size() && text[e] != ' ') ++e;
        const auto chunk = text.substr(b, e - b);
        return chunk.find('@') != std::string_view::npos || chunk.find("://") != std::string_view::npos ||
               chunk.find("www.") != std::string_view::npos || chunk.find("**") != std::string_view::npos ||
               chunk.find('_') != std::string_view::npos;
    };
    for (std::size_t t = 0; t + 1 < tokens.size(); ++t) {
        const Token& a = tokens[t];
        const Token& b = tokens[t + 1];
        const bool wordFirst = a.kind == letters && b.kind == figure;
        if (!wordFirst && !(a.kind == figure && b.kind == letters)) continue;
        const Token& word = wordFirst ? a : b;
        const Token& number = wordFirst ? b : a;
        if (word.end - word.begin < 3 || number.digits == 0 || insideCode(t)) continue;
        const auto digits = spelled(number);
        // A figure with decimals, or one run into a unit in capitals ("USDT1000", "996USD"); a
        // name with a number ("trader10001") or a list's "1." is no figure with a unit.
        const auto dot = digits.find('.');
        const bool decimals = dot != std::string_view::npos && dot + 1 < digits.size() && digits[dot + 1] >= '0' &&
                              digits[dot + 1] <= '9';
        const auto unit = spelled(word);
        const bool capitals = std::all_of(unit.begin(), unit.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        // A unit the program shows takes its figure apart whatever its digits ("5USDT");
        // another word in capitals with a short number is a name ("TRC20").
        if (decimals || (capitals && (number.digits >= 3 || LanguageCheck::isCode(unit)))) return true;
        // A hexadecimal id ("0x3f9a", "0xseeded6") is a code.
        const bool hex = !wordFirst && digits == "0" && text[word.begin] == 'x';
        if (capitals || hex || inAddress(word.begin)) continue;
        // A figure run into a word of lower case ("1Tether", "5days"), save a list's "1." before its line.
        if (!wordFirst && digits.back() != '.' && digits.back() != ',') return true;
        // A word run into its figure inside a sentence ("Enter amount10"), or into a range
        // ("amount10-1000"); a name alone ("trader10001") is written so.
        const bool range = t + 3 < tokens.size() && (spelled(tokens[t + 2]) == "-" || spelled(tokens[t + 2]) == "~") &&
                           tokens[t + 3].kind == figure && tokens[t + 3].digits > 0;
        if (wordFirst && (range || text.find(' ') != std::string_view::npos)) return true;
    }
    // A masked number straight after a word ("sent to701****67"): its stars say it is no name.
    // A lone letter is the code's own head ("D4*****79", a document number masked).
    for (std::size_t t = 0; t + 2 < tokens.size(); ++t) {
        if (tokens[t].kind == letters && tokens[t].end - tokens[t].begin >= 2 && tokens[t + 1].kind == figure &&
            tokens[t + 1].digits > 0 &&
            tokens[t + 2].kind == other && text[tokens[t + 2].begin] == '*')
            return true;
    }
    // A currency sign between a word and its figure ("Value$24562.43"), or a caption's colon
    // with the figure straight after it ("most:5000.0", "loss:-0.17"); a time's "12:30" has no
    // word, a host's port follows its dot.
    for (std::size_t t = 0; t + 2 < tokens.size(); ++t) {
        const Token& between = tokens[t + 1];
        if (tokens[t].kind != letters || tokens[t].end - tokens[t].begin < 3 || between.kind != other ||
            tokens[t + 2].kind != figure || tokens[t + 2].digits == 0)
            continue;
        const auto mark = spelled(between);
        const bool hostAndPort = mark == ":" && tokens[t].begin > 0 && text[tokens[t].begin - 1] == '.';
        if (mark == "$" || ((mark == ":" || mark == ":-" || mark == ":+") && !hostAndPort)) return true;
    }
    return false;
}

std::optional<std::uint32_t> ScreenAudit::glyphColour(const std::shared_ptr<platform::UIImage>& image) const {
    std::lock_guard lock(imagesMutex_);
    if (const auto known = glyphs_.find(image.get()); known != glyphs_.end()) return known->second.second;
    // One colour over its whole shape, however its edges fade: a glyph. A
    // coin's mark, a flag or a photograph has more than one.
    std::optional<std::uint32_t> colour;
    double r = 0, g = 0, b = 0;
    int n = 0;
    std::vector<std::uint32_t> inks;
    const int w = image->pixelWidth(), h = image->pixelHeight();
    const int step = std::max(1, std::max(w, h) / 64);
    for (int y = 0; y < h; y += step)
        for (int x = 0; x < w; x += step) {
            const auto p = image->pixelAt(x, y);
            if (p.a < 200) continue;
            inks.push_back((std::uint32_t(p.r) << 16) | (std::uint32_t(p.g) << 8) | p.b);
            r += p.r, g += p.g, b += p.b, ++n;
        }
    if (n > 0) {
        const std::uint32_t mean = (std::uint32_t(std::lround(r / n)) << 16) | (std::uint32_t(std::lround(g / n)) << 8) |
                                   std::uint32_t(std::lround(b / n));
        if (std::all_of(inks.begin(), inks.end(), [&](std::uint32_t c) { return distance(c, mean) <= 60; }))
            colour = mean;
    }
    glyphs_.emplace(image.get(), std::make_pair(image, colour));
    return colour;
}

std::uint64_t ScreenAudit::shapeOf(const std::shared_ptr<platform::UIImage>& image) const {
    std::lock_guard lock(imagesMutex_);
    if (const auto known = shapes_.find(image.get()); known != shapes_.end()) return known->second.second;
    // The glyph's outline: its size and which pixels it covers, whatever its colour.
    std::uint64_t hash = 1469598103934665603ull ^ (std::uint64_t(image->pixelWidth()) << 32 | unsigned(image->pixelHeight()));
    for (int y = 0; y < image->pixelHeight(); ++y)
        for (int x = 0; x < image->pixelWidth(); ++x) hash = (hash ^ (image->pixelAt(x, y).a >= 128)) * 1099511628211ull;
    shapes_.emplace(image.get(), std::make_pair(image, hash));
    return hash;
}

bool ScreenAudit::isRevealGlyph(const std::shared_ptr<platform::UIImage>& image) const {
    if (!image || image->isEmpty()) return false;
    {
        std::lock_guard lock(imagesMutex_);
        if (!revealLoaded_) {
            revealLoaded_ = true;
            std::vector<std::shared_ptr<platform::UIImage>> glyphs;
            for (const char* name : {"assets_Invisible", "assets_visible", "login_eyeoff", "login_eyeon"})
                glyphs.push_back(Keelbase::UIImageTheme::themeImageNamed(name));
            for (const char* name : {"visible", "hide"}) glyphs.push_back(Swap::svg_themeImageNamed(name));
            revealGlyphs_ = std::move(glyphs);
        }
    }
    const auto shape = shapeOf(image);
    for (const auto& glyph : revealGlyphs_)
        if (glyph && !glyph->isEmpty() && shapeOf(glyph) == shape) return true;
    return false;
}

double ScreenAudit::contrast(std::uint32_t rgb1, std::uint32_t rgb2) {
    const double a = luminance(rgb1), b = luminance(rgb2);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<ScreenFault> ScreenAudit::run(const ShownScreen& screen, const ScreenPicture& picture) const {
    std::vector<ScreenFault> out;
    const auto fault = [&](const char* rule, const UIView* view, std::string text, std::string detail = {}) {
        // JOURNEY_FAULT_TREE=1 says where the view lies: each container up to its window.
        if (view && std::getenv("JOURNEY_FAULT_TREE")) {
            std::fprintf(stderr, "fault tree %s \"%s\":\n", rule, text.c_str());
            for (const UIView* v = view; v; v = v->superview().get()) {
                const CGRect f = v->frame();
                std::fprintf(stderr, "  %s (%.1f %.1f %.1f %.1f)%s%s\n", platform::viewTypeName(v).c_str(), f.origin.x,
                             f.origin.y, f.size.width, f.size.height, v->clipsToBounds() ? " clips" : "",
                             dynamic_cast<const platform::UIScrollView*>(v) ? " scrolls" : "");
            }
        }
        out.push_back({rule, screen.name, view ? where(*view) : std::string(), std::move(text), std::move(detail),
                       view ? shownFrame(*view) : CGRect{}});
    };
    ColourCount colours;
    // Whether a box of the picture is all one colour.
    const auto drewNothing = [&](const CGRect& box) {
        const PixelBox b = pixelsOf(box, picture);
        if (b.x1 - b.x0 < 8 || b.y1 - b.y0 < 8) return false;
        colours.count(picture, b.x0, b.y0, b.x1, b.y1);
        return colours.near(colours.commonest(), 6) >= colours.counted();
    };
    std::vector<Text> texts;
    std::vector<Face> faces;
    // Empty fields: their placeholders are texts that must read as well.
    std::vector<Text> placeholders;

    for (std::size_t i = 0; i < screen.views.size(); ++i) {
        const ShownView& shown = screen.views[i];
        const UIView& view = *shown.view;
        if (area(shown.frame) < 1) continue;
        if (auto* label = dynamic_cast<const platform::UILabel*>(&view)) {
            if (label->text().empty()) continue;
            Text t{&shown, i, label->text(), label, {}};
            t.font = label->font();
            for (const CGRect& line : label->drawnInkRects()) {
                const CGRect whole = toScreen(view, line);
                t.ink.push_back(whole);
                const CGRect r = whole.intersection(shown.frame);
                if (area(r) > 0) t.lines.push_back(r);
            }
            texts.push_back(std::move(t));
        } else if (auto* field = dynamic_cast<const platform::UITextField*>(&view)) {
            const bool empty = field->text().empty();
            std::shared_ptr<platform::UIFont> font = field->font();
            if (empty && field->attributedPlaceholder() && field->attributedPlaceholder()->length() > 0)
                if (const auto drawn = field->attributedPlaceholder()->attributesAtIndex(0); drawn.font) font = drawn.font;
            Text t{&shown, i, empty ? field->placeholder() : field->displayedText(), nullptr, {}, !empty, font};
            if (t.text.empty()) continue;
            if (font) {
                bool tooLong = false;
                const CGRect line = fieldLine(*field, t.text, font, empty, &tooLong);
                t.ink.push_back(line);
                if (const CGRect r = line.intersection(shown.frame); area(r) > 0) t.lines.push_back(r);
                if (tooLong)
                    fault("cut", &view, t.text, empty ? "the placeholder runs past its field" : "the text runs past its field");
            }
            if (!empty) {
                t.text = field->text();
                texts.push_back(std::move(t));
            } else {
                if (const auto run = foreignRun(screen.language, t.text); !run.empty())
                    fault("language", &view, t.text, "\"" + run + "\" is English on a screen in " + screen.language);
                if (gluesFigureToWord(t.text)) fault("glued figure", &view, t.text, "a figure runs into its word");
                if (gluesFigures(t.text)) fault("glued figure", &view, t.text, "a figure runs into another");
                placeholders.push_back(std::move(t));
            }
        } else if (auto* image = dynamic_cast<const platform::UIImageView*>(&view)) {
            using State = platform::UIImageView::AddressedImage;
            if (area(shown.frame) < 16) continue;
            const auto state = image->addressedImage();
            if (state == State::failed)
                fault("picture", &view, {}, "its picture did not come from " + image->imageAddress());
            else if (state == State::waiting && screen.now - image->waitingSince() > kPictureWait)
                fault("picture", &view, {}, "still waiting for its picture from " + image->imageAddress());
        } else if (auto* web = dynamic_cast<const platform::WKWebView*>(&view)) {
            // A page whose text was read is judged by it, below.
            const bool judged = std::any_of(screen.pages.begin(), screen.pages.end(),
                                            [&](const ShownPage& page) { return page.view.get() == web; });
            if (judged || web->isLoading() || web->url().empty() || web->estimatedProgress() < 1) continue;
            if (drewNothing(shown.frame)) fault("blank page", &view, {}, web->url());
        }
        if (auto* control = dynamic_cast<const platform::UIControl*>(&view)) {
            if (dynamic_cast<const platform::UISwitch*>(control) || dynamic_cast<const platform::UISlider*>(control)) {
                faces.push_back({&view, i, shown.frame, true});
            } else if (auto* button = dynamic_cast<const platform::UIButton*>(control)) {
                platform::CGFloat r = 0, g = 0, b = 0, a = 0;
                const bool filled = button->backgroundColor() && button->backgroundColor()->getRed(&r, &g, &b, &a) &&
                                    a * shownAlpha(view) >= 0.3;
                if (filled || button->currentBackgroundImage()) {
                    faces.push_back({&view, i, shown.frame, false});
                } else if (button->currentImage() && button->imageView() && !button->imageView()->isHidden()) {
                    const CGRect icon = toScreen(*button->imageView(), button->imageView()->bounds());
                    faces.push_back({&view, i, icon.intersection(shown.frame), false});
                }
            }
        }
    }
    for (const auto& name : screen.missingImages) fault("picture", nullptr, {}, "no picture named \"" + name + "\"");
    if (!screen.focusOffScreen.empty())
        fault("focus off screen", nullptr, {}, "a " + screen.focusOffScreen + " off the screen holds the keyboard");

    // A page by the text its engine laid out, as a person reads it once it has loaded.
    for (const ShownPage& page : screen.pages) {
        const UIView* view = page.view.get();
        if (!page.loaded) {
            fault("blank page", view, {}, "still loading " + page.url);
            continue;
        }
        if (!page.read) {
            // Without its scripts a page tells nothing of its text: its pixels tell whether it drew.
            if (view && drewNothing(shownFrame(*view))) fault("blank page", view, {}, page.url);
            continue;
        }
        if (page.texts.empty() && page.pictures == 0) fault("blank page", view, {}, "nothing laid out on " + page.url);
        for (const std::string& text : page.texts) {
            const bool key = isLookupKey(text);
            if (key) fault("lookup key", view, text, "on " + page.url);
            if (looksLikeClassName(text)) fault("type name", view, text, "on " + page.url);
            if (showsNoNumber(text)) fault("no number", view, text, "on " + page.url);
            if (const auto run = key ? std::string() : foreignRun(screen.language, text); !run.empty())
                fault("language", view, text,
                      "\"" + run + "\" is English on a page in " + screen.language + ": " + page.url);
        }
    }

    for (const Text& t : texts) {
        const UIView& view = *t.shown->view;
        const std::string& text = t.text;
        const bool key = isLookupKey(text);
        if (key) fault("lookup key", &view, text);
        if (looksLikeClassName(text)) fault("type name", &view, text);
        // What a person typed is written as they wrote it.
        if (!t.typed && gluesFigureToWord(text)) fault("glued figure", &view, text, "a figure runs into its word");
        if (!t.typed && gluesFigures(text)) fault("glued figure", &view, text, "a figure runs into another");
        if (showsNoNumber(text)) fault("no number", &view, text, "a figure that is no number");
        // A key is no English of its own: it says so once.
        const bool asIs = t.typed || key || (t.label && t.label->writtenAsIs());
        if (const auto run = asIs ? std::string() : foreignRun(screen.language, text); !run.empty())
            fault("language", &view, text, "\"" + run + "\" is English on a screen in " + screen.language);
        if (t.label && t.label->isTextCut() && !t.label->cutIntended())
            fault("cut", &view, text, "the text is cut short");
        else if (t.label && squeezedShort(t.ink, toScreen(view, view.bounds())) && !t.label->cutIntended())
            fault("cut", &view, text, "the label is shorter than its text, which runs over what lies beside it");
        else if (!(t.label && t.label->cutIntended()))
            if (const std::string how = cutAround(*t.shown, t.ink); !how.empty()) fault("cut", &view, text, how);
    }
    for (const Text& t : placeholders)
        if (const std::string how = cutAround(*t.shown, t.ink); !how.empty()) fault("cut", t.shown->view.get(), t.text, how);

    // Texts on top of each other, or glued side by side; texts over a control
    // of another. The geometry first: whether one holds the other is asked
    // only of the pairs that meet.
    std::vector<const Text*> drawnTexts;
    for (const Text& t : texts) drawnTexts.push_back(&t);
    for (const Text& t : placeholders) drawnTexts.push_back(&t);
    for (std::size_t i = 0; i < drawnTexts.size(); ++i) {
        const Text& a = *drawnTexts[i];
        if (a.lines.empty() || !a.font) continue;
        for (std::size_t j = i + 1; j < drawnTexts.size(); ++j) {
            const Text& b = *drawnTexts[j];
            if (b.lines.empty() || !b.font) continue;
            const char* rule = nullptr;
            for (const CGRect& la : a.lines) {
                for (const CGRect& lb : b.lines) {
                    const CGRect both = la.intersection(lb);
                    if (both.size.width >= 1 && both.size.height >= 1) {
                        rule = "overlap";
                        break;
                    }
                    // Side by side on one line with no room between them: closer
                    // than a quarter of the text's size is closer than a space.
                    const double shared = std::min(la.maxY(), lb.maxY()) - std::max(la.origin.y, lb.origin.y);
                    if (shared < 0.5 * std::min(la.size.height, lb.size.height)) continue;
                    const double gap = std::max(lb.origin.x - la.maxX(), la.origin.x - lb.maxX());
                    if (gap < 0.25 * std::min(a.font->pointSize(), b.font->pointSize())) {
                        rule = "touching";
                        break;
                    }
                }
                if (rule) break;
            }
            if (!rule || related(a.shown->view.get(), b.shown->view.get())) continue;
            const std::string other = "\"" + b.text + "\" (" + where(*b.shown->view) + ")";
            fault(rule, a.shown->view.get(), a.text,
                  std::string(rule) == "overlap" ? "drawn over " + other : "no gap before " + other);
        }
        for (const Face& f : faces) {
            if (f.order > a.order) continue;
            for (const CGRect& line : a.lines) {
                const CGRect both = line.intersection(f.box);
                if (both.size.width < 2 || both.size.height < 2) continue;
                // A text wholly on a button's face reads as its title; one across its edge does not.
                if (!f.whole && area(both) >= 0.9 * area(line)) continue;
                if (related(a.shown->view.get(), f.view)) break;
                fault("over control", a.shown->view.get(), a.text, "drawn over " + where(*f.view));
                break;
            }
        }
    }

    // Contrast of each text against what it is drawn on.
    const auto contrastOf = [&](const Text& t, const std::shared_ptr<platform::UIColor>& color,
                                const std::shared_ptr<platform::UIFont>& font) {
        const UIView& view = *t.shown->view;
        if (!color || !font || insideDisabledControl(view)) return;
        const PixelBox b = pixelsOf(t.shown->frame, picture);
        if (b.x1 - b.x0 < 4 || b.y1 - b.y0 < 4) return;
        platform::CGFloat red = 0, green = 0, blue = 0, alpha = 1;
        if (!color->getRed(&red, &green, &blue, &alpha)) return;
        const double shown = alpha * shownAlpha(view);
        if (shown < 0.05) return;
        const std::uint32_t fg = (std::uint32_t(std::lround(red * 255)) << 16) |
                                 (std::uint32_t(std::lround(green * 255)) << 8) |
                                 std::uint32_t(std::lround(blue * 255));
        // What the text is drawn on: its own fill when it has an opaque one,
        // else the commonest colour of its box.
        colours.count(picture, b.x0, b.y0, b.x1, b.y1);
        auto bg = colours.commonest();
        bool ownFill = false;
        if (const auto& fill = view.backgroundColor()) {
            platform::CGFloat fr = 0, fgr = 0, fb = 0, fa = 0;
            if (fill->getRed(&fr, &fgr, &fb, &fa) && fa > 0.99) {
                bg = (std::uint32_t(std::lround(fr * 255)) << 16) | (std::uint32_t(std::lround(fgr * 255)) << 8) |
                     std::uint32_t(std::lround(fb * 255));
                ownFill = true;
            }
        }
        const std::uint32_t ink = blend(fg, shown, bg);
        if (distance(ink, bg) < 6) {
            fault("invisible", &view, t.text, hex(ink) + " on " + hex(bg));
            return;
        }
        // Only where the text really is drawn in its colour: a screen dimmed
        // or covered by another is not what the text is drawn on.
        if (!ownFill && colours.near(ink, 24) < 3) return;
        const double ratio = contrast(ink, bg);
        const double needed = font->pointSize() >= 18 ? 3.0 : 4.5;
        if (ratio + 1e-9 < needed) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", ratio);
            fault("faint", &view, t.text, hex(ink) + " on " + hex(bg) + " is " + figure + ":1");
        }
    };
    for (const Text& t : texts) {
        if (t.label) {
            // A text given with its own attributes is drawn in those.
            auto colour = t.label->textColor();
            auto font = t.label->font();
            if (const auto attributed = t.label->attributedText(); attributed && attributed->length() > 0) {
                const auto drawn = attributed->attributesAtIndex(0);
                if (drawn.foregroundColor) colour = drawn.foregroundColor;
                if (drawn.font) font = drawn.font;
            }
            contrastOf(t, colour, font);
        } else if (auto* field = dynamic_cast<const platform::UITextField*>(t.shown->view.get())) {
            contrastOf(t, field->textColor(), field->font());
        }
    }
    for (const Text& t : placeholders) {
        const auto& field = static_cast<const platform::UITextField&>(*t.shown->view);
        const auto& placeholder = field.attributedPlaceholder();
        if (!placeholder || placeholder->length() == 0) continue;
        const auto drawn = placeholder->attributesAtIndex(0);
        contrastOf(t, drawn.foregroundColor, drawn.font ? drawn.font : field.font());
    }

    // An icon or a glyph button must stand out from what lies behind it as a
    // text does, if less: 3:1.
    for (const ShownView& shown : screen.views) {
        const auto* icon = dynamic_cast<const platform::UIImageView*>(shown.view.get());
        if (!icon || !icon->image() || icon->image()->isEmpty() || !icon->imageAddress().empty()) continue;
        const CGRect box = shown.frame;
        if (box.size.width > kIconSide || box.size.height > kIconSide || area(box) < 16) continue;
        if (insideDisabledControl(*icon) || !shown.over.empty() || !glyphControl(*icon)) continue;
        const double alpha = shownAlpha(*icon);
        if (alpha < 0.3) continue;
        const auto& image = icon->image();
        std::optional<std::uint32_t> glyph;
        double tintAlpha = 1;
        if (image->tintColor()) {
            glyph = rgbOf(*image->tintColor(), &tintAlpha);
        } else if (image->renderingMode() == platform::UIImageRenderingMode::alwaysTemplate && icon->tintColor()) {
            glyph = rgbOf(*icon->tintColor(), &tintAlpha);
        } else {
            glyph = glyphColour(image);
        }
        if (!glyph) continue;
        const PixelBox b = pixelsOf(box, picture);
        if (b.x1 - b.x0 < 4 || b.y1 - b.y0 < 4) continue;
        // Behind it: the commonest colour of its box that is not its ink; all
        // ink, the colour just around it.
        colours.count(picture, b.x0, b.y0, b.x1, b.y1);
        std::uint32_t bg = colours.commonestApartFrom(*glyph, 40);
        if (colours.near(*glyph, 40) >= colours.counted()) {
            const PixelBox ring = pixelsOf(box.insetBy(-3, -3), picture);
            colours.count(picture, ring.x0, ring.y0, ring.x1, ring.y1);
            bg = colours.commonestApartFrom(*glyph, 40);
        }
        const std::uint32_t ink = blend(*glyph, alpha * tintAlpha, bg);
        const double ratio = contrast(ink, bg);
        if (ratio + 1e-9 < 3.0) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", ratio);
            fault("faint icon", icon, {}, hex(ink) + " on " + hex(bg) + " is " + figure + ":1");
        }
    }

    // A control that reveals what a field hides means nothing on a field that
    // hides nothing: one never seen secret.
    std::vector<const platform::UITextField*> fields;
    for (const ShownView& shown : screen.views)
        if (auto* field = dynamic_cast<const platform::UITextField*>(shown.view.get())) {
            fields.push_back(field);
            if (field->isSecureTextEntry()) {
                std::lock_guard lock(imagesMutex_);
                secretFields_[field] = std::static_pointer_cast<platform::UITextField>(shown.view);
                secretPlaces_.insert(screen.name + "|" + field->placeholder());
            }
        }
    // The same field of a screen opened again (a new run, a new visit) is
    // the one seen hiding its text before.
    const auto secret = [&](const platform::UITextField* field) {
        std::lock_guard lock(imagesMutex_);
        const auto known = secretFields_.find(field);
        if (known != secretFields_.end() && !known->second.expired()) return true;
        return !field->placeholder().empty() && secretPlaces_.contains(screen.name + "|" + field->placeholder());
    };
    for (const ShownView& shown : screen.views) {
        const auto* button = dynamic_cast<const platform::UIButton*>(shown.view.get());
        if (!button || !isRevealGlyph(button->currentImage())) continue;
        // Its field: one beside it, on its line, in a container they share.
        const platform::UITextField* field = nullptr;
        const CGRect eye = shown.frame;
        int up = 0;
        for (auto holder = button->superview(); holder && !field && up < 3; holder = holder->superview(), ++up)
            for (const auto* f : fields) {
                const CGRect box = shownFrame(*f);
                const bool onItsLine = eye.midY() >= box.minY() && eye.midY() <= box.maxY();
                const bool beside = eye.minX() <= box.maxX() + 48 && eye.maxX() >= box.minX() - 48;
                if (onItsLine && beside && f->isDescendantOfView(holder.get())) {
                    field = f;
                    break;
                }
            }
        if (field && !secret(field))
            fault("meaningless control", button, field->text().empty() ? field->placeholder() : field->text(),
                  "a reveal control on a field that hides nothing");
    }
    readAgain(screen, picture, out);
    return out;
}

void ScreenAudit::readAgain(const ShownScreen& screen, const ScreenPicture& picture,
                            std::vector<ScreenFault>& out) const {
    const ReaderReach reach = readerReach_;
    if (reach == ReaderReach::off) return;
    bool whole = reach == ReaderReach::every;
    if (reach == ReaderReach::screens) {
        std::lock_guard lock(imagesMutex_);
        whole = screensRead_.insert(screen.name + " in " + screen.language).second;
    }
    if (!whole && screen.pages.empty()) return;
    auto read = SecondReader::shared().judge(screen, picture, whole);
    out.insert(out.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
}

}  // namespace journey
