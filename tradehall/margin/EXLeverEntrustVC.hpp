#pragma once

#include <map>
#include <memory>
#include <string>

#include "tradehall/margin/EXLeverageCurrentView.hpp"
#include "tradehall/margin/EXLeverageHistoryView.hpp"
#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/orders/EXOrderPageVC.hpp"
#include "tradehall/screens/NavCustomVC.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace Tradehall {

class EXEntrustmentMenus;
struct EXEntrustMenuItem;

// The open margin orders tab.
class EXLeverageCurrentVC : public EXOrderPageVC<EXLeverageCurrentView> {
public:
    static std::shared_ptr<EXLeverageCurrentVC> create() { return std::make_shared<EXLeverageCurrentVC>(); }
    // Hands the pair to the list, which loads at once.
    void setEntity(const CoinMapEntity& pair);
    // The filter replaces the list's own; the list goes back to its top and reloads.
    void handleFilter(const std::map<std::string, std::string>& filter);
};

// The finished margin orders tab.
class EXLeverageHistoryVC : public EXOrderPageVC<EXLeverageHistoryView> {
public:
    static std::shared_ptr<EXLeverageHistoryVC> create() { return std::make_shared<EXLeverageHistoryVC>(); }
    void setEntity(const CoinMapEntity& pair);
    // The filter replaces the list's own and the list starts from page 1.
    void handleFilter(const std::map<std::string, std::string>& filter);

protected:
    // An opened order goes on this tab's navigation stack.
    void didMakeMainView(EXLeverageHistoryView& list) override;
};

// The margin orders screen: open orders and order history of a pair under
// one filter bar (pair, order type, side, status) shared by both tabs.
class EXLeverEntrustVC : public NavCustomVC {
public:
    static std::shared_ptr<EXLeverEntrustVC> create();

    const CoinMapEntity& entity() const { return entity_; }
    // Hands the pair to both tabs; both lists start loading.
    void setEntity(const CoinMapEntity& pair);

    // 0 the open orders, 1 the history.
    int currentPage = 0;
    // Keys "symbol", "type", "side", "status"; "all" is kept as the empty text.
    std::map<std::string, std::string> currentFilterParam;
    std::shared_ptr<EXLeverageCurrentVC> currentVC;
    std::shared_ptr<EXLeverageHistoryVC> historyVC;

    const std::shared_ptr<EXEntrustmentMenus>& entrustMenu();
    const std::shared_ptr<platform::UIButton>& currentBtn();
    const std::shared_ptr<platform::UIButton>& historyBtn();

    void clickBtn(const platform::UIButton& sender);
    void handleSheetAction(const EXEntrustMenuItem& item);
    void sheetSeleted(int index, const EXEntrustMenuItem& item);
    // The pair sheet's answer: "" for all pairs, else "BASE/QUOTE".
    void applyPairFilter(const std::string& answer, const EXEntrustMenuItem& item);
    void updateFilter(const std::string& key, const std::string& value);

    void viewDidLoad() override;
    void setNavCustomV() override;

private:
    void reloadShownPage();

    CoinMapEntity entity_;
    std::shared_ptr<EXEntrustmentMenus> entrustMenu_;
    std::shared_ptr<platform::UIButton> currentBtn_;
    std::shared_ptr<platform::UIButton> historyBtn_;
};

}  // namespace Tradehall
