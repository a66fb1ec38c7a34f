#pragma once

#include <map>
#include <memory>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/screens/NavCustomVC.hpp"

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
            didMakeMainView(*mainView_);
        }
        return mainView_;
    }

    void viewDidLoad() override {
        NavCustomVC::viewDidLoad();
        placeOrderPageList(view(), mainView(), *mainView()->tableView(), *this);
    }
    void setNavCustomV() override { showNavBar(false); }

protected:
    virtual void didMakeMainView(List&) {}
    CoinMapEntity entity_;

private:
    std::shared_ptr<List> mainView_;
};

}  // namespace Tradehall
