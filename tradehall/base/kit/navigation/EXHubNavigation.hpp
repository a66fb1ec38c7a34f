#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "libs/segmentedtitle/SegmentedTitleView.hpp"
#include "tradehall/base/core/models/TickItem.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"

namespace platform {
class UIStackView;
class UIViewController;
}  // namespace platform

namespace Swap {
struct EXSCoinMapEntity;
}  // namespace Swap

namespace Tradehall {

using CoinMapEntity = Swap::EXSCoinMapEntity;
class EXHubNavigation;
class EXTradeHeaderView;

// The trading modes of the hub, in their raw order.
enum class HubNavType { trade = 0, lever = 1, fiat = 2, quant = 3, contract = 4 };

// The screen that carries an `EXHubNavigation`.
class HubNavigationPlugin {
public:
    virtual ~HubNavigationPlugin() = default;
    virtual std::shared_ptr<EXHubNavigation> navigation() = 0;
    // The bar's height, once, when the bar is set up.
    virtual void menuBarValueChanged(platform::CGFloat /*height*/) {}
};

// The trading hub's bar: the pair header and, when more than one mode tab is
// built, a row of mode tabs above it. It places itself on its screen, tells
// the screen its height, reports tab choices and titles the pair per mode.
class EXHubNavigation : public NavCustomView, public segmentedtitle::SegmentedTitleViewDelegate {
public:
    // The bar on `presenter`'s view. Without a presenter the bar is built but
    // placed nowhere and tells nobody.
    static std::shared_ptr<EXHubNavigation> create(const std::shared_ptr<platform::UIViewController>& presenter,
                                                   HubNavType hubType);
    explicit EXHubNavigation(HubNavType hubType);

    // The status bar plus 44: the height of the bar without mode tabs.
    static platform::CGFloat topBarHeight();
    // The modes the configuration switches on, in tab order; a tab row is
    // built when there are two or more.
    static std::vector<HubNavType> switchedOnModes();

    std::shared_ptr<platform::UIViewController> presenter() const { return presenter_.lock(); }
    // The mode whose title `setTitle` shows.
    HubNavType hubType = HubNavType::trade;
    const std::shared_ptr<EXTradeHeaderView>& coinMapNavi() const { return coinMapNavi_; }
    // Holder of the tab row, 44 points high.
    const std::shared_ptr<platform::UIView>& titleBarBg() const { return titleBarBg_; }
    const std::shared_ptr<platform::UIView>& titleSubBarBg() const { return titleSubBarBg_; }
    const std::shared_ptr<segmentedtitle::SegmentedTitleView>& titleBar() const { return titleBar_; }
    // Called with the index of the chosen tab.
    std::function<void(int)> onSegmentCallback;
    // The mode of each tab, in tab order; empty without a tab row.
    const std::vector<HubNavType>& segmentTypes() const { return segmentTypes_; }
    // The tab holder (when there is one) above the pair header.
    const std::shared_ptr<platform::UIStackView>& naviContainer();

    virtual void setupTitleBar();
    virtual void setupBar();
    // The pair's title for `hubType`, with an empty tag and the ticker; the
    // OTC and contract modes set nothing.
    virtual void setTitle(const CoinMapEntity& pair, const std::optional<TickItem>& ticker = std::nullopt);

    // A tab chosen: selects it, shows the exchange button except on the grid
    // tab, and reports the index. An index without a tab is ignored.
    void chooseTab(int index);
    // The two heights the hub animates between while its content scrolls.
    void collapse();
    void expand();

    void didSelectedItemAt(segmentedtitle::SegmentedTitleView& view, int index) override;

private:
    void constrainHeight(platform::CGFloat height);
    void tellPresenter(platform::CGFloat height);

    std::weak_ptr<platform::UIViewController> presenter_;
    std::shared_ptr<EXTradeHeaderView> coinMapNavi_;
    std::shared_ptr<platform::UIView> titleBarBg_;
    std::shared_ptr<platform::UIView> titleSubBarBg_;
    std::shared_ptr<segmentedtitle::SegmentedTitleView> titleBar_;
    std::vector<HubNavType> segmentTypes_;
    std::shared_ptr<platform::UIStackView> naviContainer_;
};

}  // namespace Tradehall
