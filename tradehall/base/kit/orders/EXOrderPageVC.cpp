/*
 * Lays an order list edge to edge over its page and hands its table to the empty-view source; the
 * list is added first because its constraints refer to the page as its ancestor.
 */
#include "tradehall/base/kit/orders/EXOrderPageVC.hpp"

#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIScrollView.hpp"

namespace Tradehall {

void placeOrderPageList(const std::shared_ptr<platform::UIView>& page, const std::shared_ptr<platform::UIView>& list,
                        platform::UIScrollView& table, Keelbase::EXEmptyDataSetable& emptySource) {
    page->addSubview(list);
    constraints::makeConstraints(list, [&](constraints::ConstraintMaker& make) { make.edges().equalTo(page); });
    emptySource.exEmptyDataSet(table);
}

}  // namespace Tradehall
