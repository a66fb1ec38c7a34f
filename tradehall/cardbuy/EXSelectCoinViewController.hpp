#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "libs/rx/DisposeBag.hpp"
#include "platform/ui/UITableView.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/views/base/EXBaseCell.hpp"
#include "tradehall/cardbuy/EXCreditCardModels.hpp"
#include "tradehall/cardbuy/EXQuickBuyCoinCell.hpp"

namespace Tradehall {

class EXNaviSearchBar;

// One catalogue entry of the selection list.
class RADovuVelectCell : public EXBaseCell {
public:
    using EXBaseCell::EXBaseCell;
    std::optional<EXCreditCoinRef> coin;
    const std::shared_ptr<EXQuickCoinView>& iconView();
    const std::shared_ptr<platform::UIView>& line();

protected:
    void onCreate() override;

private:
    std::shared_ptr<EXQuickCoinView> iconView_;
    std::shared_ptr<platform::UIView> line_;
};

// The list of the selection screen, filtered by the search text.
class EXSelectCoinView : public EXCustomBaseView,
                         public platform::UITableViewDataSource,
                         public platform::UITableViewDelegate {
public:
    using EXCustomBaseView::EXCustomBaseView;
    std::string cellid = "RADovuVelectCell";
    std::optional<std::vector<EXCreditCoinRef>> coinList;
    std::vector<EXCreditCoinRef> fiterData;
    bool isSearch = false;
    std::function<void(const EXCreditCoinRef&)> selectCoinBlock;
    const std::shared_ptr<platform::UITableView>& tableView();

    // Entries whose name holds the text, ignoring case; the whole list for none.
    void filter(const std::string& text);

    int numberOfRowsInSection(platform::UITableView&, int) override;
    platform::UITableViewCellPtr cellForRowAtIndexPath(platform::UITableView& table,
                                                       const platform::NSIndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::UITableView&, const platform::NSIndexPath& indexPath) override;

protected:
    void setSubViews() override;

private:
    EXCreditCoinRef entryAt(int row) const;
    std::shared_ptr<platform::UITableView> tableView_;
};

// Picks the fiat currency to pay with or the coin to receive.
class EXSelectCoinViewController : public BaseVC, public NavigationPlugin {
public:
    static std::shared_ptr<EXSelectCoinViewController> create() {
        return std::make_shared<EXSelectCoinViewController>();
    }
    EXSelectCoinViewController();

    std::function<void(const EXCreditCoinRef&)> selectCoinBlock;
    std::optional<std::vector<EXCreditCoinRef>> coinList;
    const std::shared_ptr<EXNaviSearchBar> searchbar;
    std::shared_ptr<EXNavigation> navigation() override;
    const std::shared_ptr<EXSelectCoinView>& mainview();

    void customBack();
    void viewDidLoad() override;
    // The entries to pick from; none when their load failed, and then the
    // list shows the failed load whose retry runs `retry`.
    void offer(std::optional<std::vector<EXCreditCoinRef>> entries, std::function<void()> retry);
    // Kept while the picker is there (a retry's subscription).
    void keep(rx::Disposable disposable) { disposeBag_.insert(std::move(disposable)); }

private:
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<EXSelectCoinView> mainview_;
    rx::DisposeBag disposeBag_;
};

}  // namespace Tradehall
