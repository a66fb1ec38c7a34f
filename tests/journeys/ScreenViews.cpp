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
#include "platform/ui/CALayer.hpp"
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

bool passingStrip(const UIView& view) {
    const auto window = view.superview();
    if (!view.isWindowWide() || !window || window->superview()) return false;
    if (dynamic_cast<const progresshud::ProgressHUD*>(&view)) return false;
    const CGRect f = view.frame(), w = window->bounds();
    return f.size.width * f.size.height <= 0.25 * w.size.width * w.size.height;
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

double areaOf(const CGRect& r) {
    return r.size.width > 0 && r.size.height > 0 ? r.size.width * r.size.height : 0;
}

// A box of a window's coordinates on the screen.
CGRect onScreen(const UIView& window, const CGRect& r) {
    const auto t = window.layer()->transformToSuperlayer();
    const auto a = t.apply(r.origin), b = t.apply({r.maxX(), r.maxY()});
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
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

struct Drawn {
    std::shared_ptr<UIView> view;
    CGRect frame;  // on screen, cut to what clips it
    bool face = false;
    bool dimming = false;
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
    std::function<void(const std::shared_ptr<UIView>&, const UIView&, double, CGRect, bool)> walk =
        [&](const std::shared_ptr<UIView>& view, const UIView& root, double alpha, CGRect clip, bool inToast) {
            if (view->isHidden()) return;
            // A toast on its way out has let go of its alpha while the picture
            // still shows it fading: it passes over the screen till it has gone.
            const bool toastLeaving = view->alpha() < 0.01 &&
                                      dynamic_cast<const progresshud::ProgressHUD*>(view.get()) &&
                                      !view->layer()->animationKeys().empty();
            if (view->alpha() < 0.01 && !toastLeaving) return;
            if (!toastLeaving) alpha *= view->alpha();
            const CGRect box = view->convertRectToView(view->bounds(), &root);
            const bool toast = inToast || dynamic_cast<const progresshud::ProgressHUD*>(view.get()) ||
                               passingStrip(*view);
            const std::size_t at = order.size();
            Drawn d{view, onScreen(root, box.intersection(clip)), false, false, toast, &root};
            // A face hides what lies under it; so does the dimming of a sheet
            // or an alert, faint as it is, laid over most of the screen. A
            // small translucent one (a tab's highlight) is seen through.
            platform::CGFloat r = 0, g = 0, b = 0, a = 0;
            const bool coloured = view->backgroundColor() && view->backgroundColor()->getRed(&r, &g, &b, &a);
            const auto* image = dynamic_cast<const platform::UIImageView*>(view.get());
            const double rootArea = areaOf(root.bounds());
            const bool opaque = (coloured && a * alpha >= 0.9) || (image && image->image() && alpha >= 0.9);
            d.dimming =
                !toast && at > 0 && !opaque && coloured && a * alpha > 0.01 && areaOf(d.frame) >= 0.5 * rootArea;
            d.face = !toast && at > 0 && (opaque || d.dimming);
            order.push_back(d);
            subtreeEnd.push_back(0);
            if (view->clipsToBounds() || dynamic_cast<const platform::UIScrollView*>(view.get()))
                clip = clip.intersection(box);
            for (const auto& sub : view->subviews()) walk(sub, root, alpha, clip, toast);
            subtreeEnd[at] = order.size();
        };
    for (const auto& root : roots) walk(root, *root, 1, root->bounds(), false);
    // Toasts pass over the screen and take no touch: what they lie over is
    // read once they have gone, their own texts now.
    for (const auto& d : order)
        if (auto hud = std::dynamic_pointer_cast<progresshud::ProgressHUD>(d.view)) {
            // Where it will stand, and where the picture shows it on its way (zooming in).
            screen.toasts.push_back(shownFrame(*hud->bezelView()));
            const platform::CALayer::PresentationScope painted(*hud->layer());
            screen.toasts.push_back(shownFrame(*hud->bezelView()));
        }
        else if (passingStrip(*d.view))
            screen.toasts.push_back(d.frame);
    const auto underToast = [&](const Drawn& d) {
        if (d.toast) return false;
        return std::any_of(screen.toasts.begin(), screen.toasts.end(),
                           [&](const CGRect& toast) { return toast.intersection(d.frame).size.width > 0; });
    };
    std::vector<std::size_t> faces;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].face) faces.push_back(i);
    // The topmost modal: a pop-up, a menu or a screen presented over the
    // others, or a sheet's dimming; what was drawn before it lies under it.
    std::size_t modalFrom = 0;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].dimming ||
            std::find(overTheScreen.begin(), overTheScreen.end(), order[i].view.get()) != overTheScreen.end())
            modalFrom = i;
    std::vector<CGRect> left;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Drawn& d = order[i];
        const bool underModal = i < modalFrom;
        screen.places[d.view.get()] = {i, underModal, subtreeEnd[i]};
        if (d.face && !d.dimming && !underModal) screen.faces.push_back({d.view, d.frame, i, subtreeEnd[i]});
        const CGRect& f = d.frame;
        if (f.size.width < 1 || f.size.height < 1 || !audited(*d.view) || shownAlpha(*d.view) < 0.05) continue;
        // A view whose containers do not lead to the window is not drawn where it would seem.
        if (d.root != d.view.get() && !d.view->isDescendantOfView(d.root)) continue;
        if (underModal || underToast(d)) continue;
        // What faces painted after it (its own subviews paint on it) leave to see.
        left.assign(1, f);
        for (auto at = std::lower_bound(faces.begin(), faces.end(), subtreeEnd[i]); at != faces.end() && !left.empty();
             ++at) {
            const CGRect both = order[*at].frame.intersection(f);
            if (areaOf(both) > 0) takeAway(left, both);
        }
        if (left.empty()) continue;
        screen.views.push_back({d.view, f, i, subtreeEnd[i]});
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
            if (vc->isViewLoaded()) {
                chain.insert(vc->view().get());
                // A screen presented over the others is over them as a sheet is.
                if (vc != window->rootViewController()) overTheScreen.push_back(vc->view().get());
            }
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
