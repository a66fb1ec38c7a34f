#pragma once

#include <map>
#include <memory>
#include <string>

#include "tradehall/models/CoinMapEntity.hpp"
#include "tradehall/screens/NavCustomVC.hpp"

namespace platform {
class UIButton;
}  // namespace platform

namespace Tradehall {

class EXCurrentEntrustVC;
class EXHistoryEntrustVC;
class EXEntrustmentMenus;
struct EXEntrustMenuItem;

// The orders screen: a pair's current orders and its order history as two
// pages under one filter bar, switched by the two titles in the bar.
class EXCoinEntrustVC : public NavCustomVC {
public:
    static std::shared_ptr<EXCoinEntrustVC> create();

    const CoinMapEntity& entity() const { return entity_; }
    // Hands the pair to both pages; both lists start loading.
    void setEntity(const CoinMapEntity& pair);

    std::shared_ptr<EXCurrentEntrustVC> currentVC;
    std::shared_ptr<EXHistoryEntrustVC> historyVC;
    // 0 the current orders, 1 the history.
    int currentPage = 0;
    // One filter for both pages; a key once chosen stays, "all" as the empty text.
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

private:
    void reloadShownPage();

    CoinMapEntity entity_;
    std::shared_ptr<EXEntrustmentMenus> entrustMenu_;
    std::shared_ptr<platform::UIButton> currentBtn_;
    std::shared_ptr<platform::UIButton> historyBtn_;
};

}  // namespace Tradehall
