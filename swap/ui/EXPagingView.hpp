#pragma once

#include <memory>

#include "libs/segmentedtitle/PagingView.hpp"

namespace Swap {

// The framework's nested paging view: the plain look every instance shares
// (no scroll indicators, clear main list). Its list container also serves a
// title bar (`SegmentedTitleView::setListContainer`), so titles and pages
// move together.
class EXPagingView : public segmentedtitle::PagingView {
public:
    static std::shared_ptr<EXPagingView> create(
        std::weak_ptr<segmentedtitle::PagingViewDelegate> delegate,
        segmentedtitle::ListContainerType listContainerType = segmentedtitle::ListContainerType::scrollView);
    using segmentedtitle::PagingView::PagingView;
};

}  // namespace Swap
