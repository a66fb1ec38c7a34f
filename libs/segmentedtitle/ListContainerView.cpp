#include "libs/segmentedtitle/ListContainerView.hpp"

#include <algorithm>
#include <cmath>

namespace segmentedtitle {

ListContainerView::ListContainerView(std::weak_ptr<ListContainerDataSource> dataSource, ListContainerType type)
    : dataSource_(std::move(dataSource)), type_(type), scrollView_(platform::UIScrollView::create()) {}

std::shared_ptr<ListContainerView> ListContainerView::create(std::weak_ptr<ListContainerDataSource> dataSource,
                                                             ListContainerType type) {
    auto view = std::make_shared<ListContainerView>(std::move(dataSource), type);
    view->build();
    return view;
}

void ListContainerView::build() {
    scrollView_->setPagingEnabled(true);
    scrollView_->showsHorizontalScrollIndicator = false;
    scrollView_->showsVerticalScrollIndicator = false;
    scrollView_->bounces = false;
    scrollView_->scrollsToTop = false;
    scrollView_->setDelegate(std::static_pointer_cast<ListContainerView>(shared_from_this()));
    addSubview(scrollView_);
}

void ListContainerView::reloadData() {
    for (auto& [index, list] : lists_)
        if (auto view = list->listView()) view->removeFromSuperview();
    lists_.clear();
    ++reloads_;
    currentIndex_ = -1;
    auto source = dataSource_.lock();
    count_ = source ? std::max(0, source->numberOfLists(*this)) : 0;
    layoutSubviews();
    if (count_ == 0) return;
    const int index = std::clamp(defaultSelectedIndex_, 0, count_ - 1);
    scrollView_->setContentOffset({scrollView_->bounds().width() * index, 0});
    showPage(index);
}

void ListContainerView::didClickSelectedItemAt(int index) {
    if (index < 0 || index >= count_) return;
    scrollView_->setContentOffset({scrollView_->bounds().width() * index, 0});
    showPage(index);
}

void ListContainerView::scrollViewDidScroll(platform::UIScrollView& scrollView) {
    const auto width = scrollView.bounds().width();
    if (width <= 0 || count_ == 0) return;
    const auto position = scrollView.contentOffset().x / width;
    // Every page that shows a part is loaded; the one that fills the view becomes current.
    const int left = std::clamp(static_cast<int>(std::floor(position)), 0, count_ - 1);
    const int right = std::clamp(static_cast<int>(std::ceil(position)), 0, count_ - 1);
    placeList(left);
    placeList(right);
    if (left == right) showPage(left);
}

void ListContainerView::placeList(int index) {
    if (index < 0 || index >= count_) return;
    auto found = lists_.find(index);
    if (found == lists_.end()) {
        auto source = dataSource_.lock();
        auto list = source ? source->initListAt(*this, index) : nullptr;
        if (!list) return;
        found = lists_.emplace(index, std::move(list)).first;
    }
    auto view = found->second->listView();
    if (!view) return;
    const auto size = scrollView_->bounds().size;
    view->setFrame({size.width * index, 0, size.width, size.height});
    if (view->superview() != scrollView_) scrollView_->addSubview(view);
}

void ListContainerView::showPage(int index) {
    placeList(index);
    if (index == currentIndex_) return;
    // Held, not looked up each time: a list told it shows may reload the
    // container, which drops every list and shows its first page itself.
    const auto held = [&](int i) {
        auto found = lists_.find(i);
        return found == lists_.end() ? nullptr : found->second;
    };
    const auto previous = held(currentIndex_), next = held(index);
    const int reloads = reloads_;
    const auto reloaded = [&] { return reloads_ != reloads; };
    if (previous) previous->listWillDisappear();
    if (next && !reloaded()) next->listWillAppear();
    if (previous && !reloaded()) previous->listDidDisappear();
    if (reloaded()) return;
    currentIndex_ = index;
    if (next) next->listDidAppear();
}

void ListContainerView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    const auto size = bounds().size;
    if (scrollView_->frame() != bounds()) {
        scrollView_->setFrame(bounds());
        if (currentIndex_ >= 0) scrollView_->setContentOffset({size.width * currentIndex_, 0});
    }
    scrollView_->setContentSize({size.width * count_, size.height});
    for (const auto& [index, list] : lists_)
        if (auto view = list->listView()) view->setFrame({size.width * index, 0, size.width, size.height});
    // A page its source could not give yet is asked for again.
    if (currentIndex_ >= 0 && currentIndex_ < count_ && !lists_.count(currentIndex_)) {
        placeList(currentIndex_);
        if (auto found = lists_.find(currentIndex_); found != lists_.end()) {
            found->second->listWillAppear();
            found->second->listDidAppear();
        }
    }
}

}  // namespace segmentedtitle
