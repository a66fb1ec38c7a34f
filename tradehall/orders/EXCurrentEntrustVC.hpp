#pragma once

#include <map>
#include <memory>
#include <string>

#include "keelbase/ui/lists/EXEmptyDataSet.hpp"
#include "tradehall/orders/EXCurrentEntrustView.hpp"
#include "tradehall/screens/NavCustomVC.hpp"

namespace Tradehall {

// The current-orders page of the orders screen.
class EXCurrentEntrustVC : public NavCustomVC, public Keelbase::EXEmptyDataSetable {
public:
    static std::shared_ptr<EXCurrentEntrustVC> create() { return std::make_shared<EXCurrentEntrustVC>(); }

    std::map<std::string, std::string> filterData;
    const CoinMapEntity& entity() const { return entity_; }
    // Hands the pair to the list, which loads at once.
    void setEntity(const CoinMapEntity& pair);
    // The filter replaces the list's own; the list goes back to its top and reloads.
    void handleFilter(const std::map<std::string, std::string>& filter);

    const std::shared_ptr<EXCurrentEntrustView>& mainView();

    void viewDidLoad() override;
    void setNavCustomV() override;

private:
    CoinMapEntity entity_;
    std::shared_ptr<EXCurrentEntrustView> mainView_;
};

}  // namespace Tradehall
