/*
 * Checks the trading screen's header: how many order book rows it asks for, how high it is, and
 * what it passes on to the form, the book and the folded chart. The height is the part above the
 * trading area, which depends on the chart preferences and the fold, plus the trading area itself,
 * which depends on the book's rows. Changes are reported through a callback that the fixture
 * collects in `reported`. The chart preferences are stored values, so the tests set them before a
 * header is created. The last tests cover the liquidation warning's text and the chart row's
 * title.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/core/EXLanguageTools.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/trading/EXContractHomeViewModel.hpp"
#include "swap/trading/EXSwapHeaderView.hpp"
#include "swap/trading/EXSwapMarketPriceView.hpp"
#include "swap/tradescreen/EXContractHomeHeaderView.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/tradescreen/EXKlineFolderView.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace homeheadertest {

using Swap::EXContractHomeHeaderView;
using Swap::EXSwapTransationViewShowType;
using Swap::SLPositionMode;

// An unset flag is passed on as no value and not as false, so a test can also cover a user who has
// made no choice.
void setChart(std::optional<bool> open, std::optional<bool> top) {
    const auto value = [](std::optional<bool> flag) {
        return flag ? std::optional<platform::Value>(platform::Value(*flag)) : std::nullopt;
    };
    Swap::EXStoreData::setStoreObjectAndKey(value(open), "contract_chart_open");
    Swap::EXStoreData::setStoreObjectAndKey(value(top), "contract_chart_top");
}

class HomeHeaderTest : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        setChart(true, true);
    }
    void TearDown() override {
        header.reset();
        setChart(std::nullopt, std::nullopt);
        SwapUIFixture::TearDown();
    }
    void show() {
        header = EXContractHomeHeaderView::create(Swap::EXContractHomeViewModel::create());
        // Attached after `create`, so a height worked out during creation is not in `reported`. It
        // captures the fixture, and TearDown therefore releases the header first.
        header->headHightChangeBlock = [this](int height) { reported.push_back(height); };
        window->rootViewController()->view()->addSubview(header);
        window->layoutIfNeeded();
    }

    std::shared_ptr<EXContractHomeHeaderView> header;
    std::vector<int> reported;
};

TEST_F(HomeHeaderTest, BookRowsFollowTheFormLayout) {
    show();
    struct Case {
        SLPositionMode mode;
        EXSwapTransationViewShowType side;
        bool plan, stopPL, reduceOnly;
        int rows;
    };
    using M = SLPositionMode;
    const auto open = EXSwapTransationViewShowType::showOpen;
    const auto close = EXSwapTransationViewShowType::showClose;
    // Opening starts at 8 rows and closing at 7. A plan order adds one, and so does the stop
    // switch when opening in two-way mode. In one-way mode with reduce-only on, the stop switch
    // leaves the count at 8.
    const std::vector<Case> cases{
        {M::both, close, false, false, false, 7}, {M::both, close, true, false, false, 8},
        {M::both, open, true, false, false, 9},   {M::both, open, false, true, false, 9},
        {M::both, open, false, false, false, 8},  {M::single, open, false, true, true, 8},
        {M::single, close, false, false, true, 7}, {M::single, open, true, false, false, 9},
        // The reduce-only switch is hidden in two-way mode and does not count.
        {M::both, open, false, false, true, 8},
    };
    for (const auto& c : cases) {
        header->setPositionType(c.mode);
        header->transactionShowType = c.side;
        const auto& form = header->makeOrderView();
        // The form's fields are set directly, which does not stand for a user's tap;
        // `updatePriceViewDataCount` is called below to work out the rows from them.
        form->defineOrderType = c.plan ? Swap::EXSwapMarketOrderType::planOrder(false)
                                       : Swap::EXSwapMarketOrderType{Swap::EXSwapMarketOrderType::Kind::limited};
        form->stopPLButton->setSelected(c.stopPL);
        form->onlySellBtn->setSelected(c.reduceOnly);
        reported.clear();
        header->updatePriceViewDataCount();
        // The rows are per side of the book. For 8 rows that makes 16 entries, a trading area of
        // 16 * 20 + 114 = 434 and a whole height of 168 + 434 = 602.
        const int count = c.rows * 2;
        EXPECT_EQ(header->marketPriceView()->maximumDataCount, count) << c.rows;
        EXPECT_EQ(header->depthPriceViewCurrentH, count * 20 + 114);
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), 168 + count * 20 + 114) << "chart on top, folded";
    }
}

TEST_F(HomeHeaderTest, PositionModeSwapsTheTabsForTheReduceOnlySwitch) {
    show();
    header->setPositionType(SLPositionMode::single);
    const auto& form = header->makeOrderView();
    EXPECT_FALSE(form->onlySellBtn->isHidden());
    EXPECT_TRUE(form->orderBuyBtn->isHidden());
    EXPECT_TRUE(form->orderSellBtn->isHidden());
    EXPECT_EQ(form->positionType, SLPositionMode::single);
    header->setPositionType(SLPositionMode::both);
    EXPECT_TRUE(form->onlySellBtn->isHidden());
    EXPECT_FALSE(form->orderBuyBtn->isHidden());
}

TEST_F(HomeHeaderTest, HeightFollowsTheChartPreferenceAndItsFold) {
    struct Case {
        std::optional<bool> open, top;
        bool unfolded;
        int above, klineHeight;
    };
    // The chart takes room only if it is both open and on top. The part above the trading area is
    // then 128 + 40 = 168 folded or 128 + 205 = 333 unfolded; otherwise it is 128 and the chart's
    // row is hidden.
    const std::vector<Case> cases{
        {true, true, false, 168, 40},
        {true, true, true, 333, 205},
        {true, false, true, 128, 0},
        {false, true, true, 128, 0},
        {std::nullopt, std::nullopt, false, 128, 0},
    };
    for (const auto& c : cases) {
        setChart(c.open, c.top);
        show();
        const auto& folder = header->smallklineView();
        // Setting `open` alone moves nothing; `upateSmallKline` applies it and the layout pass
        // then gives the frames their new size.
        folder->open = c.unfolded;
        header->upateSmallKline();
        window->layoutIfNeeded();
        // Takes only the fold as an argument and reads the stored preferences itself, so it needs
        // no header and follows `setChart` at once.
        EXPECT_EQ(EXContractHomeHeaderView::getHeaderHeight(c.unfolded), c.above);
        EXPECT_EQ(folder->frame().size.height, c.klineHeight);
        EXPECT_EQ(folder->isHidden(), c.klineHeight == 0);
        // `klineView` may still be null while the chart is folded, so it is tested before use.
        EXPECT_EQ(folder->klineView && !folder->klineView->isHidden(), c.klineHeight == 205) << "an unfolded chart loads";
        header->removeFromSuperview();
    }
}

TEST_F(HomeHeaderTest, FoldingTheChartResizesAndReportsTheWholeHeight) {
    show();
    const auto& folder = header->smallklineView();
    ASSERT_FALSE(folder->isHidden());
    ASSERT_TRUE(folder->rightArrow->imageForState(platform::UIControlStateNormal)) << "the arrow is drawn";
    tapCentre(*folder->rightArrow);
    window->layoutIfNeeded();
    EXPECT_TRUE(folder->open);
    EXPECT_EQ(folder->frame().size.height, 205);
    // The arrow has to go on taking touches after the first tap, or the chart could not be folded
    // again.
    EXPECT_TRUE(folder->rightArrow->isUserInteractionEnabled());
    ASSERT_FALSE(reported.empty());
    // The 434 is the trading area with 8 rows a side. It stays the same through the fold: 767
    // unfolded and 602 folded.
    EXPECT_EQ(reported.back(), 333 + 434);
    tapCentre(*folder->rightArrow);
    window->layoutIfNeeded();
    EXPECT_FALSE(folder->open);
    EXPECT_EQ(folder->frame().size.height, 40);
    EXPECT_EQ(reported.back(), 168 + 434);
}

TEST_F(HomeHeaderTest, CardAndTradingAreaArePlaced) {
    show();
    EXPECT_EQ(header->frame().size.height, 168 + 434) << "created folded with 8 rows a side";
    EXPECT_TRUE(header->assetView()->isHidden());
    header->updateAssetView();
    window->layoutIfNeeded();
    const auto card = header->assetView()->frame();
    EXPECT_FALSE(header->assetView()->isHidden());
    // The card has a margin of 15 on both sides of the 375 wide window, which leaves 345. It ends
    // at 50 + 62 = 112, where the container begins.
    EXPECT_EQ(card, (platform::CGRect{15, 50, 345, 62}));
    EXPECT_EQ(header->container->frame().origin.y, 112);
    const auto form = header->makeOrderView()->frame();
    const auto book = header->marketPriceView()->frame();
    EXPECT_EQ(form.size.width, Swap::exs_proportion_width());
    EXPECT_EQ(book.origin.x, form.size.width) << "the book starts at the form's right edge";
    EXPECT_EQ(book.origin.x + book.size.width, 375 - 9);
    EXPECT_EQ(header->headerView()->frame().size.height, 46);
    EXPECT_EQ(header->totalAssetView()->topLabel()->text(), "--");
    EXPECT_EQ(header->totalAssetView()->bottomLabel()->text(), Swap::EXLanguageTools::getString("cp_calculator_text45"));
    EXPECT_EQ(header->unrealisedView()->bottomLabel()->text(), Swap::EXLanguageTools::getString("cl_roi_6"));
}

TEST_F(HomeHeaderTest, SameContractKeepsTheCalculatorAnotherReplacesIt) {
    show();
    Swap::EXSwapItemModel btc{1, "BTC-USDT"};
    header->setItemModel(btc);
    const auto first = header->makeOrderView()->makeOrderViewModel();
    ASSERT_TRUE(first);
    btc.last_px = "26000";
    header->setItemModel(btc);
    // Compares the object itself, not its contents. A new price for the same contract id must
    // reach the existing calculator, so whatever it holds besides the price is not lost with a
    // tick.
    EXPECT_EQ(header->makeOrderView()->makeOrderViewModel(), first);
    EXPECT_EQ(first->itemModel->last_px, "26000");
    header->setItemModel(Swap::EXSwapItemModel{2, "ETH-USDT"});
    EXPECT_NE(header->makeOrderView()->makeOrderViewModel(), first);
    EXPECT_EQ(header->makeOrderView()->makeOrderViewModel()->itemModel->instrument_id, 2);
    EXPECT_EQ(header->marketPriceView()->itemModel()->instrument_id, 2);
}

TEST_F(HomeHeaderTest, WarningNamesOnlyOpeningSides) {
    Swap::EXContractOrderModel order;
    order.instrument_id = 999999;  // not in the store: no name
    struct Case {
        Swap::BTContractOrderWay side;
        const char* key;
    };
    for (const auto& c : {Case{Swap::BTContractOrderWay::buy_OpenLong, "cp_order_text6"},
                          Case{Swap::BTContractOrderWay::sell_OpenShort, "cp_order_text15"},
                          Case{Swap::BTContractOrderWay::sell_CloseLong, nullptr},
                          Case{Swap::BTContractOrderWay::buy_CloseShort, nullptr}}) {
        order.side = c.side;
        const std::string side = c.key ? Swap::EXLanguageTools::getString(c.key) : std::string();
        // The unknown contract leaves its name empty, so the spaces around it stand together at
        // the front. A closing side is empty as well, which leaves three spaces.
        EXPECT_EQ(EXContractHomeHeaderView::baocangAlertSubject(order), "  " + side + " ");
    }
}

}  // namespace homeheadertest

namespace homeheadertest {

// A downloaded warning text is only a template when it holds the built-in
// text's placeholders; it is never handed to a printf-style formatter.
TEST_F(HomeHeaderTest, DownloadedWarningTextIsNeverAFormat) {
    show();
    Swap::EXContractOrderModel order;
    order.instrument_id = 999999;
    order.side = Swap::BTContractOrderWay::sell_OpenShort;
    const std::string subject = EXContractHomeHeaderView::baocangAlertSubject(order);
    // The built-in text, whatever has been downloaded; the expected fallbacks are made from it.
    const std::string builtIn = Swap::EXLanguageTools::getDfString("order_placement_text2");
    struct Case {
        const char* downloaded;
        std::string shown;
    };
    // The first text has the single %@ that the subject fills. The other two, one with extra
    // placeholders and one with a bare percent sign, are dropped whole in favour of the built-in
    // text.
    const std::vector<Case> cases{
        {"Risk:%@!", "Risk:" + subject + "!"},
        {"Risk %@ %@ %d %n %s", Keelbase::formatWithArguments(builtIn, {subject})},
        {"Risk 100%", Keelbase::formatWithArguments(builtIn, {subject})},
    };
    for (const auto& c : cases) {
        platform::UserDefaults::standard().set(
            "swap_dl_en_US",
            platform::Value(platform::ValueObject{{"order_placement_text2", platform::Value(c.downloaded)}}));
        // The language tools have to load their texts again, so this comes after the download is
        // stored and before the warning is built.
        Swap::EXLanguageTools::shareInstance().initUserLanguage();
        header->baocangAlert(order);
        platform::RunLoop::advance(1);
        auto alert = testsupport::shownView<Keelbase::EXCommonAlert>();
        ASSERT_TRUE(alert) << c.downloaded;
        EXPECT_EQ(alert->contentLabel()->text(), c.shown) << c.downloaded;
        // The old alert must be gone before the next round, or `shownView` could find it instead
        // of the new one.
        Swap::EXAlert::dismiss();
        platform::RunLoop::advance(1);
    }
    platform::UserDefaults::standard().removeObject("swap_dl_en_US");
}

// Folded, the chart's row names the contract on show rather than a dash.
TEST_F(HomeHeaderTest, TheFoldedChartRowNamesTheContractOnShow) {
    Swap::EXContractsModel contract;
    contract.instrument_id = 7;
    contract.symbol = "ETH-USDT";
    contract.base_coin = "ETH";
    contract.quote_coin = "USDT";
    // The contract is registered before the model gets its item, so that id 7 can be resolved to a
    // display name.
    Swap::EXSwapPublicInfo::shared().setSwapInfo({contract});
    auto model = Swap::EXContractHomeViewModel::create();
    // Built by hand and not through `show`, because the test needs the model afterwards to change
    // the contract.
    header = EXContractHomeHeaderView::create(model);
    window->rootViewController()->view()->addSubview(header);
    model->setCurrentItemModel(Swap::EXSwapItemModel{7, "ETH-USDT"});
    header->smallklineView()->open = false;
    header->upateSmallKline();
    window->layoutIfNeeded();
    EXPECT_EQ(header->smallklineView()->titleLabel->text(), contract.showName() + " Perpetual chart");
}

}  // namespace homeheadertest
