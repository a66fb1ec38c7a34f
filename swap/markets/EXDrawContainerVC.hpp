#pragma once

#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/UIColorEx.hpp"
#include "libs/segmentedtitle/ListContainerView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/core/EXDrawViewModel.hpp"
#include "swap/markets/EXContractUserVm.hpp"
#include "swap/markets/EXDrawLsitVC.hpp"
#include "swap/markets/EXSwapDrawerViewData.hpp"
#include "swap/ui/EXCOBaseContainerVc.hpp"
#include "swap/ui/EXCOSearchBar.hpp"

namespace Swap {

// The drawer's content: its title, the search bar, a tab per favourites and
// contract area, and one list per tab. It opens on the tab last used.
class EXDrawContainerVC : public EXCOBaseContainerVc, public segmentedtitle::ListContainerDataSource {
public:
    static constexpr const char* kOpenedKey = "contract_market_opened";
    static constexpr const char* kSelectKey = "contract_market_selectId";

    static std::shared_ptr<EXDrawContainerVC> create() { return std::make_shared<EXDrawContainerVC>(); }
    ~EXDrawContainerVC() override;

    std::shared_ptr<EXDrawViewModel> vm = std::make_shared<EXDrawViewModel>();
    bool fromKline = false;
    Keelbase::UIColorEx colorModue = Keelbase::UIColorEx::global;
    std::vector<std::shared_ptr<EXSwapDrawerViewData>> dataSouce;
    std::vector<std::shared_ptr<EXDrawLsitVC>> vcs;
    bool isSearching = false;

    static platform::CGFloat topMargin();
    const std::shared_ptr<segmentedtitle::ListContainerView>& listContainerView();
    const std::shared_ptr<platform::UILabel>& typeLabel();
    const std::shared_ptr<EXCOSearchBar>& searchBar();
    const std::shared_ptr<platform::UIView>& line();
    // The list on show.
    std::shared_ptr<EXDrawLsitVC> shownList() const;

    std::vector<std::string> configTitles() override;
    void indexDidChanged() override;
    void viewDidLoad() override;
    // The drawer laid it on the window (true) or began to close it: its
    // ticker batch, and only it, is held while it shows.
    void showInDrawer(bool shown);

    int numberOfLists(segmentedtitle::ListContainerView&) override { return static_cast<int>(vcs.size()); }
    std::shared_ptr<segmentedtitle::ListContainerList> initListAt(segmentedtitle::ListContainerView&,
                                                                  int index) override;

private:
    void buildViews();
    void chooseStartTab();
    void selectStart(int index);

    std::shared_ptr<EXContractUserVm> useLike_ = EXContractUserVm::create();
    std::shared_ptr<segmentedtitle::ListContainerView> listContainerView_;
    std::shared_ptr<platform::UILabel> typeLabel_;
    std::shared_ptr<EXCOSearchBar> searchBar_;
    std::shared_ptr<platform::UIView> line_;
};

}  // namespace Swap
