#include "keelbase/ui/base/FloatingOverList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ui/UIScrollView.hpp"

namespace Keelbase {

namespace {

// A list that scrolls up and down, not a strip of pages or tabs beside each other.
bool scrollsDown(const platform::UIScrollView& scroll) {
    return scroll.isScrollEnabled() && scroll.contentSize().width <= scroll.bounds().size.width + 0.5;
}

}  // namespace

FloatingOverList::~FloatingOverList() = default;

double FloatingOverList::roomNeeded(const platform::CGRect& list, const platform::CGRect& cover) {
    return std::max(0.0, list.maxY() - cover.minY());
}

void FloatingOverList::setShownOverLists(bool shown) {
    setHidden(!shown);
    if (shown)
        giveRoom();
    else
        takeRoomBack();
}

void FloatingOverList::layoutSubviews() {
    UIView::layoutSubviews();
    if (!isHidden()) giveRoom();
}

void FloatingOverList::willMoveToSuperview(platform::UIView* newSuperview) {
    if (newSuperview != superview().get()) takeRoomBack();
    UIView::willMoveToSuperview(newSuperview);
}

void FloatingOverList::giveRoom() {
    auto page = superview();
    if (!page || isHidden()) return;
    const platform::CGRect cover = frame();
    if (cover.size.width <= 0 || cover.size.height <= 0) return;
    // The outermost lists under the control, and the lists inside them that
    // scroll on their own (a pinned page's list): one that grows with its rows
    // scrolls clear with the list around it.
    std::vector<std::pair<std::shared_ptr<platform::UIView>, bool>> walk;
    for (auto it = page->subviews().rbegin(); it != page->subviews().rend(); ++it) walk.emplace_back(*it, false);
    while (!walk.empty()) {
        auto [view, inList] = std::move(walk.back());
        walk.pop_back();
        if (view.get() == this || view->isHidden()) continue;
        const platform::CGRect box = view->convertRectToView(view->bounds(), page.get());
        const platform::CGRect both = box.intersection(cover);
        if (both.size.height <= 0 || both.size.width <= 0) continue;
        auto scroll = std::dynamic_pointer_cast<platform::UIScrollView>(view);
        const bool list = scroll && scrollsDown(*scroll) &&
                          (!inList || scroll->contentSize().height > scroll->bounds().size.height + 0.5);
        const auto& subs = view->subviews();
        for (auto it = subs.rbegin(); it != subs.rend(); ++it) walk.emplace_back(*it, inList || list);
        if (list) giveRoomTo(scroll, std::ceil(roomNeeded(box, cover)));
    }
}

void FloatingOverList::giveRoomTo(const std::shared_ptr<platform::UIScrollView>& scroll, double room) {
    auto inset = scroll->contentInset();
    auto at = std::find_if(given_.begin(), given_.end(), [&](const Given& g) { return g.list.lock() == scroll; });
    // Room the page set since (a refreshed layout of its own) counts as its own.
    if (at != given_.end() && std::abs(inset.bottom - at->given) > 0.5) at->own = inset.bottom;
    const double own = at != given_.end() ? at->own : inset.bottom;
    const double wanted = std::max(own, room);
    if (at == given_.end()) at = given_.insert(given_.end(), Given{scroll, own, wanted});
    at->given = wanted;
    if (std::abs(inset.bottom - wanted) > 0.5) {
        inset.bottom = wanted;
        scroll->setContentInset(inset);
    }
}

void FloatingOverList::takeRoomBack() {
    for (const Given& g : given_) {
        auto scroll = g.list.lock();
        if (!scroll) continue;
        auto inset = scroll->contentInset();
        // Room changed by the page since is the page's own.
        if (std::abs(inset.bottom - g.given) > 0.5) continue;
        inset.bottom = g.own;
        scroll->setContentInset(inset);
    }
    given_.clear();
}

}  // namespace Keelbase
