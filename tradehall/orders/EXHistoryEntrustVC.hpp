#pragma once

#include <map>
#include <memory>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "tradehall/orders/EXHistoryEntrustView.hpp"
#include "tradehall/screens/NavCustomVC.hpp"

namespace Tradehall {

// The order history page of the orders screen.
class EXHistoryEntrustVC : public NavCustomVC, public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXHistoryEntrustVC> create() { return std::make_shared<EXHistoryEntrustVC>(); }

    std::map<std::string, std::string> filterData;
    const CoinMapEntity& entity() const { return entity_; }
    void setEntity(const CoinMapEntity& pair);
    // The filter replaces the list's own and the list starts from its first page.
    void handleFilter(const std::map<std::string, std::string>& filter);

    const std::shared_ptr<EXHistoryEntrustView>& mainView();

    void viewDidLoad() override;
    void setNavCustomV() override;

private:
    CoinMapEntity entity_;
    std::shared_ptr<EXHistoryEntrustView> mainView_;
};

}  // namespace Tradehall
