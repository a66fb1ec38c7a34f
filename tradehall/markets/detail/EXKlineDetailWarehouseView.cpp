/*
 * Puts two lists behind a title bar in a sideways paging scroll view, the first of them a single
 * rule cell fed by net value events. A list is made when first selected, through showList() and
 * list(), and stays in lists_ after that. The page passes its lists' scrolling and the selected
 * list's height changes on to its owner, which can so treat it as one list. selected_ decides both
 * the height reported and the page scrolled to.
 */
#include "tradehall/markets/detail/EXKlineDetailWarehouseView.hpp"

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "tradehall/base/kit/views/EXKlineDetailStyle.hpp"
#include "tradehall/markets/detail/EXKlineETFViews.hpp"

namespace Tradehall {

void EXKlineDetailWarehouseRuleView::onCreate() {
    EXTableView::onCreate();
    tableView()->registerCell(
        EXKlineWarehouseRuleCell::identifier, [](const std::string& id) -> platform::UITableViewCellPtr {
            return EXKlineWarehouseRuleCell::make(platform::UITableViewCellStyle::defaultStyle, id);
        });
}

// The stream carries several kinds of event, so all but KLineNetworth are passed over. The weak
// capture keeps the subscription from holding the view alive, and without a view model nothing is
// bound.
void EXKlineDetailWarehouseRuleView::onBind() {
    if (!viewModel) return;
    std::weak_ptr<EXKlineDetailWarehouseRuleView> weak =
        std::static_pointer_cast<EXKlineDetailWarehouseRuleView>(shared_from_this());
    viewModel->wsEventSubject
        .subscribe([weak](const EXKlineSocketEvent& event) {
            auto self = weak.lock();
            const auto* value = std::get_if<EXKlineSocketEvents::KLineNetworth>(&event);
            if (!self || !value) return;
            // A table hands out a cell only while its row is on screen, so the result can be null.
            // That event is then dropped, and a later one fills the cell.
            auto cell =
                std::dynamic_pointer_cast<EXKlineWarehouseRuleCell>(self->tableView()->cellForRowAtIndexPath({0, 0}));
            if (cell) cell->configure(value->item.second);
        })
        .disposed(disposeBag_);
}

platform::UITableViewCellPtr EXKlineDetailWarehouseRuleView::cellForRowAtIndexPath(
    platform::UITableView& table, const platform::NSIndexPath& indexPath) {
    return table.dequeueReusableCell(EXKlineWarehouseRuleCell::identifier, indexPath);
}

std::optional<platform::CGFloat> EXKlineDetailWarehouseRuleView::heightForRowAtIndexPath(platform::UITableView&,
                                                                                         const platform::NSIndexPath&) {
    return EXKlineWarehouseRuleCell::rowHeight();
}

// numberOfLists() reads the field directly and gives 0 until this has run, so onCreate() calls it
// before sizing lists_.
std::shared_ptr<JXSegmentedCustomDataSource> EXKlineDetailWarehouseView::dataSource() {
    if (!dataSource_) {
        auto source = std::make_shared<JXSegmentedCustomDataSource>();
        source->titles = {Keelbase::localized("market_text_tab_etf_rule_sl"),
                          Keelbase::localized("market_text_tab_etf_rule_list")};
        source->titleNormalColor = klineColor("kline.labelcolorMedium");
        source->titleSelectedColor = klineColor("kline.labelcolorHighlight");
        source->titleNormalFont = Keelbase::ThemeFont::SecondaryRegular();
        source->titleSelectedFont = Keelbase::ThemeFont::SecondaryRegular();
        source->bgColor = klineColor("kline.viewbg");
        source->bgSelectedColor = klineColor("kline.viewbg");
        source->borderColor = klineColor("kline.labelcolorMedium");
        source->selectedBorderColor = klineColor("kline.labelcolorHighlight");
        source->borderWidth = 0.5;
        source->selectedborderWidth = 0.5;
        source->cornerRadius = 4;
        source->selectedCornerRadius = 4;
        source->itemWidthIncrement = 10;
        source->itemSpacing = 10;
        source->isItemSpacingAverageEnabled = false;
        dataSource_ = std::move(source);
    }
    return dataSource_;
}

void EXKlineDetailWarehouseView::onCreate() {
    setBackgroundColor(klineColor("kline.viewbg"));
    segmentedView_ = segmentedtitle::SegmentedTitleView::create();
    segmentedView_->setDataSource(dataSource());
    segmentedView_->delegate = std::static_pointer_cast<EXKlineDetailWarehouseView>(shared_from_this());
    segmentedView_->contentEdgeInsetLeft = 0;
    separator_ = platform::UIView::create();
    separator_->setBackgroundColor(klineColor("kline.viewseperator"));
    listContainerView_ = platform::UIScrollView::create();
    listContainerView_->setPagingEnabled(true);
    listContainerView_->showsHorizontalScrollIndicator = false;
    addSubview(segmentedView_);
    addSubview(separator_);
    addSubview(listContainerView_);
    // The slots have to exist before a selection can arrive, because list() answers null for an
    // index outside lists_.
    lists_.assign(static_cast<std::size_t>(numberOfLists()), nullptr);
    segmentedView_->setContentScrollView(listContainerView_);
    segmentedView_->defaultSelectedIndex = 0;
    segmentedView_->reloadData();
    showList(0);
}

int EXKlineDetailWarehouseView::numberOfLists() const {
    return dataSource_ ? dataSource_->numberOfItems() : 0;
}

std::shared_ptr<EXTableView> EXKlineDetailWarehouseView::makeList(int index) {
    std::shared_ptr<EXTableView> made;
    if (index == 0)
        made = EXView::create<EXKlineDetailWarehouseRuleView>(viewModel);
    else
        made = EXView::create<EXKlineDetailWarehouseRecordView>(viewModel);
    std::weak_ptr<EXKlineDetailWarehouseView> weak =
        std::static_pointer_cast<EXKlineDetailWarehouseView>(shared_from_this());
    made->scrollCallback = [weak](platform::UIScrollView& scrolled) {
        auto self = weak.lock();
        if (!self) return;
        self->scrollView = std::static_pointer_cast<platform::UIScrollView>(scrolled.shared_from_this());
        if (self->scrollCallback) self->scrollCallback(scrolled);
    };
    made->listHeightChanged = [weak, index] {
        auto self = weak.lock();
        // A list that is not selected can change height too, but listContentHeight() counts only
        // the selected one, so the owner would measure again for nothing.
        if (self && self->selected_ == index && self->listHeightChanged) self->listHeightChanged();
    };
    // A list made after a call to setListScrollEnabled() takes over the setting it missed.
    made->setListScrollEnabled(scrollEnabled_);
    return made;
}

std::shared_ptr<EXTableView> EXKlineDetailWarehouseView::list(int index) {
    if (index < 0 || index >= static_cast<int>(lists_.size())) return nullptr;
    auto& slot = lists_[static_cast<std::size_t>(index)];
    if (!slot) {
        slot = makeList(index);
        listContainerView_->addSubview(slot);
        setNeedsLayout();
    }
    return slot;
}

void EXKlineDetailWarehouseView::showList(int index) {
    if (index == selected_) return;
    auto shown = list(index);
    if (!shown) return;
    // Set before the layout, because layoutSubviews() scrolls to the page of selected_. A new list
    // then has its frame when listWillAppear() runs, and the owner hears of the height last.
    selected_ = index;
    layoutIfNeeded();
    shown->listWillAppear();
    if (listHeightChanged) listHeightChanged();
}

void EXKlineDetailWarehouseView::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    showList(index);
}

// Pending layout is done first, so the list is measured in its current frame. With no list
// selected the bar height alone is returned. A selected index has a list behind it, as showList()
// sets it only after list() returned one.
double EXKlineDetailWarehouseView::listContentHeight() {
    layoutIfNeeded();
    double height = 0;
    if (selected_ >= 0) height = lists_[static_cast<std::size_t>(selected_)]->listContentHeight();
    return kBarHeight + height;
}

void EXKlineDetailWarehouseView::setListScrollEnabled(bool enabled) {
    scrollEnabled_ = enabled;
    for (const auto& shown : lists_)
        if (shown) shown->setListScrollEnabled(enabled);
}

void EXKlineDetailWarehouseView::layoutSubviews() {
    EXView::layoutSubviews();
    const auto size = bounds().size;
    segmentedView_->setFrame({16, 0, std::max(0.0, size.width - 32), kBarHeight});
    separator_->setFrame({16, kBarHeight - 0.5, std::max(0.0, size.width - 32), 0.5});
    const double listHeight = std::max(0.0, size.height - kBarHeight);
    listContainerView_->setFrame({0, kBarHeight, size.width, listHeight});
    // At a width of 375 with two lists, the content is 750 wide and the list at index 1 starts at
    // x = 375.
    listContainerView_->setContentSize({size.width * numberOfLists(), listHeight});
    for (std::size_t i = 0; i < lists_.size(); ++i)
        if (lists_[i]) lists_[i]->setFrame({size.width * static_cast<double>(i), 0, size.width, listHeight});
    // A change of width moves the page edges: going from 375 to 414, list 1 starts at 414, and the
    // old offset would leave a strip of list 0 in view. Page 0 starts at 0 whatever the width.
    if (selected_ > 0) listContainerView_->setContentOffset({size.width * selected_, 0});
}

}  // namespace Tradehall
