#pragma once

#include <map>
#include <memory>
#include <string>

#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/kit/screens/NavCustomVC.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace Tradehall {

class EXEntrustmentMenus;
struct EXEntrustMenuItem;

// The orders screen of one account kind (`EXSpotOrderKind`,
// `EXLeverOrderKind`): a pair's current orders and its order history as two
// pages under one filter bar (pair, order type, side, status) shared by both,
// switched by the two titles in the bar.
template <typename Kind>
class EXOrdersScreenVC : public NavCustomVC {
public:
    const CoinMapEntity& entity() const { return entity_; }
    // Hands the pair to both pages; both lists start loading.
    void setEntity(const CoinMapEntity& pair);

    std::shared_ptr<typename Kind::CurrentPage> currentVC;
    std::shared_ptr<typename Kind::HistoryPage> historyVC;
    // 0 the current orders, 1 the history.
    int currentPage = 0;
    // One filter for both pages; keys "symbol", "type", "side", "status". A
    // key once chosen stays, "all" as the empty text.
    std::map<std::string, std::string> currentFilterParam;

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

protected:
    // A screen of `Screen`, a subclass that names the kind, with both pages made.
    template <typename Screen>
    static std::shared_ptr<Screen> make() {
        auto screen = std::make_shared<Screen>();
        screen->currentVC = Kind::CurrentPage::create();
        screen->historyVC = Kind::HistoryPage::create();
        return screen;
    }

private:
    void reloadShownPage();

    CoinMapEntity entity_;
    std::shared_ptr<EXEntrustmentMenus> entrustMenu_;
    std::shared_ptr<platform::UIButton> currentBtn_;
    std::shared_ptr<platform::UIButton> historyBtn_;
};

}  // namespace Tradehall
