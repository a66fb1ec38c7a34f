#include "tests/journeys/LoadChecks.hpp"

#include <algorithm>
#include <functional>
#include <optional>

#include "keelbase/ui/lists/EXEmptyNetworkView.hpp"
#include "keelbase/ui/lists/EXRecommendView.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/ui/LayoutEngine.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UICollectionView.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UITableView.hpp"
#include "platform/ui/UITableViewCell.hpp"
#include "platform/ui/UIWindow.hpp"
#include "platform/services/WKWebView.hpp"
#include "tests/journeys/ScreenViews.hpp"

namespace journey {

namespace {

using platform::CGRect;
using platform::UIView;

// A list that holds a screen's content, not a strip or a list inside a row.
constexpr double kListWidth = 250;
constexpr double kListHeight = 150;
// A button big enough to be a control a person reads, not an icon's hit area.
constexpr double kButtonWidth = 60;
constexpr double kButtonHeight = 28;
// The bars: the status and navigation bar above, the tab bar below.
constexpr double kBarsEnd = 100;
constexpr double kTabBarStart = 760;

// What an empty list says in each language the program speaks.
bool saysNoRecords(const std::string& text) {
    return text == "No records" || text == "No records yet" || text == "暂无记录";
}

// Where a view is: the nearest view of the program's own around it, else the screen it belongs to.
std::string holderOf(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview().get()) {
        const auto name = platform::viewTypeName(v);
        if (!name.starts_with("platform::")) return name;
        if (const auto controller = v->viewController()) return controllerTypeName(*controller);
    }
    return platform::viewTypeName(&view);
}

bool insideACell(const UIView& view) {
    for (auto v = view.superview(); v; v = v->superview())
        if (dynamic_cast<const platform::UITableViewCell*>(v.get()) ||
            dynamic_cast<const platform::UICollectionViewCell*>(v.get()))
            return true;
    return false;
}

bool showsText(const UIView& view) {
    if (view.isHidden() || view.alpha() < 0.01) return false;
    if (const auto* label = dynamic_cast<const platform::UILabel*>(&view); label && !label->text().empty()) return true;
    for (const auto& sub : view.subviews())
        if (showsText(*sub)) return true;
    return false;
}

// Rows a list holds, over its sections; none for a view that is no list. A
// section's header a person reads counts as one (a category whose rows are
// folded away).
std::optional<int> listRowsOf(UIView& view) {
    if (auto* table = dynamic_cast<platform::UITableView*>(&view)) {
        int rows = 0;
        for (int s = 0; s < table->numberOfSections(); ++s) {
            rows += table->numberOfRowsInSection(s);
            if (const auto header = table->headerViewForSection(s); header && showsText(*header)) ++rows;
        }
        return rows;
    }
    if (auto* grid = dynamic_cast<platform::UICollectionView*>(&view)) {
        int items = 0;
        for (int s = 0; s < grid->numberOfSections(); ++s) items += grid->numberOfItemsInSection(s);
        return items;
    }
    return std::nullopt;
}

bool framesOverlap(const CGRect& a, const CGRect& b) {
    return a.origin.x < b.maxX() && b.origin.x < a.maxX() && a.origin.y < b.maxY() && b.origin.y < a.maxY();
}

bool centreWithin(const CGRect& box, const CGRect& inner) {
    const double x = inner.origin.x + inner.size.width / 2;
    const double y = inner.origin.y + inner.size.height / 2;
    return x >= box.origin.x && x <= box.maxX() && y >= box.origin.y && y <= box.maxY();
}

// Part of what a placeholder of an empty list, or the page of a failed load, shows.
bool inPlaceholder(const UIView& view) {
    for (const UIView* v = &view; v; v = v->superview().get())
        if (dynamic_cast<const emptydata::EmptyDataSetView*>(v) ||
            dynamic_cast<const Keelbase::EXEmptyNetworkView*>(v) || dynamic_cast<const Keelbase::EXComEmptyView*>(v))
            return true;
    return false;
}

std::string labelText(const UIView& view) {
    if (const auto* label = dynamic_cast<const platform::UILabel*>(&view)) return label->text();
    return {};
}

bool paintsItself(const platform::UIButton& button) {
    if (button.currentBackgroundImage()) return true;
    const auto colour = button.backgroundColor();
    platform::CGFloat r, g, b, a;
    return colour && colour->getRed(&r, &g, &b, &a) && a > 0.1;
}

}  // namespace

std::vector<std::string> loadedScreenProblems(const ShownScreen& screen, LoadsAnswered answered) {
    std::vector<std::string> problems;
    // The platform's own screens (the photo album) load nothing of the exchange's.
    if (screen.name.starts_with("platform::")) return problems;
    std::vector<CGRect> placeholders;
    std::vector<CGRect> texts;
    bool content = !screen.pages.empty();
    for (const auto& shown : screen.views) {
        const auto& view = *shown.view;
        const std::string text = labelText(view);
        const bool image = dynamic_cast<const platform::UIImageView*>(&view) != nullptr;
        if (dynamic_cast<const platform::WKWebView*>(&view)) content = true;
        if (!text.empty()) {
            texts.push_back(shown.frame);
            if (shown.frame.origin.y >= kBarsEnd && shown.frame.maxY() <= kTabBarStart) content = true;
            if (answered == LoadsAnswered::never && saysNoRecords(text))
                problems.push_back("\"" + text + "\" where no load was answered (" + holderOf(view) + ")");
        }
        if (image && shown.frame.size.width >= 40 &&
            shown.frame.size.height >= 40 && shown.frame.origin.y >= kBarsEnd)
            content = true;
    }
    // A placeholder says what it stands for (a picture alone says nothing);
    // it lies within its list, where the screen's views may not reach it.
    std::function<void(const std::shared_ptr<UIView>&)> says = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        if (!labelText(*view).empty() && inPlaceholder(*view) && shownAlpha(*view) >= 0.05) {
            const CGRect f = shownFrame(*view);
            if (f.size.width >= 1 && f.size.height >= 1) placeholders.push_back(f);
        }
        for (const auto& sub : view->subviews()) says(sub);
    };
    for (const auto& window : platform::UIApplication::shared().windows()) says(window);
    // Lists are containers, which the screen's views leave out: each list a
    // person sees, where a finger at its middle lands in it.
    std::function<void(const std::shared_ptr<UIView>&)> walk = [&](const std::shared_ptr<UIView>& view) {
        if (view->isHidden() || view->alpha() < 0.01) return;
        if (const auto rows = listRowsOf(*view); rows && *rows == 0 && !insideACell(*view)) {
            const CGRect f = shownFrame(*view);
            const auto hit = f.size.width >= kListWidth && f.size.height >= kListHeight
                                 ? viewTouchedAt({f.origin.x + f.size.width / 2, f.origin.y + f.size.height / 2})
                                 : nullptr;
            const bool covered = std::any_of(placeholders.begin(), placeholders.end(),
                                             [&](const CGRect& p) { return framesOverlap(p, f); });
            if (hit && related(view.get(), hit.get()) && !covered)
                problems.push_back("a list with no row, no placeholder and no failed load to retry (" +
                                   holderOf(*view) + ")");
        }
        for (const auto& sub : view->subviews()) walk(sub);
    };
    for (const auto& window : platform::UIApplication::shared().windows()) walk(window);
    for (const auto& shown : screen.views) {
        auto& view = *shown.view;
        const CGRect& f = shown.frame;
        if (const auto* button = dynamic_cast<const platform::UIButton*>(&view);
            button && button->isEnabled() && f.size.width >= kButtonWidth && f.size.height >= kButtonHeight &&
            paintsItself(*button)) {
            const auto title = button->currentTitle();
            const bool labelled = (title && !title->empty()) || button->currentImage() ||
                                  std::any_of(texts.begin(), texts.end(), [&](const CGRect& t) { return centreWithin(f, t); });
            if (!labelled) problems.push_back("a button with nothing on it (" + holderOf(view) + ")");
        }
    }
    if (!content) problems.push_back("a blank page: nothing shows below its bar");
    return problems;
}

}  // namespace journey
