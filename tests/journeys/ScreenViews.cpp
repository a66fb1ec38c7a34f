#include "tests/journeys/ScreenViews.hpp"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <typeinfo>
#include <vector>

#include "keelbase/foundation/LanguageHandler.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/graphics/UIFont.hpp"
#include "platform/services/WKWebView.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIResponder.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace journey {

using platform::CGPoint;
using platform::CGRect;
using platform::UIView;

namespace {

// The views the audit reads: texts, pictures, pages and controls.
bool audited(const UIView& view) {
    return dynamic_cast<const platform::UIControl*>(&view) || dynamic_cast<const platform::UIImageView*>(&view) ||
           dynamic_cast<const platform::UILabel*>(&view) || dynamic_cast<const platform::WKWebView*>(&view) ||
           view.isTextInput();
}

}  // namespace

std::string controllerTypeName(const platform::UIViewController& controller) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(controller).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(controller).name();
    std::free(name);
    return out;
}

double shownAlpha(const UIView& view) {
    double alpha = 1;
    for (const UIView* v = &view; v; v = v->superview().get()) {
        if (v->isHidden()) return 0;
        alpha *= v->alpha();
    }
    return alpha;
}

CGRect shownFrame(const UIView& view) {
    const UIView* top = &view;
    while (top->superview()) top = top->superview().get();
    CGRect r = view.convertRectToView(view.bounds(), top);
    for (const UIView* v = view.superview().get(); v; v = v->superview().get())
        if (v->clipsToBounds()) r = r.intersection(v->convertRectToView(v->bounds(), top));
    r = r.intersection(top->bounds());
    const auto t = top->layer()->transformToSuperlayer();
    const auto a = t.apply(r.origin), b = t.apply({r.maxX(), r.maxY()});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

bool related(const UIView* a, const UIView* b) {
    return a == b || a->isDescendantOfView(b) || b->isDescendantOfView(a);
}

std::shared_ptr<UIView> viewTouchedAt(CGPoint screenPoint) {
    auto windows = platform::UIApplication::shared().windows();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        const auto local = (*it)->layer()->transformToSuperlayer().inverted().apply(screenPoint);
        if (auto hit = (*it)->hitTest(local)) return hit;
    }
    return nullptr;
}

std::string screenTypeName(const platform::UIViewController& controller) {
    std::string name = controllerTypeName(controller);
    if (!name.starts_with("platform::") || !controller.isViewLoaded()) return name;
    // A plain controller holding a view of the program is named by that view.
    std::vector<std::shared_ptr<UIView>> level{const_cast<platform::UIViewController&>(controller).view()};
    while (!level.empty()) {
        std::vector<std::shared_ptr<UIView>> next;
        for (const auto& view : level) {
            const std::string type = platform::viewTypeName(view.get());
            if (!type.starts_with("platform::")) return name + " (" + type + ")";
            next.insert(next.end(), view->subviews().begin(), view->subviews().end());
        }
        level = std::move(next);
    }
    return name;
}

std::string frontScreenName() {
    std::string name;
    const auto add = [&](const std::string& part) { name += (name.empty() ? "" : " + ") + part; };
    for (const auto& window : platform::UIApplication::shared().windows()) {
        if (window->isHidden()) continue;
        const auto front = window->frontViewController();
        // The root and the screens it presents show as the screen in front.
        std::set<const UIView*> chain;
        for (auto vc = window->rootViewController(); vc; vc = vc->presentedViewController())
            if (vc->isViewLoaded()) chain.insert(vc->view().get());
        if (front) {
            // A window with a screen of its own is in front of those below it.
            name.clear();
            add(screenTypeName(*front));
        }
        const double screenArea = window->bounds().size.width * window->bounds().size.height;
        for (const auto& sub : window->subviews()) {
            if (chain.contains(sub.get()) || sub->isHidden() || sub->alpha() < 0.01) continue;
            const CGRect r = shownFrame(*sub);
            // A sheet, an alert, a drawer or a pop-up; a toast, a banner or a
            // spinner waiting for a reply is no screen of its own.
            if (r.size.width * r.size.height < 0.25 * screenArea) continue;
            if (platform::viewTypeName(sub.get()).ends_with("ProgressHUD")) continue;
            auto owner = sub->viewController();
            add(owner ? screenTypeName(*owner) : platform::viewTypeName(sub.get()));
        }
    }
    return name;
}

std::string chosenLanguage() {
    const auto& bundle = Keelbase::LanguageHandler::shareInstance().bundle;
    return bundle ? bundle->bundlePath().stem().string() : "en";
}

namespace {

constexpr double kFar = 1e9;

// A box stretched without end along the axes a scrolling container moves.
CGRect stretched(CGRect r, bool alongX, bool alongY) {
    if (alongX) r.origin.x = -kFar, r.size.width = 2 * kFar;
    if (alongY) r.origin.y = -kFar, r.size.height = 2 * kFar;
    return r;
}

// A box of a window's coordinates on the screen.
CGRect onScreen(const UIView& window, const CGRect& r) {
    if (r.size.width >= kFar && r.size.height >= kFar) return r;
    const auto t = window.layer()->transformToSuperlayer();
    const auto a = t.apply(r.origin), b = t.apply({r.maxX(), r.maxY()});
    CGRect out{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    if (r.size.width >= kFar) out.origin.x = -kFar, out.size.width = 2 * kFar;
    if (r.size.height >= kFar) out.origin.y = -kFar, out.size.height = 2 * kFar;
    return out;
}

double areaOf(const CGRect& r) {
    return r.size.width > 0 && r.size.height > 0 ? r.size.width * r.size.height : 0;
}

// What is left of `parts` once `cover` is taken away: each part split in up to four.
void takeAway(std::vector<CGRect>& parts, const CGRect& cover) {
    std::vector<CGRect> out;
    for (const CGRect& p : parts) {
        const CGRect both = p.intersection(cover);
        if (areaOf(both) <= 0) {
            out.push_back(p);
            continue;
        }
        if (both.minY() > p.minY()) out.push_back({p.minX(), p.minY(), p.width(), both.minY() - p.minY()});
        if (both.maxY() < p.maxY()) out.push_back({p.minX(), both.maxY(), p.width(), p.maxY() - both.maxY()});
        if (both.minX() > p.minX()) out.push_back({p.minX(), both.minY(), both.minX() - p.minX(), both.height()});
        if (both.maxX() < p.maxX()) out.push_back({both.maxX(), both.minY(), p.maxX() - both.maxX(), both.height()});
    }
    // Slivers narrower than a point show nothing a person reads.
    parts.clear();
    for (const CGRect& p : out)
        if (p.width() >= 1 && p.height() >= 1) parts.push_back(p);
}

bool scrollsAlongX(const platform::UIScrollView& s) {
    const auto in = s.adjustedContentInset();
    return s.isScrollEnabled() && s.contentSize().width + in.left + in.right > s.bounds().size.width + 0.5;
}

bool scrollsAlongY(const platform::UIScrollView& s) {
    const auto in = s.adjustedContentInset();
    return s.isScrollEnabled() && s.contentSize().height + in.top + in.bottom > s.bounds().size.height + 0.5;
}

struct Drawn {
    std::shared_ptr<UIView> view;
    CGRect frame;     // on screen, cut to what clips it
    CGRect cutBox;    // on screen
    CGRect screenBox;
    // The child of the nearest scrolling container that holds it: what lies
    // outside that child moves away from it as the container scrolls.
    const UIView* scrollRow = nullptr;
    bool face = false;
    bool toast = false;
    const UIView* root = nullptr;
};

}  // namespace

ShownScreen gatherViews(const std::vector<std::shared_ptr<UIView>>& roots,
                        const std::vector<const UIView*>& overTheScreen) {
    ShownScreen screen;
    // Views in drawing order, each with the end of its subtree in that order.
    std::vector<Drawn> order;
    std::vector<std::size_t> subtreeEnd;
    struct Around {
        CGRect clip, cut, screen;  // in the root's coordinates
        const UIView* scrollRow;
        bool inToast;
    };
    std::function<void(const std::shared_ptr<UIView>&, const UIView&, double, Around)> walk =
        [&](const std::shared_ptr<UIView>& view, const UIView& root, double alpha, Around around) {
            if (view->isHidden() || view->alpha() < 0.01) return;
            alpha *= view->alpha();
            const CGRect box = view->convertRectToView(view->bounds(), &root);
            const bool toast = around.inToast || dynamic_cast<const progresshud::ProgressHUD*>(view.get());
            const std::size_t at = order.size();
            Drawn d{view, onScreen(root, box.intersection(around.clip)), onScreen(root, around.cut),
                    onScreen(root, around.screen), around.scrollRow, false, toast, &root};
            // A face hides what lies under it; so does the dimming of a sheet
            // or an alert, faint as it is, laid over most of the screen. A
            // small translucent one (a tab's highlight) is seen through.
            platform::CGFloat r = 0, g = 0, b = 0, a = 0;
            const bool coloured = view->backgroundColor() && view->backgroundColor()->getRed(&r, &g, &b, &a);
            const auto* image = dynamic_cast<const platform::UIImageView*>(view.get());
            const double rootArea = areaOf(root.bounds());
            d.face = !toast && at > 0 &&
                     ((coloured && a * alpha >= 0.9) || (image && image->image() && alpha >= 0.9) ||
                      (coloured && a * alpha > 0.01 && areaOf(d.frame) >= 0.5 * rootArea));
            order.push_back(d);
            subtreeEnd.push_back(0);
            Around inner = around;
            inner.inToast = toast;
            if (auto* scroll = dynamic_cast<const platform::UIScrollView*>(view.get())) {
                const bool x = scrollsAlongX(*scroll), y = scrollsAlongY(*scroll);
                if (x || y) {
                    inner.cut = stretched(inner.cut, x, y).intersection(stretched(box, x, y));
                    inner.screen = stretched(inner.screen, x, y);
                } else {
                    inner.cut = inner.cut.intersection(box);
                }
                inner.clip = inner.clip.intersection(box);
                for (const auto& sub : view->subviews())
                    walk(sub, root, alpha, {inner.clip, inner.cut, inner.screen, x || y ? sub.get() : around.scrollRow,
                                            inner.inToast});
            } else {
                if (view->clipsToBounds()) {
                    inner.clip = inner.clip.intersection(box);
                    inner.cut = inner.cut.intersection(box);
                }
                // A row swiped aside to show its actions slides back: what it
                // pushes past an edge is not cut.
                const auto* cell = dynamic_cast<const platform::UITableViewCell*>(view.get());
                if (cell && cell->contentView() && std::abs(cell->contentView()->frame().origin.x) > 0.5) {
                    inner.cut = stretched(inner.cut, true, false);
                    inner.screen = stretched(inner.screen, true, false);
                }
                for (const auto& sub : view->subviews()) walk(sub, root, alpha, inner);
            }
            subtreeEnd[at] = order.size();
        };
    for (const auto& root : roots) {
        const CGRect bounds = root->bounds();
        walk(root, *root, 1, {bounds, bounds, bounds, nullptr, false});
    }
    // Toasts pass over the screen and take no touch: a text they lie over is
    // read once they have gone, the toast's own text now.
    std::vector<std::pair<const UIView*, CGRect>> toasts;
    for (const auto& d : order)
        if (auto hud = std::dynamic_pointer_cast<progresshud::ProgressHUD>(d.view))
            toasts.emplace_back(hud.get(), shownFrame(*hud->bezelView()));
    const auto underToast = [&](const Drawn& d) {
        if (d.toast) return false;
        return std::any_of(toasts.begin(), toasts.end(),
                           [&](const auto& toast) { return toast.second.intersection(d.frame).size.width > 0; });
    };
    std::vector<std::size_t> faces;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].face) faces.push_back(i);
    // A pop-up or a menu laid on the window over the screen: what was drawn
    // before it is under it.
    std::size_t popUp = order.size();
    for (std::size_t i = 0; i < order.size(); ++i)
        if (std::find(overTheScreen.begin(), overTheScreen.end(), order[i].view.get()) != overTheScreen.end())
            popUp = i;
    std::vector<CGRect> left;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Drawn& d = order[i];
        const CGRect& f = d.frame;
        if (f.size.width < 1 || f.size.height < 1 || !audited(*d.view) || shownAlpha(*d.view) < 0.05) continue;
        // A view whose containers do not lead to the window is not drawn where it would seem.
        if (d.root != d.view.get() && !d.view->isDescendantOfView(d.root)) continue;
        if (i < popUp && popUp < order.size()) continue;
        const auto* label = dynamic_cast<const platform::UILabel*>(d.view.get());
        const bool counted = label && !label->text().empty();
        if (underToast(d)) continue;
        if (counted) ++screen.labelsPainted;
        // What faces painted after it (its own subviews paint on it) leave to
        // see: of a label its ink, of any other view its box.
        left.clear();
        if (counted)
            for (const CGRect& line : label->drawnInkRects())
                if (const CGRect r = onScreen(*d.root, label->convertRectToView(line, d.root)).intersection(f);
                    areaOf(r) > 0)
                    left.push_back(r);
        if (left.empty()) left.assign(1, f);
        ShownView shown{d.view, f, d.cutBox, d.screenBox, {}};
        for (auto at = std::lower_bound(faces.begin(), faces.end(), subtreeEnd[i]); at != faces.end() && !left.empty();
             ++at) {
            const Drawn& over = order[*at];
            const CGRect both = over.frame.intersection(f);
            if (areaOf(both) <= 0) continue;
            takeAway(left, both);
            // One that the view scrolls away from does not cut it.
            const bool movesAway = d.scrollRow && over.view.get() != d.scrollRow &&
                                   !over.view->isDescendantOfView(d.scrollRow);
            if (!movesAway) shown.over.push_back({both, over.view});
        }
        // A sliver of a text's line shows no letter a person reads.
        const bool seen = std::any_of(left.begin(), left.end(), [&](const CGRect& r) {
            return !counted || r.height() >= 0.25 * label->font()->lineHeight();
        });
        if (!seen) continue;
        if (counted) ++screen.labelsRead;
        screen.views.push_back(std::move(shown));
    }
    return screen;
}

ShownScreen gatherScreen() {
    const auto windows = platform::UIApplication::shared().windows();
    // Pop-ups and menus laid on a window beside its screens, as the screen's name counts them.
    std::vector<const UIView*> overTheScreen;
    for (const auto& window : windows) {
        if (window->isHidden()) continue;
        std::set<const UIView*> chain;
        for (auto vc = window->rootViewController(); vc; vc = vc->presentedViewController())
            if (vc->isViewLoaded()) chain.insert(vc->view().get());
        const double screenArea = window->bounds().size.width * window->bounds().size.height;
        for (const auto& sub : window->subviews()) {
            if (chain.contains(sub.get()) || sub->isHidden() || sub->alpha() < 0.01) continue;
            const CGRect r = shownFrame(*sub);
            if (r.size.width * r.size.height < 0.25 * screenArea) continue;
            if (platform::viewTypeName(sub.get()).ends_with("ProgressHUD")) continue;
            overTheScreen.push_back(sub.get());
        }
    }
    ShownScreen screen = gatherViews({windows.begin(), windows.end()}, overTheScreen);
    screen.name = frontScreenName();
    screen.language = chosenLanguage();
    screen.now = platform::RunLoop::now();
    if (auto* focused = dynamic_cast<UIView*>(platform::UIResponder::current()); focused && focused->isTextInput()) {
        // A code field may type behind the boxes it draws, hidden: only a
        // field no shown window holds has left the screen.
        const bool held = std::any_of(windows.begin(), windows.end(), [&](const auto& window) {
            return window->isVisible() && !window->isHidden() && focused->isDescendantOfView(window.get());
        });
        if (!held) screen.focusOffScreen = platform::viewTypeName(focused);
    }
    return screen;
}

}  // namespace journey
