/*
 * Drives the assets tab by taps against a simulated exchange and compares its labels with the
 * simulator's own figures. The fixture logs the demo account in through the screens, since the tab
 * is only reachable after that, and hands the tests the tab's controller. Expected amounts are
 * read from the simulator's route replies with the token the app saved, then put through the app's
 * coin formatter. Replies arrive while the run loop is being advanced, so figures are polled for
 * and not read straight after a tap.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/assets/AssetRoutes.hpp"
#include "platform/graphics/UIGraphics.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/tradehall/trade/SpotTradingTouchSupport.hpp"
#include "tradehall/assets/EXAssetsHeaherView.hpp"
#include "tradehall/assets/EXAssetsListContentVc.hpp"
#include "tradehall/assets/EXAssetsVc.hpp"
#include "tradehall/base/core/services/BusinessTools.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/assetpage/EXAccountTableHeader.hpp"
#include "tradehall/base/kit/assetpage/EXAssetsInfoView.hpp"

using namespace Tradehall;
using platform::RunLoop;

namespace {

// A person on the assets tab, logged in as the demo account, against the
// simulator's own balances.
class AssetsTabTouch : public spottouch::SpotTradingTouch {
protected:
    // A fatal assertion ends only the function it stands in, so a failed base setup has to be
    // looked for here before exchange is used.
    void SetUp() override {
        SpotTradingTouch::SetUp();
        if (HasFatalFailure()) return;
        balances = simtest::held(exchange.assets());
    }
    // Null when the controller at that index is of another type. The index itself is dereferenced
    // unchecked, so the tab bar must contain this tab.
    std::shared_ptr<EXAssetsVc> assetsTab() {
        return std::dynamic_pointer_cast<EXAssetsVc>(tabs->viewControllers()[*tabs->indexOfTab<EXAssetsVc>()]);
    }
    // The tab asks for a login first; the person logs in and opens it again.
    void openAssetsLoggedIn() {
        tabs->tapTab(*tabs->indexOfTab<EXAssetsVc>());
        settle(1);
        logInAsDemo();
        if (HasFatalFailure()) return;
        tabs->tapTab(*tabs->indexOfTab<EXAssetsVc>());
        settle(1);
    }
    // Read afresh at each call; empty when no login is saved.
    std::string token() const { return savedLoginToken().value_or(""); }
    // The simulator's figure as the screens write an amount of the unit.
    static std::string shown(const std::string& amount, const std::string& unit) {
        // The number of decimals comes from the market manager's setting for the unit, so the
        // expected text follows the catalogue and not a fixed count.
        return formatCoinAmount(unit, true, false, EXAppMarketManager::shared()->coinShowPrecision(unit), false, amount,
                                Keelbase::AmountSign::nonNegative);
    }
    std::shared_ptr<ExchangeSim::AssetBalances> balances;
};

}  // namespace

TEST_F(AssetsTabTouch, TotalsMatchTheSimulatorAndTheEyeHidesThemEverywhere) {
    openAssetsLoggedIn();
    if (HasFatalFailure()) return;
    auto screen = assetsTab();
    ASSERT_TRUE(screen && screen->isViewLoaded());
    ASSERT_FALSE(screen->controllers.empty());
    auto page = std::dynamic_pointer_cast<EXAssetsListContentVc>(screen->controllers.front());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->accountModel.assetType, EXAccountType::coin);

    // Both wait for their replies, as a person waits for the figures.
    const auto summary = ExchangeSim::AssetRoutes::summaryReply(*balances, token());
    // Both at and as_string throw if the field is missing or not a string, so a changed reply
    // fails the test instead of comparing with nothing.
    const std::string total(summary.at("totalBalance").as_string());
    const auto spotReply = ExchangeSim::AssetRoutes::spotReply(*balances, token());
    const std::string spotTotal(spotReply.at("totalBalance").as_string());
    // Held by reference so that later polls see the current text; the header must keep this same
    // label object through refreshes.
    auto& headerLabel = *screen->assetsHeaderView->assetsLabel;
    // The prefix is enough here because the header may write more after the BTC amount; the page
    // total below has to match whole.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return headerLabel.text().starts_with(shown(total, "BTC"));
    })) << headerLabel.text()
        << " vs " << total;
    auto& pageTotal = *page->toolbarHeader->assetsInfoView->assetsLabel;
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return pageTotal.text() == shown(spotTotal, "BTC");
    })) << pageTotal.text()
        << " vs " << spotTotal;
    EXPECT_EQ(page->toolbarHeader->assetsInfoView->titleLabel->text(), page->accountModel.title + " (BTC)");

    // A trade in the simulator shows after the next refresh.
    ASSERT_TRUE(spot->transfer(std::string(ExchangeSim::AccountEndpoints::kDemoEmail), "BTC", "1.5"));
    page->refreshAssets();
    const std::string after(ExchangeSim::AssetRoutes::spotReply(*balances, token()).at("totalBalance").as_string());
    // Without a changed total the wait below would pass at once on the old label and prove nothing
    // about the refresh.
    ASSERT_NE(after, spotTotal);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return pageTotal.text() == shown(after, "BTC");
    }));

    // One tap on the header's button must mask the page's labels too, and store the choice.
    tap(*screen->assetsHeaderView->eyesButton);
    settle(0.5);
    EXPECT_EQ(headerLabel.text(), "*****");
    EXPECT_EQ(pageTotal.text(), "*****");
    EXPECT_EQ(page->toolbarHeader->assetsInfoView->assetsSubLabel->text(), "*****");
    EXPECT_TRUE(XUserDefault::isAssetsHidden());
    // The second tap also leaves the stored setting switched off again.
    tap(*screen->assetsHeaderView->eyesButton);
    settle(0.5);
    EXPECT_FALSE(XUserDefault::isAssetsHidden());
    EXPECT_NE(headerLabel.text(), "*****");
}

TEST_F(AssetsTabTouch, ThePinnedBarIs84PointsWithTheBannerAnd44AfterTheBoxIsTicked) {
    openAssetsLoggedIn();
    if (HasFatalFailure()) return;
    auto screen = assetsTab();
    ASSERT_TRUE(screen->safeView);
    EXPECT_EQ(screen->heightForPinSectionHeaderInPagingView(*screen->pagingView), 84);
    // Closing without the tick changes no height; only the call with true drops the banner, takes
    // 40 points off the bar (84 to 44) and stores the flag.
    screen->onSafetyAdviceClosed(false);
    EXPECT_EQ(screen->heightForPinSectionHeaderInPagingView(*screen->pagingView), 84);
    screen->onSafetyAdviceClosed(true);
    EXPECT_EQ(screen->heightForPinSectionHeaderInPagingView(*screen->pagingView), 44);
    EXPECT_FALSE(screen->safeView);
    EXPECT_TRUE(XUserDefault::isFlagOn("safetyAdvice"));

    // Scrolling fades the summary out and the title in.
    struct Case {
        // Offsets with the expected alphas. The values fit a linear fade over 30 points: at 15
        // both summary and title stand at 0.5, while the line is already at 0.1.
        double y, summary, title, line;
    } cases[] = {{0, 1, 0, 0}, {30, 0, 1, 0.1}, {15, 0.5, 0.5, 0.1}};
    for (const auto& c : cases) {
        screen->scrollHeaderFade(c.y);
        EXPECT_NEAR(screen->assetsHeaderView->assetsInfoView->alpha(), c.summary, 1e-6) << c.y;
        EXPECT_NEAR(screen->navTitleLabel->alpha(), c.title, 1e-6) << c.y;
        EXPECT_NEAR(screen->assetsHeaderView->lineView->alpha(), c.line, 1e-6) << c.y;
    }
    // A command for an account without a page only stores the kind.
    screen->handleTradeCmd("", "b2c");
    EXPECT_EQ(screen->assetType, EXAccountType::b2c);
    // The selected page stays the first one although the stored kind is now b2c.
    EXPECT_EQ(screen->selectIndex, 0);
}
