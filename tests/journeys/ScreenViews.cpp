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
#include "platform/services/WKWebView.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIResponder.hpp"
#include "platform/ui/UIView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"

namespace journey {

using platform::CGPoint;
using platform::CGRect;
using platform::UIView;

namespace {

CGPoint middle(const CGRect& r) {
    return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
}

bool paintsFace(const UIView& view, double alpha) {
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    if (view.backgroundColor() && view.backgroundColor()->getRed(&r, &g, &b, &a) && a * alpha >= 0.3) return true;
    const auto* image = dynamic_cast<const platform::UIImageView*>(&view);
    return image && image->image() && alpha >= 0.3;
}

// True when `over` lies in another window than `view`, or in a layer that
// is no ancestor of `view` and paints over it: an alert's or a sheet's
// dimming, a pop-up's face. A clear button laid over a row hides nothing.
bool covers(const UIView& over, const UIView& view) {
    const UIView* root = &view;
    while (root->superview()) root = root->superview().get();
    if (!dynamic_cast<const platform::UIControl*>(&over)) return true;
    for (const UIView* v = &over; v; v = v->superview().get()) {
        if (!v->superview() && v != root) return true;
        // Laid on the window itself over the screen: a pop-up or a menu.
        if (view.isDescendantOfView(v)) return dynamic_cast<const platform::UIWindow*>(v) != nullptr;
        platform::CGFloat r = 0, g = 0, b = 0, a = 0;
        if (v->backgroundColor() && v->backgroundColor()->getRed(&r, &g, &b, &a) && a * v->alpha() > 0.01) return true;
    }
    return false;
}

// The views the audit reads: texts, pictures, pages and controls.
bool audited(const UIView& view) {
    return dynamic_cast<const platform::UIControl*>(&view) || dynamic_cast<const platform::UIImageView*>(&view) ||
           dynamic_cast<const platform::UILabel*>(&view) || dynamic_cast<const platform::WKWebView*>(&view) ||
           view.isTextInput();
}

struct Painted {
    std::shared_ptr<UIView> view;
    CGRect frame;
    bool face;
};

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

ShownScreen gatherScreen() {
    ShownScreen screen;
    screen.name = frontScreenName();
    screen.language = chosenLanguage();
    screen.now = platform::RunLoop::now();
    // Views in drawing order, each with the end of its subtree in that order.
    std::vector<Painted> order;
    std::vector<std::size_t> subtreeEnd;
    std::function<void(const std::shared_ptr<UIView>&, double)> walk = [&](const std::shared_ptr<UIView>& view,
                                                                           double alpha) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        alpha *= view->alpha();
        const std::size_t at = order.size();
        order.push_back({view, shownFrame(*view), paintsFace(*view, alpha)});
        subtreeEnd.push_back(0);
        for (const auto& sub : view->subviews()) walk(sub, alpha);
        subtreeEnd[at] = order.size();
    };
    for (const auto& window : platform::UIApplication::shared().windows()) walk(window, 1);
    if (auto* focused = dynamic_cast<UIView*>(platform::UIResponder::current()); focused && focused->isTextInput()) {
        const auto windows = platform::UIApplication::shared().windows();
        // A code field may type behind the boxes it draws, hidden: only a
        // field no shown window holds has left the screen.
        const bool held = std::any_of(windows.begin(), windows.end(), [&](const auto& window) {
            return window->isVisible() && !window->isHidden() && focused->isDescendantOfView(window.get());
        });
        if (!held) screen.focusOffScreen = platform::viewTypeName(focused);
    }
    // A toast passes over the screen and takes no touch: a text it lies over
    // is not read there, the toast's own text is.
    std::vector<std::pair<const UIView*, CGRect>> toasts;
    for (const auto& p : order)
        if (auto hud = std::dynamic_pointer_cast<progresshud::ProgressHUD>(p.view))
            toasts.emplace_back(hud.get(), shownFrame(*hud->bezelView()));
    const auto underToast = [&](const Painted& p) {
        return std::any_of(toasts.begin(), toasts.end(), [&](const auto& toast) {
            if (toast.second.intersection(p.frame).size.width <= 0) return false;
            for (const UIView* v = p.view.get(); v; v = v->superview().get())
                if (v == toast.first) return false;
            return true;
        });
    };
    // Faces laid over more than half of a view hide it.
    std::vector<std::size_t> faces;
    for (std::size_t i = 0; i < order.size(); ++i)
        if (order[i].face) faces.push_back(i);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Painted& p = order[i];
        const CGRect& f = p.frame;
        if (f.size.width < 1 || f.size.height < 1 || !audited(*p.view) || shownAlpha(*p.view) < 0.05) continue;
        if (underToast(p)) continue;
        const double area = f.size.width * f.size.height;
        bool hidden = false;
        // Its own subviews paint on it, not over it.
        for (auto at = std::lower_bound(faces.begin(), faces.end(), subtreeEnd[i]); at != faces.end() && !hidden;
             ++at) {
            const CGRect both = order[*at].frame.intersection(f);
            hidden = both.size.width * both.size.height >= 0.5 * area;
        }
        if (hidden) continue;
        // Under an alert's dimming, a sheet or a pop-up a view is not seen:
        // what a finger there meets is a view painted over it.
        for (const CGPoint point : {middle(f), CGPoint{f.origin.x + f.size.width * 0.2, f.origin.y + f.size.height / 2},
                                    CGPoint{f.origin.x + f.size.width * 0.8, f.origin.y + f.size.height / 2}}) {
            auto hit = viewTouchedAt(point);
            hidden = hidden || (hit && !related(hit.get(), p.view.get()) && covers(*hit, *p.view));
        }
        if (!hidden) screen.views.push_back({p.view, f});
    }
    return screen;
}

}  // namespace journey
