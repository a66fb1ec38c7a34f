#pragma once

#include <map>
#include <memory>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace platform {
class UIScrollView;
}  // namespace platform

namespace Tradehall {

// Puts a page's list over the whole page, with the kit's empty view on its table.
void placeOrderPageList(const std::shared_ptr<platform::UIView>& page, const std::shared_ptr<platform::UIView>& list,
                        platform::UIScrollView& table, Keelbase::EXEmptyDataSetable& emptySource);

// A page of the orders screen: its list fills it, under the orders screen's
// bar (its own is hidden), with the empty view while the list has no rows.
template <typename List>
class EXOrderPageVC : public NavCustomVC, public Keelbase::EXEmptyDataSetable {
public:
    // The filter last handed over.
    std::map<std::string, std::string> filterData;
    const CoinMapEntity& entity() const { return entity_; }

    const std::shared_ptr<List>& mainView() {
        if (!mainView_) {
            mainView_ = List::create();
            // An order opened from the list goes on this page's navigation stack.
            if constexpr (requires { mainView_->owner; })
                mainView_->owner = std::static_pointer_cast<platform::UIViewController>(shared_from_this());
        }
        return mainView_;
    }

    // Hands the pair to the list, which loads at once.
    void setEntity(const CoinMapEntity& pair) {
        entity_ = pair;
        mainView()->setEntity(pair);
    }
    // The filter replaces the list's own; the list goes back to its top and
    // first page, and reloads.
    void handleFilter(const std::map<std::string, std::string>& filter) {
        filterData = filter;
        mainView()->applyFilter(filter);
    }

    void viewDidLoad() override {
        NavCustomVC::viewDidLoad();
        placeOrderPageList(view(), mainView(), *mainView()->tableView(), *this);
    }
    void setNavCustomV() override { showNavBar(false); }

private:
    CoinMapEntity entity_;
    std::shared_ptr<List> mainView_;
};

}  // namespace Tradehall
