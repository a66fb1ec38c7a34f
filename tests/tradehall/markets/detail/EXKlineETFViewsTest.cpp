/*
 * Covers what a leveraged token adds to the market pages: the information row, the net value bar
 * over the chart, the rebalancing rules and the tab that holds rules and records. The fixture
 * lists one such pair in the shared market manager, because the bar takes its funding rate from
 * there by symbol, while price and leverage come with a net value model. Some tests fill the views
 * directly and others send a KLineNetworth event through the view model, as the detail page does.
 * Expected heights and positions are written as sums, so each part of the layout can be
 * recognised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "keelbase/foundation/LocalizedText.hpp"
#include "keelbase/foundation/TextMeasure.hpp"
#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/text/NSStringDrawing.hpp"
#include "tests/tradehall/markets/detail/MarketDetailTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/markets/detail/EXKlineDetailHeader.hpp"
#include "tradehall/markets/detail/EXKlineDetailTableHeader.hpp"
#include "tradehall/markets/detail/EXKlineDetailWarehouseView.hpp"
#include "tradehall/markets/detail/EXKlineETFViews.hpp"

using namespace Tradehall;

namespace {

// The symbol is the same for every side and rate, so these pairs match the one the fixture lists.
CoinMapEntity etfPair(const std::string& side, const std::string& fundRate) {
    CoinMapEntity pair;
    pair.symbol = "btc3lusdt";
    pair.name = "BTC3L/USDT";
    pair.coinName = "BTC3L";
    pair.etfOpen = "1";
    pair.etfBase = "BTC";
    pair.etfMultiple = "3";
    pair.etfSide = side;
    pair.fundRate = fundRate;
    return pair;
}

// Mind the order: price, then current leverage, then maximum. All three are strings, so swapped
// arguments still compile.
EXETFNetValueModel netValue(const std::string& price, const std::string& real, const std::string& max) {
    EXETFNetValueModel value;
    value.price = price;
    value.realLeverValue = real;
    value.maxLeverValue = max;
    return value;
}

class ETFViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        detailtest::freshDetailStore("etfviews");
        auto vm = EXAppMarketManager::shared()->marketVm;
        vm->marketList.push_back(std::make_shared<CoinMapEntity>(etfPair("L", "0.01")));
        // The list is changed directly, so the indexes have to be rebuilt before the pair can be
        // found by its symbol.
        vm->rebuildIndexes();
    }
};

}  // namespace

TEST_F(ETFViewsTest, InformationRowShowsTheTokenAndItsNetValue) {
    struct Case {
        std::string side;
        EXETFNetValueModel value;
        std::string action, lever, price;
    };
    // An unknown side such as "X" reads as long. Empty net values give a bare "/" and an empty
    // price, not the placeholders a new cell starts with.
    const std::vector<Case> cases = {
        {"L", netValue("7.5", "2.9", "3"), "etf_notes_title_action_long", "3/2.9", "7.5"},
        {"X", netValue("7.5", "2.9", "3"), "etf_notes_title_action_long", "3/2.9", "7.5"},
        {"S", netValue("", "", ""), "etf_notes_title_action_short", "/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.side);
        auto cell = TransactionETFInfoCell::make(platform::UITableViewCellStyle::defaultStyle, "cell");
        // Checked before configure: these placeholders belong to a cell that has not been given
        // any data yet.
        EXPECT_EQ(cell->leverV->subtitleLabel->text(), "--/--");
        EXPECT_EQ(cell->networthV->subtitleLabel->text(), "--");
        EXPECT_FALSE(cell->leverV->topLine->isHidden());
        EXPECT_TRUE(cell->networthV->topLine->isHidden());
        const auto pair = etfPair(c.side, "0.01");
        cell->configure(pair, c.value);
        const auto multiple = Keelbase::formatWithArguments(Keelbase::localized("etf_notes_title_mul"), {"3"});
        EXPECT_EQ(cell->titleLabel->text(), "BTC3L[" + multiple + Keelbase::localized(c.action) + "BTC]");
        // The maximum comes first and the current leverage second, so 3 and 2.9 read "3/2.9".
        EXPECT_EQ(cell->leverV->subtitleLabel->text(), c.lever);
        EXPECT_EQ(cell->networthV->subtitleLabel->text(), c.price);
        // The cell shows the rate as it is stored, whereas the bar in the next test adds a percent
        // sign.
        EXPECT_EQ(cell->rateV->subtitleLabel->text(), "0.01");
        EXPECT_EQ(
            cell->multipleV->subtitleLabel->text(),
            Keelbase::formatWithArguments(Keelbase::localized("etf_notes_manual_lever_time"), {c.value.maxLeverValue}));
        EXPECT_EQ(cell->introLabel->text(), getETFNotesAttributes(pair, "etf_notes_explain")->string());
    }
}

TEST_F(ETFViewsTest, BarShowsTheListedFundingRateAndTheNetValue) {
    auto bar = EXKlineETFHeader::create({0, 0, 375, 28});
    EXPECT_EQ(bar->netValue->text(), "--");
    EXPECT_EQ(bar->fundingRate->text(), "");
    struct Case {
        std::string symbol, price, rate, shown;
    };
    // The second symbol is in capitals and still finds the listed pair; its empty price falls back
    // to "--". The third is not listed, so its rate is "--" while its price still shows.
    const std::vector<Case> cases = {
        {"btc3lusdt", "7.5", "0.01%", "7.5"},
        {"BTC3LUSDT", "", "0.01%", "--"},
        {"nothere", "1", "--", "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        // One bar serves all the cases, so each update must also replace what the previous pair
        // left there.
        bar->update(netValue(c.price, "2", "3"), c.symbol);
        EXPECT_EQ(bar->fundingRate->text(), c.rate);
        EXPECT_EQ(bar->netValue->text(), c.shown);
    }
    bar->layoutIfNeeded();
    // The text must end by 375 - 15 - 10 = 350; the half point allows for rounding.
    EXPECT_LE(bar->netValue->frame().origin.x + bar->netValue->frame().size.width, 375 - 15 - 10 + 0.5);
}

TEST_F(ETFViewsTest, ChartBlockGrowsForTheBarUnlessItsOwnerClosedIt) {
    auto plain = EXKlineDetailTableHeader::create(detailtest::btcUsdt());
    EXPECT_EQ(plain->frame().size.height, 622);
    EXPECT_TRUE(plain->etfBar()->isHidden());

    auto etf = EXKlineDetailTableHeader::create(etfPair("L", "0.01"));
    etf->layoutIfNeeded();
    // 622 plus 28 for the bar. The menu below it moves down by the same 28, from 76 to 104.
    EXPECT_EQ(etf->frame().size.height, 650);
    EXPECT_FALSE(etf->etfBar()->isHidden());
    EXPECT_EQ(etf->etfBar()->frame().size.height, 28);
    EXPECT_EQ(etf->menuBar()->frame().origin.y, 76 + 28);

    // The detail page keeps it closed, even for a leveraged token.
    auto model = EXKlineDetailNewViewModel::create();
    model->entity = etfPair("L", "0.01");
    auto header = EXView::create<EXKlineDetailHeader>(model);
    // updateEntity is called with a leveraged pair as well, since a later update could open the
    // bar just as construction could.
    header->updateEntity(etfPair("S", "0.01"));
    EXPECT_TRUE(header->kline()->isCloseNetworth);
    EXPECT_TRUE(header->kline()->etfBar()->isHidden());
    EXPECT_EQ(header->kline()->frame().size.height, 622);
    // Still, the net value reaches it.
    model->wsEventSubject.onNext(EXKlineSocketEvents::KLineNetworth{{*model->entity, netValue("7.5", "2", "3")}});
    // The bar is updated while hidden, with the price from the event and the rate from the listed
    // pair.
    EXPECT_EQ(header->kline()->etfBar()->netValue->text(), "7.5");
    EXPECT_EQ(header->kline()->etfBar()->fundingRate->text(), "0.01%");
}

TEST_F(ETFViewsTest, RulesShowPlaceholdersUntilTheirFirstNetValue) {
    auto model = EXKlineDetailNewViewModel::create();
    model->entity = etfPair("L", "0.01");
    // Set before the view exists, to show that the row waits for an event and does not read what
    // the model already holds.
    model->networth = netValue("7.5", "2.9", "3");
    auto rules = EXView::create<EXKlineDetailWarehouseRuleView>(model);
    rules->setFrame({0, 0, 375, 600});
    rules->layoutIfNeeded();
    rules->tableView()->layoutIfNeeded();
    auto cell = std::dynamic_pointer_cast<EXKlineWarehouseRuleCell>(rules->tableView()->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(cell);
    const auto current = Keelbase::localized("market_tab_etf_leverage_current");
    const auto manual = [](const std::string& max) {
        return Keelbase::formatWithArguments(Keelbase::localized("etf_notes_lever_manual"), {max});
    };
    // A net value held before the row was made does not show.
    EXPECT_EQ(cell->networthV->valueLabel->text(), current + "--");
    EXPECT_EQ(cell->multipleV->text(), manual("--"));

    model->wsEventSubject.onNext(EXKlineSocketEvents::KLineNetworth{{*model->entity, netValue("7", "2.5", "4")}});
    // The badge takes the current leverage, 2.5, and the line below the maximum, 4; the price of 7
    // appears in neither. The colon comes with the value, as the placeholder has none.
    EXPECT_EQ(cell->networthV->valueLabel->text(), current + ": 2.5");
    EXPECT_EQ(cell->multipleV->text(), manual("4"));

    // The row fits the wrapped explanation over the fixed part.
    const auto text = Keelbase::textSizeWithFont(Keelbase::localized("etf_notes_manual_lever_tran_info"),
                                                 Keelbase::ThemeFont::BodyMedium(), 375 - 36,
                                                 platform::NSStringDrawingUsesLineFragmentOrigin);
    EXPECT_EQ(EXKlineWarehouseRuleCell::rowHeight(), std::ceil(text.height) + 256);
    EXPECT_GE(EXKlineWarehouseRuleCell::rowHeight(), 256);
    // The badge hugs its text.
    cell->layoutIfNeeded();
    const auto badge = cell->networthV->frame();
    // The width is the text's own plus 12, so the badge has to be laid out again after its text
    // changes.
    EXPECT_DOUBLE_EQ(badge.size.width, cell->networthV->valueLabel->intrinsicContentSize().width + 12);
}

TEST_F(ETFViewsTest, RebalancingTabStartsOnItsRulesAndHandsOnTheScrolledList) {
    auto model = EXKlineDetailNewViewModel::create();
    model->entity = etfPair("L", "0.01");
    auto tab = EXView::create<EXKlineDetailWarehouseView>(model);
    tab->setFrame({0, 0, 375, 700});
    tab->layoutIfNeeded();
    ASSERT_EQ(tab->numberOfLists(), 2);
    EXPECT_EQ(tab->selectedList(), 0);
    EXPECT_EQ(tab->segmentedView()->selectedIndex(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<EXKlineDetailWarehouseRuleView>(tab->list(0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<EXKlineDetailWarehouseRecordView>(tab->list(1)));
    // The content height is the 46 above the lists plus the one row of the selected rules list.
    EXPECT_EQ(tab->listContentHeight(), 46 + EXKlineWarehouseRuleCell::rowHeight());

    std::vector<platform::UIScrollView*> reported;
    tab->scrollCallback = [&](platform::UIScrollView& scrolled) { reported.push_back(&scrolled); };
    const auto records = tab->list(1);
    // The rules are still the selected list, but the records are scrolled: the tab must pass on
    // the list that moved, not the selected one.
    records->tableView()->setContentOffset({0, 10});
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), records->tableView().get());
    EXPECT_EQ(tab->scrollView.get(), records->tableView().get());

    // Choosing the records moves the pages and tells the detail page.
    int changed = 0;
    // Set only now, so the count covers the choice below and nothing from the setup.
    tab->listHeightChanged = [&] { ++changed; };
    tab->segmentedView()->selectItemAt(1);
    EXPECT_EQ(tab->selectedList(), 1);
    EXPECT_EQ(changed, 1);
    // The pages have already moved by one full width, without the run loop being advanced.
    EXPECT_EQ(tab->listContainerView()->contentOffset().x, 375);
}
