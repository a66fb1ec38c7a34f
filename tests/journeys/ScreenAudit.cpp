#include "tests/journeys/ScreenAudit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "keelbase/foundation/UIImageTheme.hpp"
#include "keelbase/ui/base/FloatingOverList.hpp"
#include "keelbase/ui/lists/EXLoadFailedView.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/WKWebView.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIGestureRecognizer.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UISwitch.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UITextView.hpp"
#include "platform/ui/UIView.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/core/EXSThemeImage.hpp"
#include "tests/journeys/InkSeen.hpp"
#include "tests/journeys/KnownScreenFaults.hpp"
#include "tests/journeys/ScreenViews.hpp"
#include "tests/journeys/SecondReader.hpp"
#include "tests/support/TestSupport.hpp"

namespace journey {

using platform::CGPoint;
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

// A text the paint drew, as the rules read it.
struct Text {
    const platform::DrawnText* drawn;
    std::shared_ptr<UIView> view;  // the view whose drawing drew it
    std::size_t order = 0;         // that view's place in drawing order
    bool underModal = false;
    // Under a toast passing over the screen, which is read once the toast has gone.
    bool underToast = false;
    bool inToast = false;  // a toast's own text
    std::string text;
    const platform::UILabel* label = nullptr;  // when it is a label's own text
    const platform::UITextField* field = nullptr;
    bool placeholder = false;
    // What a person typed is theirs, in whatever language they write.
    bool typed = false;
    double pointSize = 12;
    std::vector<CGRect> lines;  // on screen, as laid down through its clip
    std::vector<CGRect> ink;    // on screen, whole, as the text would draw uncut
    InkSeen seen;
};

CGRect inPoints(const CGRect& pixels, double scale) {
    return {{pixels.origin.x / scale, pixels.origin.y / scale},
            {pixels.size.width / scale, pixels.size.height / scale}};
}

// A label squeezed well short of its letters still draws them whole, above
// and below its box, over the views laid there (a roomy line box a few
// points past its label spills only onto the margin around it).
bool squeezedShort(const std::vector<CGRect>& ink, const CGRect& box) {
    for (const CGRect& line : ink)
        if (box.size.height < 0.75 * line.size.height) return true;
    return false;
}

// The label a title is tied to on its right by a gap it keeps at least
// ("value.left >= title.right + gap"): a row's title and its value. Which of
// the two gives way once the value is longer than the row leaves it is the
// layout's choice by their resistance to being squeezed; a title that does
// not hold out over its value is squeezed by the first long one.
const platform::UILabel* valueTiedAfter(const platform::UILabel& title) {
    using A = platform::NSLayoutAttribute;
    using R = platform::NSLayoutRelation;
    const auto holder = title.superview();
    if (!holder) return nullptr;
    const auto left = [](A a) { return a == A::left || a == A::leading; };
    const auto right = [](A a) { return a == A::right || a == A::trailing; };
    for (const auto& c : holder->constraints()) {
        if (!c->isActive() || c->isBroken() || c->multiplier() != 1) continue;
        const auto first = c->firstItem();
        const auto second = c->secondItem();
        if (!first || !second) continue;
        std::shared_ptr<UIView> other;
        if (second.get() == &title && right(c->secondAttribute()) && left(c->firstAttribute()) &&
            c->relation() == R::greaterThanOrEqual)
            other = first;
        else if (first.get() == &title && right(c->firstAttribute()) && left(c->secondAttribute()) &&
                 c->relation() == R::lessThanOrEqual)
            other = second;
        if (auto* value = dynamic_cast<const platform::UILabel*>(other.get());
            value && value->superview() == holder && !value->isHidden())
            return value;
    }
    return nullptr;
}

// A control with a face a text could be drawn over: its box on screen.
struct Face {
    const UIView* view;
    std::size_t order;
    CGRect box;
    bool whole;  // a switch or slider, whose whole box is its drawing
};

bool holds(const CGRect& box, const CGPoint& p) {
    return p.x >= box.minX() && p.x < box.maxX() && p.y >= box.minY() && p.y < box.maxY();
}

// Whether a scrolling container around `view` can bring a part of its text
// at `part` (screen points, past the container's edge or under a bar laid
// along that edge) into view: it scrolls that way far enough, and no fixed
// view of another stands beside that edge, where a cut item reads as cut.
bool scrollBringsIntoView(const UIView& view, std::size_t order, const CGRect& part, const ShownScreen& screen) {
    const CGPoint mid{part.midX(), part.midY()};
    // Which view lies inside which, by their places in the drawing order (a
    // subtree is drawn in one run): a walk up the tree for each of the
    // screen's faces and views costs the most of the whole audit.
    const auto placeOf = [&](const UIView* v) -> const ViewPlace* {
        const auto at = screen.places.find(v);
        return at == screen.places.end() || at->second.end == 0 ? nullptr : &at->second;
    };
    const ViewPlace* self = placeOf(&view);
    const auto within = [](std::size_t at, std::size_t from, std::size_t end) { return at >= from && at < end; };
    for (auto holder = view.superview(); holder; holder = holder->superview()) {
        const ViewPlace* held = placeOf(holder.get());
        // `other` inside the holder; the holder inside `other` (or it).
        const auto inHolder = [&](const ShownView& other) {
            return held && other.end ? within(other.order, held->order, held->end)
                                    : other.view->isDescendantOfView(holder.get());
        };
        const auto holdsHolder = [&](const ShownView& other) {
            return held && other.end ? within(held->order, other.order, other.end)
                                    : holder->isDescendantOfView(other.view.get());
        };
        const auto relatedToView = [&](const ShownView& other) {
            if (!self || !other.end) return related(other.view.get(), &view);
            return within(other.order, self->order, self->end) || within(self->order, other.order, other.end);
        };
        // A row swiped aside to show its actions slides back.
        if (const auto* cell = dynamic_cast<const platform::UITableViewCell*>(holder.get());
            cell && cell->contentView() && std::abs(cell->contentView()->frame().origin.x) > 0.5) {
            const CGRect box = toScreen(*cell, cell->bounds());
            if ((mid.x < box.minX() || mid.x >= box.maxX()) && mid.y >= box.minY() && mid.y < box.maxY()) return true;
        }
        const auto* scroll = dynamic_cast<const platform::UIScrollView*>(holder.get());
        if (!scroll || !scroll->isScrollEnabled()) continue;
        // Where it shows: inside the containers that clip it.
        const CGRect box = shownFrame(*scroll);
        const auto in = scroll->adjustedContentInset();
        const auto offset = scroll->contentOffset();
        const auto size = scroll->contentSize();
        // How far it scrolls on towards each side.
        const double towardsLeft = offset.x + in.left, towardsTop = offset.y + in.top;
        const double towardsRight = size.width + in.right - scroll->bounds().size.width - offset.x;
        const double towardsBottom = size.height + in.bottom - scroll->bounds().size.height - offset.y;
        // Its edges where it shows: moved in by a bar laid along one after the
        // text, from outside (a screen's bar) or inside (a list's pinned header).
        double left = box.minX(), right = box.maxX(), top = box.minY(), bottom = box.maxY();
        for (const ShownView& face : screen.faces) {
            const UIView* v = face.view.get();
            if (face.order <= order || v == holder.get() || holdsHolder(face) || relatedToView(face)) continue;
            const CGRect f = face.frame.intersection(box);
            if (f.size.width <= 0 || f.size.height <= 0) continue;
            const bool across = f.size.width >= 0.9 * box.size.width, down = f.size.height >= 0.9 * box.size.height;
            // Inside, only a header pinned to its top: a row that scrolls with the text covers it for good.
            if (inHolder(face)) {
                const bool row = dynamic_cast<const platform::UITableViewCell*>(v) ||
                                 dynamic_cast<const platform::UICollectionViewCell*>(v);
                if (!row && across && f.minY() <= box.minY() + 1) top = std::max(top, f.maxY());
                continue;
            }
            if (across && f.minY() <= box.minY() + 1) top = std::max(top, f.maxY());
            if (across && f.maxY() >= box.maxY() - 1) bottom = std::min(bottom, f.minY());
            if (down && f.minX() <= box.minX() + 1) left = std::max(left, f.maxX());
            if (down && f.maxX() >= box.maxX() - 1) right = std::min(right, f.minX());
        }
        // A fixed view of another beside a strip's end, on the part's line: a
        // strip of titles cut there reads as cut (a list's last row above
        // the tab bar does not).
        const auto besideEdge = [&](char side) {
            for (const ShownView& other : screen.views) {
                const UIView* v = other.view.get();
                if (v == holder.get() || inHolder(other) || holdsHolder(other)) continue;
                const CGRect f = other.frame;
                const bool sameRow = f.minY() < part.maxY() && f.maxY() > part.minY();
                if (side == 'r' && sameRow && f.minX() >= right - 4 && f.minX() <= right + 12) return true;
                if (side == 'l' && sameRow && f.maxX() <= left + 4 && f.maxX() >= left - 12) return true;
            }
            return false;
        };
        const bool alongX = scroll->contentSize().width + in.left + in.right > scroll->bounds().size.width + 0.5;
        const bool alongY = scroll->contentSize().height + in.top + in.bottom > scroll->bounds().size.height + 0.5;
        if (alongX && mid.x >= right && towardsRight >= std::min(part.maxX() - right, box.size.width) - 1 &&
            !besideEdge('r'))
            return true;
        if (alongX && mid.x < left && towardsLeft >= std::min(left - part.minX(), box.size.width) - 1 &&
            !besideEdge('l'))
            return true;
        if (alongY && mid.y >= bottom && towardsBottom >= std::min(part.maxY() - bottom, box.size.height) - 1)
            return true;
        if (alongY && mid.y < top && towardsTop >= std::min(top - part.minY(), box.size.height) - 1) return true;
        // Under a view of another that stands across its top or bottom edge
        // (the tab bar's raised button), which what scrolls passes beneath.
        if (alongY)
            for (const ShownView& face : screen.faces) {
                if (face.order <= order || inHolder(face) || holdsHolder(face)) continue;
                const CGRect& f = face.frame;
                if (!holds(f, mid)) continue;
                if (f.minY() < bottom && f.maxY() >= bottom - 1 && towardsBottom >= part.maxY() - f.minY() - 1)
                    return true;
                if (f.maxY() > top && f.minY() <= top + 1 && towardsTop >= f.maxY() - part.minY() - 1) return true;
            }
    }
    return false;
}

// A cell of ink across the edge of what clips its text misses the ink past
// that edge: the part beyond it, where a scroll may bring it into view.
CGRect pastClip(const CGRect& part, const CGRect& clip) {
    const CGRect inside = part.intersection(clip);
    if (area(inside) <= 0 || area(inside) >= area(part) - 1e-9) return part;
    CGRect past = part;
    if (part.maxY() > clip.maxY()) {
        past.origin.y = clip.maxY();
        past.size.height = part.maxY() - clip.maxY();
    } else if (part.minY() < clip.minY()) {
        past.size.height = clip.minY() - part.minY();
    } else if (part.maxX() > clip.maxX()) {
        past.origin.x = clip.maxX();
        past.size.width = part.maxX() - clip.maxX();
    } else if (part.minX() < clip.minX()) {
        past.size.width = clip.minX() - part.minX();
    }
    return past;
}

// A control declared to float over the page's lists covers a row only for as
// long as the row stays under it: no cut where a list the row scrolls in
// moves up and down and has room at its end from the control's top to the
// list's bottom, so that every row it covers, the last one too, scrolls
// clear above it. Over a list with less room, or over a text that does not
// scroll, it cuts.
bool scrollsClearOfFloating(const UIView& view, std::size_t order, const CGPoint& mid,
                            const std::vector<std::pair<const UIView*, std::size_t>>& floatingViews) {
    for (const auto& [shown, drawnAt] : floatingViews) {
        if (drawnAt <= order) continue;
        const UIView& floating = *shown;
        const CGRect cover = toScreen(floating, floating.bounds());
        if (!holds(cover, mid) || view.isDescendantOfView(&floating)) continue;
        for (auto holder = view.superview(); holder; holder = holder->superview()) {
            const auto* scroll = dynamic_cast<const platform::UIScrollView*>(holder.get());
            if (!scroll || !scroll->isScrollEnabled()) continue;
            const auto in = scroll->adjustedContentInset();
            const bool alongY =
                scroll->contentSize().height + in.top + in.bottom > scroll->bounds().size.height + 0.5;
            const CGRect list = toScreen(*scroll, scroll->bounds());
            if (alongY && list.minY() < cover.minY() &&
                in.bottom + 0.5 >= Keelbase::FloatingOverList::roomNeeded(list, cover))
                return true;
        }
    }
    return false;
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

// A text a screen hides on purpose under another view, as `HiddenTexts.txt`
// beside the journeys says: the screen, the view, the text, the reason.
struct HiddenText {
    std::string screen, view, text, reason;
};

std::string trimmed(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

const std::vector<HiddenText>& hiddenTexts() {
    static const auto list = [] {
        std::vector<HiddenText> out;
        std::ifstream in(testsupport::resourcesDir().parent_path() / "tests" / "journeys" / "HiddenTexts.txt");
        std::string line;
        while (std::getline(in, line)) {
            line = trimmed(line);
            if (line.empty() || line.starts_with("#")) continue;
            std::vector<std::string> parts;
            for (std::size_t from = 0;;) {
                const auto bar = line.find('|', from);
                parts.push_back(trimmed(line.substr(from, bar == std::string::npos ? std::string::npos : bar - from)));
                if (bar == std::string::npos) break;
                from = bar + 1;
            }
            // An entry without its reason holds nothing.
            if (parts.size() == 4 && !parts[3].empty()) out.push_back({parts[0], parts[1], parts[2], parts[3]});
        }
        return out;
    }();
    return list;
}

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
    // A key left in a sentence, or one the tables lack, in any case: words
    // joined by "_" with a letter on both sides of one ("common_text_ok",
    // "KYC_STATUS_PENDING"), or a key of the tables ("login_17"). A mail or
    // web address is written as it is.
    const auto isWordChar = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    static const std::regex whole("^[A-Za-z][A-Za-z0-9]*(_[A-Za-z0-9]+)+$");
    if (std::regex_match(text, whole)) return true;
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
            tokens[t + 1].digits > 0 && tokens[t + 2].kind == other && text[tokens[t + 2].begin] == '*')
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
        const std::uint32_t mean = (std::uint32_t(std::lround(r / n)) << 16) |
                                   (std::uint32_t(std::lround(g / n)) << 8) | std::uint32_t(std::lround(b / n));
        if (std::all_of(inks.begin(), inks.end(), [&](std::uint32_t c) { return distance(c, mean) <= 60; }))
            colour = mean;
    }
    glyphs_.emplace(image.get(), std::make_pair(image, colour));
    return colour;
}

bool ScreenAudit::drawsNothing(const std::shared_ptr<platform::UIImage>& image) const {
    if (image->isEmpty()) return true;
    if (!image->images().empty()) return false;
    std::lock_guard lock(imagesMutex_);
    if (const auto known = blank_.find(image.get()); known != blank_.end()) return known->second.second;
    bool blank = true;
    const int w = image->pixelWidth(), h = image->pixelHeight();
    for (int y = 0; y < h && blank; ++y)
        for (int x = 0; x < w && blank; ++x) blank = image->pixelAt(x, y).a == 0;
    blank_.emplace(image.get(), std::make_pair(image, blank));
    return blank;
}

std::uint64_t ScreenAudit::shapeOf(const std::shared_ptr<platform::UIImage>& image) const {
    std::lock_guard lock(imagesMutex_);
    if (const auto known = shapes_.find(image.get()); known != shapes_.end()) return known->second.second;
    // The glyph's outline: its size and which pixels it covers, whatever its colour.
    std::uint64_t hash =
        1469598103934665603ull ^ (std::uint64_t(image->pixelWidth()) << 32 | unsigned(image->pixelHeight()));
    for (int y = 0; y < image->pixelHeight(); ++y)
        for (int x = 0; x < image->pixelWidth(); ++x)
            hash = (hash ^ (image->pixelAt(x, y).a >= 128)) * 1099511628211ull;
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

std::vector<ScreenFault> ScreenAudit::run(const ShownScreen& screen, const ScreenPicture& picture,
                                          TextsRead* read) const {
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
    // A fault of a text the paint drew, outlined where its ink lies.
    const auto textFault = [&](const char* rule, const auto& t, std::string detail = {}) {
        fault(rule, t.view.get(), t.text, std::move(detail));
        CGRect box;
        for (std::size_t i = 0; i < t.lines.size(); ++i) box = i == 0 ? t.lines[i] : box.unionWith(t.lines[i]);
        if (!t.lines.empty()) out.back().frame = box;
    };
    ColourCount colours;
    // Whether a box of the picture is all one colour.
    const auto drewNothing = [&](const CGRect& box) {
        const PixelBox b = pixelsOf(box, picture);
        if (b.x1 - b.x0 < 8 || b.y1 - b.y0 < 8) return false;
        colours.count(picture, b.x0, b.y0, b.x1, b.y1);
        return colours.near(colours.commonest(), 6) >= colours.counted();
    };
    std::vector<Face> faces;
    for (std::size_t i = 0; i < screen.views.size(); ++i) {
        const ShownView& shown = screen.views[i];
        const UIView& view = *shown.view;
        if (area(shown.frame) < 1) continue;
        if (auto* image = dynamic_cast<const platform::UIImageView*>(&view)) {
            using State = platform::UIImageView::AddressedImage;
            if (area(shown.frame) < 16) continue;
            // Given a picture that draws nothing: a gap where an icon should be.
            // A button's own is the button's to answer for, below.
            const bool buttons = dynamic_cast<const platform::UIButton*>(view.superview().get()) != nullptr;
            if (!buttons && image->image() && drawsNothing(image->image()))
                fault("empty picture", &view, {}, "its picture draws nothing");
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
                faces.push_back({&view, shown.order, shown.frame, true});
            } else if (auto* button = dynamic_cast<const platform::UIButton*>(control)) {
                // A button given a picture that draws nothing, and no title: it shows nothing at all.
                const auto title = button->currentTitle();
                if (button->currentImage() && drawsNothing(button->currentImage()) && (!title || title->empty()) &&
                    !button->currentBackgroundImage())
                    fault("empty picture", &view, {}, "a button whose picture draws nothing");
                platform::CGFloat r = 0, g = 0, b = 0, a = 0;
                const bool filled = button->backgroundColor() && button->backgroundColor()->getRed(&r, &g, &b, &a) &&
                                    a * shownAlpha(view) >= 0.3;
                if (filled || button->currentBackgroundImage()) {
                    faces.push_back({&view, shown.order, shown.frame, false});
                } else if (button->currentImage() && button->imageView() && !button->imageView()->isHidden()) {
                    const CGRect icon = toScreen(*button->imageView(), button->imageView()->bounds());
                    faces.push_back({&view, shown.order, icon.intersection(shown.frame), false});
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

    // Every text the paint drew, with the ink it lays down alone where it stands.
    std::vector<Text> texts;
    const double scale = picture.scale;
    for (const platform::DrawnText& drawn : screen.drawn) {
        if (drawn.opacity < 0.05 || drawn.text.empty()) continue;
        Text t{&drawn, drawn.view.lock()};
        if (!t.view) continue;
        if (const auto place = screen.places.find(t.view.get()); place != screen.places.end()) {
            t.order = place->second.order;
            t.underModal = place->second.underModal;
        } else {
            t.order = screen.places.size();
        }
        t.text = drawn.text;
        t.pointSize = drawn.pointSize;
        const bool ownLayer = drawn.layer.lock() == t.view->layer();
        if (auto* label = dynamic_cast<const platform::UILabel*>(t.view.get()); label && ownLayer) {
            t.label = label;
            t.text = label->text();
        } else if (auto* field = dynamic_cast<const platform::UITextField*>(t.view.get()); field && ownLayer) {
            t.field = field;
            t.placeholder = field->text().empty();
            t.typed = !t.placeholder;
            if (t.typed) t.text = field->text();
        } else if (auto* editor = dynamic_cast<const platform::UITextView*>(t.view.get()); editor && ownLayer) {
            t.typed = editor->isEditable();
        }
        for (const CGRect& line : drawn.lines) {
            const CGRect whole = inPoints(line, scale);
            t.ink.push_back(whole);
            if (const CGRect laid = whole.intersection(inPoints(drawn.clip, scale)); area(laid) > 0)
                t.lines.push_back(laid);
        }
        // Wholly outside what clips it or the screen, it is not on the screen
        // (a row scrolled away, a page of a pager beside this one).
        if (t.lines.empty()) continue;
        t.seen = InkSeen::of(drawn, picture);
        bool inToast = false;
        for (const UIView* v = t.view.get(); v && !inToast; v = v->superview().get())
            inToast = dynamic_cast<const progresshud::ProgressHUD*>(v) != nullptr || passingStrip(*v);
        t.inToast = inToast;
        t.underToast = !inToast && std::any_of(screen.toasts.begin(), screen.toasts.end(), [&](const CGRect& toast) {
            return std::any_of(t.lines.begin(), t.lines.end(),
                               [&](const CGRect& l) { return area(l.intersection(toast)) > 0; });
        });
        texts.push_back(std::move(t));
    }

    // Each text's ink in the picture: a part missing (cut by what clips it
    // or the screen's edge, or under another view) is a fault, save where a
    // modal lies over it, a toast passes or a scrolling container brings it
    // into view; a text wholly missing is hidden, unless its screen says why.
    const auto hiddenOnPurpose = [&](const Text& t) {
        for (const auto& entry : hiddenTexts())
            if (KnownScreenFaults::matches(entry.screen, screen.name) &&
                KnownScreenFaults::matches(entry.view, where(*t.view)) &&
                KnownScreenFaults::matches(entry.text, KnownScreenFaults::oneLine(t.text)))
                return true;
        return false;
    };
    // The view painted over a point of a text, drawn after it, for the fault's words.
    const auto coverAt = [&](const Text& t, const CGPoint& p) -> const UIView* {
        const UIView* found = nullptr;
        for (const ShownView& face : screen.faces)
            if (face.order > t.order && holds(face.frame, p) && !related(face.view.get(), t.view.get()))
                found = face.view.get();
        return found;
    };
    // A text drawn again over itself, the same words in the same place (a
    // selected title in its highlight's colour), shows by that copy.
    const auto shownByItsCopy = [&](const Text& t) {
        for (const Text& other : texts) {
            if (&other == &t || other.order < t.order || other.text != t.text || !(other.seen.seen > 0)) continue;
            for (const CGRect& a : t.ink)
                for (const CGRect& b : other.ink)
                    if (area(a.intersection(b)) >= 0.6 * std::max(area(a), area(b))) return true;
        }
        return false;
    };
    // The controls declared to float over the page's lists, in drawing order.
    std::vector<std::pair<const UIView*, std::size_t>> floatingViews;
    for (const auto& [v, place] : screen.places)
        if (!place.underModal && dynamic_cast<const Keelbase::FloatingOverList*>(v))
            floatingViews.emplace_back(v, place.order);
    TextsRead counts;
    for (Text& t : texts) {
        const UIView& view = *t.view;
        const InkSeen& seen = t.seen;
        // The part of its ink a person can make out: a sliver is no letter.
        const bool shown = seen.seen > 0 && seen.seen * 20 >= seen.core;
        if (shown) ++counts.shown;
        if (t.underModal) {
            if (shown) ++counts.read;
            continue;
        }
        const bool cutMeant = t.label && t.label->cutIntended();
        const CGRect clip = inPoints(t.drawn->clip, scale);
        if (!seen.missing.empty() && shownByItsCopy(t)) {
            if (shown) ++counts.read;
            continue;
        }
        int missing = 0;
        std::string how;
        // Under the page a failed load lays over the content it stands for.
        bool replaced = false;
        // A chart a person holds shows the readouts of the point under the
        // finger over its own texts, which it shows again once let go.
        const auto* chart = dynamic_cast<const Swap::COKLineChartView*>(&view);
        const bool held = chart && chart->sightView() && !chart->sightView()->isHidden();
        for (const InkSeen::Cell& cell : seen.missing) {
            const CGRect whole{{cell.x0 / scale, cell.y0 / scale},
                               {(cell.x1 - cell.x0) / scale, (cell.y1 - cell.y0) / scale}};
            const CGRect part = pastClip(whole, clip);
            const CGPoint mid{part.midX(), part.midY()};
            // A toast passes over whatever it touches, to its edge and the
            // cell beside it, which is judged against the toast's colour.
            if (std::any_of(screen.toasts.begin(), screen.toasts.end(), [&](const CGRect& toast) {
                    return area(toast.insetBy(-2, -2).intersection(whole)) > 0;
                }))
                continue;
            const bool clipped = !holds(clip, mid);
            // What was typed scrolls inside its field, to the caret, as a person moves through it.
            if (clipped && t.typed) continue;
            if (scrollBringsIntoView(view, t.order, part, screen)) continue;
            if (scrollsClearOfFloating(view, t.order, mid, floatingViews)) continue;
            if (held && !clipped && mid.x >= 0 && mid.y >= 0 && mid.x < picture.width / scale &&
                mid.y < picture.height / scale)
                continue;
            missing += cell.core;
            if (!how.empty()) continue;
            const bool offScreen =
                mid.x < 0 || mid.y < 0 || mid.x >= picture.width / scale || mid.y >= picture.height / scale;
            if (offScreen)
                how = "cut at the screen's edge";
            else if (clipped)
                how = t.placeholder ? "the placeholder runs past its field" : "cut by the container that clips it";
            else if (const UIView* cover = coverAt(t, mid)) {
                how = "cut under " + where(*cover);
                for (const UIView* v = cover; v && !replaced; v = v->superview().get())
                    replaced = dynamic_cast<const Keelbase::EXLoadFailedView*>(v) != nullptr;
            }
            else
                how = "part of its ink is not in the picture";
        }
        // Faint pixels at a glyph's edge aside, a part of a letter or more.
        const int enough = std::max(static_cast<int>(std::lround(6 * scale * scale / 4)), seen.core / 33);
        char share[64];
        std::snprintf(share, sizeof share, "; %d of its %d pixels of ink missing", missing, seen.core);
        if (!shown) {
            // All of it missing, not by a scroll: hidden, where nothing modal explains it.
            // A view still moving into place (a drop-down opening) is drawn where
            // it is on its way, not where it will stand, and a sheet not opened
            // yet (no room at all) shows nothing: either is judged at rest.
            bool moving = false;
            for (const UIView* v = &view; v && !moving; v = v->superview().get())
                moving = !v->layer()->animationKeys().empty() ||
                         (v != &view && v->superview() && area(toScreen(*v, v->bounds())) <= 0);
            if (missing >= enough && missing * 2 >= seen.core && !cutMeant && !replaced && !moving &&
                !hiddenOnPurpose(t))
                textFault("hidden", t,
                          (how.starts_with("cut under ") ? "wholly under " + how.substr(10) : how) + share);
            continue;
        }
        ++counts.read;
        if (t.drawn->truncated && !cutMeant)
            textFault("cut", t, "the text is cut short");
        else if (t.label && squeezedShort(t.ink, toScreen(view, view.bounds())) && !cutMeant)
            textFault("cut", t, "the label is shorter than its text, which runs over what lies beside it");
        else if (missing >= enough && !cutMeant)
            textFault("cut", t, how + share);
        // A row's title beside its value keeps its width whatever the value
        // says: judged on the row as laid out, before a long value squeezes it.
        constexpr auto across = platform::UILayoutConstraintAxis::horizontal;
        if (t.label && t.label->numberOfLines() == 1 && !cutMeant && !t.label->text().empty())
            if (const auto* value = valueTiedAfter(*t.label);
                value && t.label->contentCompressionResistancePriorityForAxis(across) <=
                             value->contentCompressionResistancePriorityForAxis(across))
                textFault("squeezed title", t,
                          "it does not hold its width over the value beside it (\"" +
                              KnownScreenFaults::oneLine(value->text()).substr(0, 40) + "\"), which a long value squeezes");
    }
    if (read) *read = counts;

    for (const Text& t : texts) {
        if (t.underModal && !(t.seen.seen > 0)) continue;
        const std::string& text = t.text;
        const bool key = isLookupKey(text);
        if (key) textFault("lookup key", t);
        if (looksLikeClassName(text)) textFault("type name", t);
        // What a person typed is written as they wrote it.
        if (!t.typed && gluesFigureToWord(text)) textFault("glued figure", t, "a figure runs into its word");
        if (!t.typed && gluesFigures(text)) textFault("glued figure", t, "a figure runs into another");
        if (showsNoNumber(text)) textFault("no number", t, "a figure that is no number");
        // A key is no English of its own: it says so once.
        const bool asIs = t.typed || key || (t.label && t.label->writtenAsIs());
        if (const auto run = asIs ? std::string() : foreignRun(screen.language, text); !run.empty())
            textFault("language", t, "\"" + run + "\" is English on a screen in " + screen.language);
    }

    // Texts on top of each other, or glued side by side; texts over a control
    // of another. The geometry first: whether one holds the other is asked
    // only of the pairs that meet.
    // Whether a text is covered near a box, by a view laid over it or what clips it (not by another text's ink).
    const auto inkMissingIn = [&](const Text& t, const CGRect& box) {
        const CGRect near = box.insetBy(-4, -2);
        const CGRect clip = inPoints(t.drawn->clip, scale);
        return std::any_of(t.seen.missing.begin(), t.seen.missing.end(), [&](const InkSeen::Cell& cell) {
            const CGRect part{{cell.x0 / scale, cell.y0 / scale},
                              {(cell.x1 - cell.x0) / scale, (cell.y1 - cell.y0) / scale}};
            if (area(part.intersection(near)) <= 0) return false;
            const CGPoint mid{part.midX(), part.midY()};
            return !holds(clip, mid) || coverAt(t, mid) != nullptr;
        });
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Text& a = texts[i];
        // A text nobody sees (wholly under another view) lies over nothing a person reads.
        if (a.lines.empty() || a.underModal || a.underToast || !(a.seen.seen > 0)) continue;
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Text& b = texts[j];
            if (b.lines.empty() || b.underModal || b.underToast || !(b.seen.seen > 0)) continue;
            const char* rule = nullptr;
            for (const CGRect& la : a.lines) {
                for (const CGRect& lb : b.lines) {
                    const CGRect both = la.intersection(lb);
                    // Where one of the two is covered (a row passing under a pinned
                    // header) they do not meet in the picture: that cover is the cut rule's.
                    if (both.size.width >= 1 && both.size.height >= 1 && !inkMissingIn(a, both) &&
                        !inkMissingIn(b, both)) {
                        rule = "overlap";
                        break;
                    }
                    // Side by side on one line with no room between them: closer
                    // than a quarter of the text's size is closer than a space.
                    const double shared = std::min(la.maxY(), lb.maxY()) - std::max(la.origin.y, lb.origin.y);
                    if (shared < 0.5 * std::min(la.size.height, lb.size.height)) continue;
                    const double gap = std::max(lb.origin.x - la.maxX(), la.origin.x - lb.maxX());
                    if (gap < 0.25 * std::min(a.pointSize, b.pointSize) && !inkMissingIn(a, lb) &&
                        !inkMissingIn(b, la)) {
                        rule = "touching";
                        break;
                    }
                }
                if (rule) break;
            }
            if (!rule || related(a.view.get(), b.view.get())) continue;
            // The same words drawn again over themselves (a selected title's copy) read once.
            if (a.text == b.text && std::any_of(a.ink.begin(), a.ink.end(), [&](const CGRect& ia) {
                    return std::any_of(b.ink.begin(), b.ink.end(), [&](const CGRect& ib) {
                        return area(ia.intersection(ib)) >= 0.6 * std::max(area(ia), area(ib));
                    });
                }))
                continue;
            const std::string other = "\"" + b.text + "\" (" + where(*b.view) + ")";
            textFault(rule, a, std::string(rule) == "overlap" ? "drawn over " + other : "no gap before " + other);
        }
        // A toast passes over the controls of the screen and takes no touch.
        for (const Face& f : a.inToast ? std::vector<Face>{} : faces) {
            if (f.order > a.order) continue;
            for (const CGRect& line : a.lines) {
                const CGRect both = line.intersection(f.box);
                if (both.size.width < 2 || both.size.height < 2) continue;
                // A text wholly on a button's face reads as its title; one across its edge does not.
                if (!f.whole && area(both) >= 0.9 * area(line)) continue;
                if (related(a.view.get(), f.view)) break;
                textFault("over control", a, "drawn over " + where(*f.view));
                break;
            }
        }
    }

    // A title and its value on one row share a line: a value placed right of
    // its title but a line below it reads as the next row's. A row stacked
    // down its axis says the value goes below.
    // A label that takes a touch (a tap on it, or a button laid over it) is
    // an action of the row, never its value.
    const auto isAction = [&](const Text& label) {
        const UIView& view = *label.view;
        if (view.isUserInteractionEnabled() && !view.gestureRecognizers().empty()) return true;
        const CGRect box = toScreen(view, view.bounds());
        return std::any_of(screen.views.begin(), screen.views.end(), [&](const ShownView& other) {
            return dynamic_cast<const platform::UIControl*>(other.view.get()) &&
                   (other.order > label.order || view.isDescendantOfView(other.view.get())) &&
                   area(other.frame.intersection(box)) >= 0.8 * area(box);
        });
    };
    std::map<const UIView*, std::vector<const Text*>> rows;
    for (const Text& t : texts)
        if (t.label && t.lines.size() == 1 && !t.underModal && t.seen.seen > 0 && t.view->superview())
            rows[t.view->superview().get()].push_back(&t);
    for (const auto& entry : rows) {
        const UIView* row = entry.first;
        const std::vector<const Text*>& labels = entry.second;
        if (labels.size() < 2) continue;
        if (const auto* stack = dynamic_cast<const platform::UIStackView*>(row);
            stack && stack->axis() == platform::UILayoutConstraintAxis::vertical)
            continue;
        const CGRect box = toScreen(*row, row->bounds());
        const auto lineOf = [](const Text* t) { return t->lines.front(); };
        // Whether a label of the row stands on the same line as a box, on one side of it.
        const auto besideOnItsLine = [&](const CGRect& line, bool right, const Text* except) {
            return std::any_of(labels.begin(), labels.end(), [&](const Text* other) {
                if (other == except) return false;
                const CGRect o = lineOf(other);
                const double shared = std::min(o.maxY(), line.maxY()) - std::max(o.minY(), line.minY());
                if (shared < 0.25 * std::min(o.height(), line.height())) return false;
                return right ? o.minX() >= line.maxX() : o.maxX() <= line.minX();
            });
        };
        for (const Text* title : labels) {
            const CGRect lt = lineOf(title);
            if (lt.maxX() > box.midX() || besideOnItsLine(lt, true, title)) continue;
            for (const Text* value : labels) {
                if (value == title || isAction(*value)) continue;
                const CGRect lv = lineOf(value);
                const bool right = lv.minX() >= lt.maxX() + 8 && lv.maxX() >= box.maxX() - 0.3 * box.width();
                // Its ink starts where the title's line ends, within the room of a line.
                const bool lineBelow =
                    lv.minY() >= lt.maxY() - 0.25 * lt.height() && lv.minY() <= lt.maxY() + 1.2 * title->pointSize;
                // One with a text of its own beside it on its line is a caption with its value, not a value.
                if (!right || !lineBelow || besideOnItsLine(lv, false, value) || besideOnItsLine(lv, true, value))
                    continue;
                // A note under a value that stands by the title (a block of two lines the title is centred on).
                const bool noteOfAValue = std::any_of(labels.begin(), labels.end(), [&](const Text* other) {
                    if (other == title || other == value) return false;
                    const CGRect o = lineOf(other);
                    return o.minX() >= lt.maxX() + 8 && o.minY() < lv.minY() && o.maxY() > lt.minY() &&
                           o.minY() < lt.maxY();
                });
                if (noteOfAValue) continue;
                textFault("alignment", *value, "a line below its title \"" + title->text + "\"");
            }
        }
    }

    // Contrast of each text against what it is drawn on: its view's own
    // fill, else what lies just around its ink in the picture.
    for (const Text& t : texts) {
        const UIView& view = *t.view;
        if (t.underModal || t.underToast || !(t.seen.seen > 0) || insideDisabledControl(view)) continue;
        // A text partly covered is the cut rule's: its colours are judged
        // where it shows whole, not against what covers it.
        if (!t.seen.missing.empty() && t.seen.seen * 5 < t.seen.core * 4) continue;
        // A sliver of a line (a row passing under a bar, a figure at the
        // chart's edge) is no letter to read.
        bool letters = false;
        for (std::size_t i = 0; i < t.lines.size() && !letters; ++i)
            for (const CGRect& whole : t.ink)
                if (area(whole.intersection(t.lines[i])) > 0 && t.lines[i].height() >= 0.4 * whole.height() &&
                    t.lines[i].width() >= std::min(whole.width(), 0.5 * t.pointSize))
                    letters = true;
        if (!letters) continue;
        // A toast fading in or out reads once it stands whole.
        if (t.inToast && t.drawn->opacity < 0.99) continue;
        // Its colour as the paint drew it.
        const std::uint32_t fg = t.drawn->colour & 0xffffff;
        const double alpha = (t.drawn->colour >> 24) / 255.0;
        const double shownAlpha = alpha * t.drawn->opacity;
        if (shownAlpha < 0.05) continue;
        std::uint32_t bg = t.seen.background;
        bool known = t.seen.backgroundKnown;
        if (const auto& fill = view.backgroundColor()) {
            double fillAlpha = 0;
            const std::uint32_t own = rgbOf(*fill, &fillAlpha);
            // Its own fill, unless the picture shows another colour around its ink (a fill cut away).
            if (fillAlpha > 0.99 && (!known || distance(own, bg) <= 24)) bg = own, known = true;
        }
        if (!known) continue;
        const std::uint32_t ink = blend(fg, shownAlpha, bg);
        if (distance(ink, bg) < 6) {
            textFault("invisible", t, hex(ink) + " on " + hex(bg));
            continue;
        }
        const double ratio = contrast(ink, bg);
        const double needed = t.pointSize >= 18 ? 3.0 : 4.5;
        if (ratio + 1e-9 < needed) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.2f", ratio);
            textFault("faint", t, hex(ink) + " on " + hex(bg) + " is " + figure + ":1");
        }
    }

    // An icon or a glyph button must stand out from what lies behind it as a
    // text does, if less: 3:1.
    for (const ShownView& shown : screen.views) {
        const auto* icon = dynamic_cast<const platform::UIImageView*>(shown.view.get());
        if (!icon || !icon->image() || icon->image()->isEmpty() || !icon->imageAddress().empty()) continue;
        const CGRect box = shown.frame;
        if (box.size.width > kIconSide || box.size.height > kIconSide || area(box) < 16) continue;
        // A face inside the icon's subtree or around it is its own: told by their places in drawing order.
        const auto own = [&](const ShownView& face) {
            if (!face.end || !shown.end) return related(face.view.get(), icon);
            return (face.order >= shown.order && face.order < shown.end) ||
                   (shown.order >= face.order && shown.order < face.end);
        };
        const bool coveredPart = std::any_of(screen.faces.begin(), screen.faces.end(), [&](const ShownView& face) {
            return face.order > shown.order && area(face.frame.intersection(box)) > 0 && !own(face);
        });
        if (insideDisabledControl(*icon) || coveredPart || !glyphControl(*icon)) continue;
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
    if (reach == ReaderReach::every) {
        // A picture this audit met before (the same state looked at again)
        // was read then and its faults said: each distinct one is read once.
        // What is judged depends on the screen's language and its pages too.
        std::uint64_t hash = 1469598103934665603ull;
        for (const auto p : picture.pixels) hash = (hash ^ p) * 1099511628211ull;
        for (const char c : screen.language) hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
        for (const ShownPage& page : screen.pages)
            for (const char c : page.url + (page.loaded ? "+" : "-")) hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
        std::lock_guard lock(imagesMutex_);
        if (!picturesRead_.insert(hash).second) return;
    }
    if (reach == ReaderReach::screens) {
        std::lock_guard lock(imagesMutex_);
        whole = screensRead_.insert(screen.name + " in " + screen.language).second;
    }
    if (!whole && screen.pages.empty()) return;
    auto read = SecondReader::shared().judge(screen, picture, whole);
    out.insert(out.end(), std::make_move_iterator(read.begin()), std::make_move_iterator(read.end()));
}

}  // namespace journey
