#include "tests/journeys/ScreenChecks.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIWindow.hpp"
#include "tests/support/TestSupport.hpp"

namespace journey {
namespace {

double channel(double c) {
    c /= 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channel((rgb >> 16) & 0xff) + 0.7152 * channel((rgb >> 8) & 0xff) + 0.0722 * channel(rgb & 0xff);
}

// Premultiplied ARGB on an opaque screen: the colour as shown.
std::uint32_t shownRGB(std::uint32_t argb) {
    return argb & 0xffffff;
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

// The view's opacity as drawn: its own alpha times every ancestor's.
double shownAlpha(const platform::UIView& view) {
    double alpha = 1;
    for (const platform::UIView* v = &view; v; v = v->superview().get()) alpha *= v->alpha();
    return alpha;
}

// Off controls are not meant to be read as they are (a disabled button).
bool insideDisabledControl(const platform::UIView& view) {
    for (const platform::UIView* v = &view; v; v = v->superview().get())
        if (auto* control = dynamic_cast<const platform::UIControl*>(v); control && !control->isEnabled()) return true;
    return false;
}

// The view's type and the nearest type of the program around it, to find the code that drew it.
std::string where(const platform::UIView& view) {
    std::string out = platform::viewTypeName(&view);
    for (auto up = view.superview(); up; up = up->superview()) {
        const std::string outer = platform::viewTypeName(up.get());
        if (!outer.starts_with("platform::")) return out + " in " + outer;
    }
    return out;
}

platform::CGRect onScreen(const platform::UIView& view) {
    const platform::UIView* top = &view;
    while (top->superview()) top = top->superview().get();
    platform::CGRect r = view.convertRectToView(view.bounds(), top);
    // Clipping ancestors cut what shows.
    for (const platform::UIView* v = view.superview().get(); v; v = v->superview().get())
        if (v->clipsToBounds()) r = r.intersection(v->convertRectToView(v->bounds(), top));
    r = r.intersection(top->bounds());
    const auto t = top->layer()->transformToSuperlayer();
    const auto a = t.apply(r.origin), b = t.apply({r.maxX(), r.maxY()});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

}  // namespace

std::vector<std::uint8_t> ScreenPicture::grey(const platform::CGRect& points, int* w, int* h) const {
    const int x0 = std::max(0, int(points.origin.x * scale)), y0 = std::max(0, int(points.origin.y * scale));
    const int x1 = std::min(width, int(points.maxX() * scale)), y1 = std::min(height, int(points.maxY() * scale));
    *w = std::max(0, x1 - x0);
    *h = std::max(0, y1 - y0);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(*w) * *h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto p = at(x, y);
            out[static_cast<std::size_t>(y - y0) * *w + (x - x0)] =
                static_cast<std::uint8_t>((((p >> 16) & 0xff) * 299 + ((p >> 8) & 0xff) * 587 + (p & 0xff) * 114) / 1000);
        }
    return out;
}

ScreenChecks::ScreenChecks() {
    for (const auto& table : testsupport::languageTables("en"))
        for (auto& [key, text] : LanguageCheck::readTable(table)) {
            keys_.insert(std::move(key));
            values_.insert(std::move(text));
        }
}

ScreenChecks::~ScreenChecks() {
    stopListening();
}

void ScreenChecks::listen() {
    if (listening_) return;
    listening_ = true;
    previous_ = platform::setLogSink([this](platform::LogLevel level, std::string_view line) {
        if (line.starts_with("layout:") || line.starts_with("constraints:")) {
            std::lock_guard lock(mutex_);
            if (layout_.size() < 200) layout_.emplace_back(line);
        }
        if (level >= platform::LogLevel::Warning || std::getenv("JOURNEY_LOG")) {
            std::fwrite(line.data(), 1, line.size(), stderr);
            std::fputc('\n', stderr);
        }
    });
}

void ScreenChecks::stopListening() {
    if (!listening_) return;
    listening_ = false;
    platform::setLogSink(std::move(previous_));
}

bool ScreenChecks::looksLikeClassName(const std::string& text) {
    static const std::regex type(
        "^[A-Z]{2,}[A-Za-z0-9]*(Vc|VC|Controller|View|V|Vm|VM|ViewModel|Cell|Container|Page|Model|Entity)$");
    return std::regex_match(text, type);
}

bool ScreenChecks::isLookupKey(const std::string& text) const {
    if (text.empty() || values_.count(text)) return false;
    if (keys_.count(text)) return true;
    // Keys the tables lack look the same: lower-case words joined by "_".
    static const std::regex key("^[a-z][a-z0-9]*(_[a-zA-Z0-9]+)+$");
    return std::regex_match(text, key);
}

std::string ScreenChecks::chosenLanguage() {
    const auto& bundle = Keelbase::LanguageHandler::shareInstance().bundle;
    return bundle ? bundle->bundlePath().stem().string() : "en";
}

const LanguageCheck* ScreenChecks::languageCheck() {
    const std::string folder = chosenLanguage();
    if (folder == "en") return nullptr;
    if (!language_ || folder != languageFolder_) {
        language_ = std::make_unique<LanguageCheck>(folder);
        languageFolder_ = folder;
    }
    return language_.get();
}

void ScreenChecks::note(std::string problem) {
    std::lock_guard lock(mutex_);
    if (seen_.insert(problem).second) found_.push_back(std::move(problem));
}

void ScreenChecks::look(const std::vector<std::shared_ptr<platform::UIView>>& texts, const ScreenPicture& picture) {
    const LanguageCheck* language = languageCheck();
    const auto checkLanguage = [&](const std::string& text, const platform::UIView& view) {
        if (!language) return;
        if (const auto run = language->foreignRun(text); !run.empty())
            note("a text is in another language than the one chosen: \"" + text + "\" (\"" + run + "\", " +
                 where(view) + ")");
    };
    for (const auto& view : texts) {
        if (auto field = std::dynamic_pointer_cast<platform::UITextField>(view); field && field->text().empty())
            checkLanguage(field->placeholder(), *view);
        std::string text;
        std::shared_ptr<platform::UIColor> color;
        std::shared_ptr<platform::UIFont> font;
        if (auto label = std::dynamic_pointer_cast<platform::UILabel>(view)) {
            text = label->text();
            color = label->textColor();
            font = label->font();
        } else if (auto field = std::dynamic_pointer_cast<platform::UITextField>(view)) {
            text = field->text();
            color = field->textColor();
            font = field->font();
        }
        if (text.empty()) continue;
        if (isLookupKey(text)) note("a text is its lookup key: \"" + text + "\"");
        if (looksLikeClassName(text)) note("a text is a type's name: \"" + text + "\"");
        checkLanguage(text, *view);
        if (!color || !font || insideDisabledControl(*view)) continue;

        const platform::CGRect r = onScreen(*view);
        const int x0 = std::max(0, int(r.origin.x * picture.scale)), y0 = std::max(0, int(r.origin.y * picture.scale));
        const int x1 = std::min(picture.width, int(r.maxX() * picture.scale));
        const int y1 = std::min(picture.height, int(r.maxY() * picture.scale));
        if (x1 - x0 < 4 || y1 - y0 < 4) continue;
        platform::CGFloat red = 0, green = 0, blue = 0, alpha = 1;
        if (!color->getRed(&red, &green, &blue, &alpha)) continue;
        const double shown = alpha * shownAlpha(*view);
        if (shown < 0.05) continue;
        const std::uint32_t fg = (std::uint32_t(std::lround(red * 255)) << 16) |
                                 (std::uint32_t(std::lround(green * 255)) << 8) | std::uint32_t(std::lround(blue * 255));
        // What the text is drawn on: the commonest colour of its box.
        std::map<std::uint32_t, int> counts;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) ++counts[shownRGB(picture.at(x, y))];
        const auto bg = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                            return a.second < b.second;
                        })->first;
        const std::uint32_t ink = blend(fg, shown, bg);
        if (distance(ink, bg) < 6) {
            note("a text is invisible on its background: \"" + text + "\" " + hex(ink) + " on " + hex(bg) + " (" +
                 where(*view) + ")");
            continue;
        }
        // Only where the text really is drawn in its colour: a screen dimmed
        // or covered by another is not what the text is drawn on.
        int inked = 0;
        for (const auto& [rgb, n] : counts)
            if (distance(rgb, ink) <= 24) inked += n;
        if (inked < 3) continue;
        const double ratio = contrast(ink, bg);
        const double needed = font->pointSize() >= 18 ? 3.0 : 4.5;
        if (ratio + 1e-9 < needed) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", ratio);
            note("a text is too faint: \"" + text + "\" " + hex(ink) + " on " + hex(bg) + " is " + figure + ":1 (" +
                 where(*view) + ")");
        }
    }
}

std::vector<std::string> ScreenChecks::problems() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> all;
    std::set<std::string> once;
    for (const auto& line : layout_)
        if (once.insert(line).second) all.push_back(line);
    all.insert(all.end(), found_.begin(), found_.end());
    return all;
}

double ScreenChecks::contrast(std::uint32_t rgb1, std::uint32_t rgb2) {
    const double a = luminance(rgb1), b = luminance(rgb2);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace journey
