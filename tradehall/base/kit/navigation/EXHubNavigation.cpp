/*
 * Builds the trading hub's top bar: an optional row of mode tabs above a header with the pair's
 * title and ticker. create() makes the object, then sets the presenter, then runs setupBar(),
 * which adds the bar to the presenter's view, reports its height and fills the stack. The
 * switched-on modes decide both the height and the tabs, and `segmentTypes_` maps a tab index back
 * to its mode. Tab taps and calls from outside both go through chooseTab(), while collapse() and
 * expand() only change the height constraint.
 */
#include "tradehall/base/kit/navigation/EXHubNavigation.hpp"

#include <string>
#include <string_view>

#include "keelbase/foundation/EXThemeManager.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScreen.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UIViewController.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/models/CoinMapEntity.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/base/kit/views/base/EXAppUIDefines.hpp"

namespace Tradehall {

using platform::CGFloat;

namespace {

// Used for the tab row's natural height and for the extra height of the tall bar, so the two stay
// equal.
constexpr CGFloat kHubRowHeight = 44;

// Only the exact text "1" counts as on; an empty flag or "true" is off.
bool switchedOn(const std::string& flag) {
    return flag == "1";
}

std::string_view tabKey(HubNavType type) {
    switch (type) {
        case HubNavType::trade:
            return "mainTab_text_transaction";
        case HubNavType::quant:
            return "quant_grid_title";
        case HubNavType::lever:
            return "contract_action_lever";
        case HubNavType::fiat:
            return "mainTab_text_otc";
        // Has no tab of its own: switchedOnModes() never lists it, so the empty key is not looked
        // up.
        case HubNavType::contract:
            break;
    }
    return {};
}

// The display name of a pair: its record's in the spot list, else its own.
std::string pairTitle(const CoinMapEntity& pair) {
    if (pair.name.empty()) return {};
    for (const auto& listed : EXAppMarketManager::shared()->marketVm->marketList) {
        if (listed && listed->name == pair.name) return listed->showName;
    }
    return pair.name;
}

// The holder of the tab row: a plain view 44 points high in the stack.
class TabRowView : public platform::UIView {
public:
    using platform::UIView::UIView;
    // Gives no natural width, so the stack decides how wide the row is.
    platform::CGSize intrinsicContentSize() const override {
        return {platform::UIViewNoIntrinsicMetric, kHubRowHeight};
    }
};

}  // namespace

std::shared_ptr<EXHubNavigation> EXHubNavigation::create(const std::shared_ptr<platform::UIViewController>& presenter,
                                                         HubNavType hubType) {
    // The setup cannot move into the constructor, since it uses shared_from_this(). The presenter
    // must be set before setupBar(), which adds the bar to that screen's view and reports the
    // height to it.
    auto bar = std::make_shared<EXHubNavigation>(hubType);
    bar->buildBar();
    bar->popBtn()->setHidden(true);
    bar->presenter_ = presenter;
    bar->setupBar();
    return bar;
}

EXHubNavigation::EXHubNavigation(HubNavType type)
    : NavCustomView(platform::CGRect{}),
      hubType(type),
      coinMapNavi_(EXTradeHeaderView::create()),
      titleBarBg_(std::make_shared<TabRowView>()),
      titleSubBarBg_(platform::UIView::create()),
      titleBar_(segmentedtitle::SegmentedTitleView::create()) {}

CGFloat EXHubNavigation::topBarHeight() {
    return getStatusHeight2() + platform::UINavigationController::kNavigationBarHeight;
}

// The order here is the order of the tabs. Trade is always first, so the list is never empty. With
// the grid off, `lever_open` "1" and `otcOpen` "0", the result is trade and lever.
std::vector<HubNavType> EXHubNavigation::switchedOnModes() {
    const auto config = EXAppConfigManager::shared();
    const auto& model = config->cfgModel();
    std::vector<HubNavType> modes{HubNavType::trade};
    if (config->isGridTradeEnabled()) modes.push_back(HubNavType::quant);
    if (switchedOn(model.lever_open)) modes.push_back(HubNavType::lever);
    if (switchedOn(model.otcOpen)) modes.push_back(HubNavType::fiat);
    return modes;
}

const std::shared_ptr<platform::UIStackView>& EXHubNavigation::naviContainer() {
    if (!naviContainer_) {
        naviContainer_ = platform::UIStackView::create();
        naviContainer_->setAxis(platform::UILayoutConstraintAxis::vertical);
    }
    return naviContainer_;
}

void EXHubNavigation::tellPresenter(CGFloat height) {
    // A presenter that is gone or does not implement HubNavigationPlugin is simply not told.
    if (auto plugin = std::dynamic_pointer_cast<HubNavigationPlugin>(presenter())) plugin->menuBarValueChanged(height);
}

void EXHubNavigation::constrainHeight(CGFloat height) {
    // The constraints refer to the superview, so there is nothing to build until the bar has one.
    // Remaking drops the previous height, which would otherwise conflict with the new one.
    if (!superview()) return;
    constraints::remakeConstraints(shared_from_this(), [&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalToSuperview();
        make.height().equalTo(height);
    });
}

void EXHubNavigation::setupBar() {
    setBackgroundColor(Keelbase::themeColor("bCard"));
    auto self = shared_from_this();
    if (auto screen = presenter()) screen->view()->addSubview(self);
    const auto& container = naviContainer();
    addSubview(container);
    // No top edge is pinned, so the rows hang from the bar's bottom. When the bar shrinks by 44
    // points, the header stays at the lower edge and the tab row above it moves up by 44.
    constraints::makeConstraints(
        container, [&](constraints::ConstraintMaker& make) { make.bottom().left().right().equalTo(self); });

    // The tall form only when it has tabs to show: the row is built from the
    // same modes that are counted here.
    const bool tabs = switchedOnModes().size() >= 2;
    const CGFloat height = topBarHeight() + (tabs ? kHubRowHeight : 0);
    tellPresenter(height);
    // Must come before the header is added, because the stack places its rows in the order they
    // are added and the tabs belong on top.
    if (tabs) setupTitleBar();
    container->addArrangedSubview(coinMapNavi_);
    // Both rows are 44 high by their natural size: the stack places its
    // rows itself and would not honour constraints of their own.
    constrainHeight(height);
}

void EXHubNavigation::setupTitleBar() {
    std::vector<std::string> titles;
    // Filled in step with `titles`, so a tab's index finds its mode. Clearing it first keeps old
    // entries from shifting that match.
    segmentTypes_.clear();
    for (const auto type : switchedOnModes()) {
        titles.push_back(LanguageTools::getString(tabKey(type)));
        segmentTypes_.push_back(type);
    }

    const CGFloat width = EXAppUIDefines::screenWidth();
    auto source = std::make_shared<segmentedtitle::SegmentedTitleDataSource>();
    source->titles = std::move(titles);
    source->isItemSpacingAverageEnabled = false;
    source->isTitleColorGradientEnabled = true;
    source->titleNormalFont = Keelbase::ThemeFont::H3Bold();
    source->titleSelectedFont = Keelbase::ThemeFont::H3Bold();
    source->titleNormalColor = Keelbase::themeColor("text2");
    source->titleSelectedColor = Keelbase::themeColor("text1");
    auto cover = segmentedtitle::SegmentedIndicatorView::make<segmentedtitle::SegmentedIndicatorBackgroundView>();
    cover->indicatorColor = platform::UIColor::clearColor();
    cover->indicatorHeight = 30;
    cover->indicatorCornerRadius = 0;
    // On a screen 390 points wide this is (390 - 30) / 2 = 180. The holder below is then 360 wide,
    // and the tab view 358 by 30 sits inside its 32 points of height with a margin of 1 on each
    // side.
    cover->indicatorWidthIncrement = (width - 30) / 2;

    titleSubBarBg_->setFrame({15, 7, width - 30, 32});
    // Replaces the empty tab view made in the constructor, so the delegate and the data source
    // have to be set on this new one.
    titleBar_ = segmentedtitle::SegmentedTitleView::create({1, 1, width - 32, 30});
    titleBar_->delegate = std::static_pointer_cast<EXHubNavigation>(shared_from_this());
    titleBar_->setDataSource(source);
    titleBar_->setIndicators({cover});
    titleBar_->setBackgroundColor(platform::UIColor::clearColor());
    titleBar_->reloadData();

    titleBarBg_->addSubview(titleSubBarBg_);
    titleSubBarBg_->addSubview(titleBar_);
    titleBar_->selectItemAt(0);
    naviContainer()->addArrangedSubview(titleBarBg_);
}

// The margin mode puts the pair's display name through marginPairTitle(). For fiat and contract
// the header keeps whatever it showed before.
void EXHubNavigation::setTitle(const CoinMapEntity& pair, const std::optional<TickItem>& ticker) {
    std::string title;
    switch (hubType) {
        case HubNavType::trade:
        case HubNavType::quant:
            title = pairTitle(pair);
            break;
        case HubNavType::lever:
            title = marginPairTitle(pairTitle(pair), pair);
            break;
        case HubNavType::fiat:
        case HubNavType::contract:
            return;
    }
    coinMapNavi_->setTicker(title, "", ticker);
}

void EXHubNavigation::chooseTab(int index) {
    // Without a tab row `segmentTypes_` is empty, so every index is refused and the callback does
    // not run.
    if (index < 0 || index >= static_cast<int>(segmentTypes_.size())) return;
    titleBar_->selectItemAt(index);
    // Set on every change, so the button hidden for the grid tab comes back when another tab is
    // chosen.
    coinMapNavi_->exchangeBtn()->setHidden(segmentTypes_[static_cast<std::size_t>(index)] == HubNavType::quant);
    if (onSegmentCallback) onSegmentCallback(index);
}

void EXHubNavigation::didSelectedItemAt(segmentedtitle::SegmentedTitleView&, int index) {
    chooseTab(index);
}

// Takes away the tab row's 44 points and lays out at once, so inside an animation block the change
// can be animated. The presenter is not told of the new height.
void EXHubNavigation::collapse() {
    constrainHeight(topBarHeight());
    layoutIfNeeded();
}

void EXHubNavigation::expand() {
    constrainHeight(topBarHeight() + kHubRowHeight);
    layoutIfNeeded();
}

}  // namespace Tradehall
