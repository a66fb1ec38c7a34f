#pragma once

#include <memory>
#include <string>

#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tradehall/base/core/models/EXAppMarketModel.hpp"
#include "tradehall/base/core/stores/CoinDetailsEntity.hpp"
#include "tradehall/base/kit/screens/BaseVC.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewView.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewViewModel.hpp"
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"
#include "tradehall/markets/detail/EXNaviDrawerView.hpp"

namespace Tradehall {

class EXPairDrawerPresenter;

// One spot pair in detail: a navigation bar with the pair's name, share and
// favourites, over the detail page. It owns the view model and runs the
// pair's feed while it is on screen.
class EXKlineDetailNewVC : public BaseVC {
public:
    static constexpr double kNavBarHeight = 44;
    static std::shared_ptr<EXKlineDetailNewVC> create(const CoinMapPtr& pair);
    static std::shared_ptr<EXKlineDetailNewVC> makeWithEntity(const CoinMapEntity& pair, KLineAccountType type);
    EXKlineDetailNewVC();

    std::shared_ptr<platform::UIButton> sharebtn, collectBtn, popBtn;
    std::shared_ptr<platform::UIView> navigationBar;
    // The pair title; a tap opens the pair drawer.
    std::shared_ptr<EXNaviDrawerView> customNaviItem;
    const std::shared_ptr<EXKlineDetailNewViewModel>& viewModel() const { return viewModel_; }
    const std::shared_ptr<EXKlineDetailNewView>& detailNewView() const { return detailNewView_; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    platform::UIStatusBarStyle preferredStatusBarStyle() const override {
        return platform::UIStatusBarStyle::lightContent;
    }
    void appActiveStateChanged(bool willResignActive) override;

    void onRightItemTapped(int index);
    void refreshFavoriteButton();
    // The screen's picture on a share card, handed to the share sheet.
    void shareScreen();
    void switchPair(const std::string& name);
    // Opens the pair drawer on this pair; a pair chosen there is shown here.
    void customBtnClick();
    // A star tapped in the drawer: this pair's goes through the bar's button.
    void onDrawerFavoriteTapped(const CoinDetailsEntity& row);
    const std::shared_ptr<EXPairDrawerPresenter>& drawerHub() const { return drawerHub_; }
    void onStreamReconnected();
    // Pushes the full-screen chart; its choices come back when it closes.
    void openLandscape();
    const std::shared_ptr<EXMarketDetailHolzontalVc>& landscape() const { return landscape_; }
    // The display name of a pair in the navigation bar.
    static std::string pairDisplayName(const CoinMapEntity& pair);

private:
    bool resignedActive_ = false;
    void load(const CoinMapEntity& pair, KLineAccountType type);
    void setupNavigation();
    void refreshTitle();
    bool isTopScreen() const;

    std::shared_ptr<EXKlineDetailNewViewModel> viewModel_ = EXKlineDetailNewViewModel::create();
    std::shared_ptr<EXKlineDetailNewView> detailNewView_;
    std::shared_ptr<EXMarketDetailHolzontalVc> landscape_;
    std::shared_ptr<EXPairDrawerPresenter> drawerHub_;
    rx::DisposeBag landscapeBag_;
};

}  // namespace Tradehall
