#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "libs/rx/BehaviorRelay.hpp"
#include "libs/rx/DisposeBag.hpp"
#include "libs/rx/PublishSubject.hpp"
#include "libs/rx/Unit.hpp"
#include "tradehall/assets/EXAssetRowFilter.hpp"
#include "tradehall/assets/EXAssetsPieChartAlert.hpp"
#include "tradehall/base/core/data/EXAccountBalanceModel.hpp"
#include "tradehall/base/kit/assetpage/EXAssetToolBar.hpp"

namespace platform {
class UITextField;
class UIViewController;
}  // namespace platform

namespace Tradehall {

class EXCheckBox;
class EXOTCSafetyCheckVm;

// A row of an asset list: the balance store's own record, kept alive with
// the reply it came in.
using EXSpotAssetRow = std::shared_ptr<const EXAccountCoinMapItem>;
using EXOtcAssetRow = std::shared_ptr<const CoinMapItem>;

// Behind the spot and OTC asset pages: turns the balance store's replies
// into the summary and the rows to show, filters the rows by search text and
// the hide-small switch, builds the pie slices and the tool-bar items, and
// runs an action after the checks it needs. Each page owns one.
class EXAssetsVm : public std::enable_shared_from_this<EXAssetsVm> {
public:
    static constexpr int kSpot = 0;
    static constexpr int kOtc = 1;

    static std::shared_ptr<EXAssetsVm> create() { return std::make_shared<EXAssetsVm>(); }
    EXAssetsVm();

    rx::DisposeBag disposeBag;
    rx::BehaviorRelay<std::vector<EXSpotAssetRow>> coinAssetsList{std::vector<EXSpotAssetRow>{}};
    rx::BehaviorRelay<std::vector<EXOtcAssetRow>> otcAssetsList{std::vector<EXOtcAssetRow>{}};
    std::vector<EXSpotAssetRow> searchRstModels;
    std::vector<EXOtcAssetRow> searchotcRstModels;
    std::string searchkey;
    bool hideZeroBalance = false;
    std::shared_ptr<EXCheckBox> searchCheck;
    EXOTCSafetyCheckVm& safetyCheckVm;
    rx::PublishSubject<rx::Unit> fetchBalanceCompletedSubject;
    std::function<void(const EXCommonAssetModel&)> onAssetCallback;

    // The unfiltered rows of the last reply.
    const std::vector<EXSpotAssetRow>& originCoinModels() const { return spotRows_.rows(); }
    const std::vector<EXOtcAssetRow>& originOtcModels() const { return otcRows_.rows(); }
    // The spot rows as plain records, for screens that take a list of them.
    std::vector<EXAccountCoinMapItem> originCoinRecords() const;

    // Forgets the rows of the user who left: nothing of theirs stays on show.
    void clearRows();

    // Loading and summaries.
    void bindCallbacks();
    // The OTC rows asked again, landing in `otcAssetsList`.
    void loadOtcRows();
    std::function<void(const std::shared_ptr<EXOTCAccountListModel>&)> otcBalanceHandler();
    std::function<void()> balanceCompletedHandler();
    void handleSpotBalance(const std::shared_ptr<EXAccountBalanceModel>& reply);
    void handleOtcBalance(const std::shared_ptr<EXOTCAccountListModel>& reply);

    // Search and hide-small: the search always runs over the current rows,
    // and the switch cuts what it found.
    void bindSearch(const std::shared_ptr<platform::UITextField>& field, const std::shared_ptr<EXCheckBox>& checkBox,
                    int kind);
    void filterBySearch(const std::string& text, int kind);
    void applyHideZero(bool hide, int kind);

    // Pie chart of the spot rows on show: at most five coins and the rest.
    std::vector<EXAssetsPieChartData> pieChartData() const;
    static std::string pieColorForIndex(int index);

    // Tool-bar items.
    static std::vector<EXAssetToolBarItem> spotToolBarItems();
    static std::vector<EXAssetToolBarItem> otcToolBarItems();
    static std::vector<EXAssetToolBarItem> otcCoinToolBarItems();
    // The actions a spot coin offers.
    static std::vector<EXAssetToolBarItem> toolBarItems(const EXAccountCoinMapItem& coin);

    // Actions.
    static bool isActionEnabled(EXAssetToolBarAction action, const std::string& coinName);
    void handleAssetAction(EXAssetToolBarAction action, const EXAccountCoinMapItem& coin,
                           const std::shared_ptr<platform::UIViewController>& presenter,
                           const std::string& totalBalanceSymbol);
    void handleCoinAction(EXAssetToolBarAction action, const EXAccountCoinMapItem& coin,
                          const std::shared_ptr<platform::UIViewController>& presenter);
    void handleOtcAction(EXAssetToolBarAction action, const CoinMapItem& coin,
                         const std::shared_ptr<platform::UIViewController>& presenter);
    static void onToolBarItemSelected(int index, const std::vector<EXAssetToolBarItem>& items,
                                      const std::weak_ptr<EXAssetsVm>& vm, const EXAccountCoinMapItem& coin,
                                      const std::shared_ptr<platform::UIViewController>& presenter);
    static void onOtcToolBarItemSelected(int index, const std::vector<EXAssetToolBarItem>& items,
                                         const std::weak_ptr<EXAssetsVm>& vm, const CoinMapItem& coin,
                                         const std::shared_ptr<platform::UIViewController>& presenter);

private:
    // The identity gate of a kind ("1" deposits, "2" withdrawals).
    bool passesIdentityGate(const std::string& kind, const std::shared_ptr<platform::UIViewController>& presenter);
    void publish(int kind);

    EXAssetRowFilter<EXSpotAssetRow> spotRows_;
    EXAssetRowFilter<EXOtcAssetRow> otcRows_;
};

}  // namespace Tradehall
