#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/NotificationCenter.hpp"
#include "tradehall/base/kit/navigation/EXTradeCmdProtocal.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/sheets/EXFilterView.hpp"
#include "tradehall/base/kit/sheets/EXSelectionTitleBar.hpp"
#include "tradehall/otc/EXOTCHomeVc.hpp"

namespace Tradehall {

// The delegate of the OTC home's title bar.
class OTCPageTitleDelegate {
public:
    virtual ~OTCPageTitleDelegate() = default;
    virtual void didSelectTitle(int index) = 0;
};

// The OTC home's titles: buy in the rise colour, sell in the fall colour,
// and for merchants the advert manager's entry.
class EXOTCHomeTitleView : public platform::UIView {
public:
    static std::shared_ptr<EXOTCHomeTitleView> create();
    EXOTCHomeTitleView();
    std::shared_ptr<EXSelectionTitleBar> titleBar;
    std::weak_ptr<OTCPageTitleDelegate> delegate;
    int selectedIndex = 0;
    void setTitles(const std::vector<std::string>& titles);
    // Marks the title of `selectedIndex` chosen.
    void showSelected();
    void layoutSubviews() override;

private:
    void build();
    // The titles the bar was built with.
    std::vector<std::string> shownTitles_;
};

// The OTC market's home: the buy and sell pages under one title bar, with
// one filter that both pages share.
class EXOTCHomeContainerVc : public BaseVC,
                             public NavigationPlugin,
                             public EXTradeCmdProtocal,
                             public EXFilterViewDelegate,
                             public OTCPageTitleDelegate {
public:
    static std::shared_ptr<EXOTCHomeContainerVc> create() { return std::make_shared<EXOTCHomeContainerVc>(); }

    std::shared_ptr<EXOTCHomeTitleView> otcPageTitle = EXOTCHomeTitleView::create();
    FilterParams buyFilterParam;
    FilterParams sellFilterParam;
    std::shared_ptr<EXOTCHomeVc> buyVc = EXOTCHomeVc::create();
    std::shared_ptr<EXOTCHomeVc> sellVc = EXOTCHomeVc::create();
    // Built when first shown.
    std::shared_ptr<EXFilterView> filter;
    std::vector<std::string> titleArr;
    int selectIndex = 0;
    int jumpIndex = 0;

    std::shared_ptr<EXNavigation> navigation() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    // "buy" shows page 0 and "sell" page 1; the coin changes nothing here.
    void handleTradeCmd(const std::string& symbol, const std::string& action) override;
    void didSelectTitle(int index) override;
    void showPage(int index);
    // Two titles, or three for a merchant.
    void userInfo();
    static bool isMerchant();
    void rightItemTapped(int index);
    void back();

    std::vector<EXFilterDataModelPtr> filterDataSource() override;
    void filterConfirmWithParams(const FilterParams& params) override;

private:
    // A page's views in the content area, the first time it is shown.
    void attachPage(EXOTCHomeVc& page);
    const std::shared_ptr<EXOTCHomeVc>& pageAt(int index) const { return index == 1 ? sellVc : buyVc; }
    std::shared_ptr<EXNavigation> navigation_;
    std::shared_ptr<platform::UIView> pageContentView_;
};

}  // namespace Tradehall
