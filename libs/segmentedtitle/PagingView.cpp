#include "libs/segmentedtitle/PagingView.hpp"

#include <algorithm>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/UITableViewCell.hpp"

namespace segmentedtitle {

namespace {
const char* const kListCell = "PagingListCell";
}

PagingView::PagingView(std::weak_ptr<PagingViewDelegate> delegate, ListContainerType listContainerType)
    : delegate_(std::move(delegate)), listContainerType_(listContainerType) {}

std::shared_ptr<PagingView> PagingView::create(std::weak_ptr<PagingViewDelegate> delegate,
                                               ListContainerType listContainerType) {
    return make<PagingView>(std::move(delegate), listContainerType);
}

void PagingView::build() {
    auto self = std::static_pointer_cast<PagingView>(shared_from_this());
    mainTableView_ = platform::UITableView::create();
    mainTableView_->separatorStyle = platform::UITableViewCellSeparatorStyle::none;
    mainTableView_->registerClass<platform::UITableViewCell>(kListCell);
    mainTableView_->setDataSource(std::static_pointer_cast<platform::UITableViewDataSource>(self));
    mainTableView_->setDelegate(std::static_pointer_cast<platform::UITableViewDelegate>(self));
    listContainerView_ =
        ListContainerView::create(std::static_pointer_cast<ListContainerDataSource>(self), listContainerType_);
    addSubview(mainTableView_);
    reloadData();
}

void PagingView::reloadData() {
    if (auto source = delegate_.lock()) {
        auto header = source->tableHeaderViewInPagingView(*this);
        if (header) {
            auto frame = header->frame();
            header->setFrame({frame.minX(), frame.minY(), bounds().width(),
                              source->tableHeaderViewHeightInPagingView(*this)});
        }
        mainTableView_->setTableHeaderView(header);
    }
    mainTableView_->reloadData();
    listContainerView_->reloadData();
}

platform::UITableViewCellPtr PagingView::cellForRowAtIndexPath(platform::UITableView& table,
                                                               const platform::NSIndexPath& indexPath) {
    auto cell = table.dequeueReusableCell(kListCell, indexPath);
    cell->selectionStyle = platform::UITableViewCellSelectionStyle::none;
    cell->setBackgroundColor(platform::UIColor::clearColor());
    if (listContainerView_->superview() != cell->contentView()) cell->contentView()->addSubview(listContainerView_);
    listContainerView_->setFrame({0, 0, table.bounds().width(), heightForRowAtIndexPath(table, indexPath).value_or(0)});
    return cell;
}

std::optional<platform::CGFloat> PagingView::heightForRowAtIndexPath(platform::UITableView&,
                                                                     const platform::NSIndexPath&) {
    auto source = delegate_.lock();
    const auto pinned = source ? source->heightForPinSectionHeaderInPagingView(*this) : 0;
    return std::max<platform::CGFloat>(0, bounds().height() - pinned);
}

std::optional<platform::CGFloat> PagingView::heightForHeaderInSection(platform::UITableView&, int) {
    auto source = delegate_.lock();
    return source ? source->heightForPinSectionHeaderInPagingView(*this) : 0;
}

std::shared_ptr<platform::UIView> PagingView::viewForHeaderInSection(platform::UITableView&, int) {
    auto source = delegate_.lock();
    return source ? source->viewForPinSectionHeaderInPagingView(*this) : nullptr;
}

void PagingView::scrollViewWillBeginDragging(platform::UIScrollView&) {
    if (auto source = delegate_.lock()) source->mainTableViewWillBeginDragging(*this);
}

void PagingView::scrollViewDidScroll(platform::UIScrollView&) {
    if (auto source = delegate_.lock()) source->mainTableViewDidScroll(*this);
}

void PagingView::scrollViewDidEndDragging(platform::UIScrollView&, bool willDecelerate) {
    if (auto source = delegate_.lock()) source->mainTableViewDidEndDragging(*this, willDecelerate);
}

void PagingView::scrollViewDidEndDecelerating(platform::UIScrollView&) {
    if (auto source = delegate_.lock()) source->mainTableViewDidEndDecelerating(*this);
}

void PagingView::scrollViewDidEndScrollingAnimation(platform::UIScrollView&) {
    if (auto source = delegate_.lock()) source->mainTableViewDidEndScrollingAnimation(*this);
}

int PagingView::numberOfLists(ListContainerView&) {
    auto source = delegate_.lock();
    return source ? source->numberOfListsInPagingView(*this) : 0;
}

std::shared_ptr<ListContainerList> PagingView::initListAt(ListContainerView&, int index) {
    auto source = delegate_.lock();
    return source ? source->initListAtIndex(*this, index) : nullptr;
}

void PagingView::layoutSubviews() {
    platform::UIView::layoutSubviews();
    if (mainTableView_->frame() != bounds()) {
        mainTableView_->setFrame(bounds());
        mainTableView_->reloadData();
    }
}

}  // namespace segmentedtitle
