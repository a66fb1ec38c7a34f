#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/CALayer.hpp"
#include "swap/chart/CODepthChartView.hpp"
#include "swap/marketdetail/EXCOKLineView.hpp"
#include "swap/marketdetail/EXCOKlineDetailTableHeader.hpp"
#include "swap/marketdetail/EXCOKlineETFHeader.hpp"
#include "swap/marketdetail/EXCOKlineFilterMenu.hpp"
#include "swap/marketdetail/EXCOKlineTickerHeader.hpp"
#include "tests/swap/marketdetail/ContractDetailTestSupport.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using platform::RunLoop;
using platform::UIControlStateNormal;
using platform::UserDefaults;

namespace {

// Records what the header tells the interval panel instead of drawing choices. The header receives
// it as a base-class part, and tests play the user by calling the inherited scaleDidChange.
class DetailFakeScalePanel : public EXCOKlineScalePanel {
public:
    double panelHeight() const override { return 117; }
    void updateScale(const std::string& scaleKey) override { marked = scaleKey; }
    void uploadSwap() override { ++rebuilt; }
    std::string marked;
    int rebuilt = 0;
};

// Keeps the last pair of indicators the header asked to be marked. Both start as none, a value the
// tests never expect, so a call that didn't happen can't look like a correct one.
class DetailFakeIndexPanel : public EXCOKlineIndexPanel {
public:
    void updateMasterType(EXSMasterAlgorithmType m, EXSAssistantAlgorithmType a) override {
        master = m;
        assistant = a;
    }
    void updateSwapLoad() override { ++rebuilt; }
    EXSMasterAlgorithmType master = EXSMasterAlgorithmType::none;
    EXSAssistantAlgorithmType assistant = EXSAssistantAlgorithmType::none;
    int rebuilt = 0;
};

struct DetailHeaderCall {
    EXSKLineFilterMenuAction action;
    std::string key;
};

// Keeps pointers to the fakes most recently handed to a header, along with the menu actions that
// header reported.
class ContractDetailHeaderTest : public swapui::SwapUIFixture {
protected:
    // Each call makes new panels and overwrites scale and index, so after a second call these
    // refer to the later header. The recorded calls are not cleared in between.
    std::shared_ptr<EXCOKlineDetailTableHeader> shownHeader() {
        EXSCoinMapEntity entity;
        entity.isSwap = true;
        entity.showName = "BTC-USDT";
        entity.price = "2";
        entity.volume = "0";
        EXCOKlineDetailParts parts;
        parts.scaleDrop = scale = std::make_shared<DetailFakeScalePanel>();
        parts.indexDrop = index = std::make_shared<DetailFakeIndexPanel>();
        auto depth = std::make_shared<EXCOKlineDepthPanel>();
        depth->leftLabel = platform::UILabel::create();
        depth->rightLabel = platform::UILabel::create();
        depth->depthView = CODepthChartView::create();
        // The depth chart gets its style before the header is created, because the header marks
        // that style as a contract one and a test reads the mark back.
        depth->depthView->setStyle(std::make_shared<COKLineChartStyle>());
        parts.klineDepthView = depth;
        auto header = EXCOKlineDetailTableHeader::create(entity, true, parts);
        header->reloadLable();
        // The callback writes into the fixture, so calls also holds actions from earlier taps in
        // the same test; look at the last entry for the newest one.
        header->onMenuActionCallback = [this](EXSKLineFilterMenuAction action, platform::UIButton&,
                                              const std::string& key) {
            calls.push_back({action, key});
        };
        window->rootViewController()->view()->addSubview(header);
        window->layoutIfNeeded();
        // Bars are loaded after layout, when the K-line view already has its final size.
        header->klineView->kLineDatas = codetailtest::bars(1700000000, 120);
        header->klineView->chartsView->reloadData(COChartViewScrollPosition::end, true);
        return header;
    }
    // True when the panel sits in the container and the container itself is attached. Both are
    // needed, since the container is taken off the screen when a panel closes.
    bool panelShown(const platform::UIView& panel, const EXCOKlineDetailTableHeader& header) const {
        return panel.superview() == header.filterContainer && header.filterContainer->superview();
    }
    std::shared_ptr<DetailFakeScalePanel> scale;
    std::shared_ptr<DetailFakeIndexPanel> index;
    std::vector<DetailHeaderCall> calls;
};

}  // namespace

// The heights add up from the top: ticker 76, funding bar 28 to 104, menu strip 36 to 140, chart
// area 430 to 570, gap 10 to 580. The K-line view is 429 high and so leaves one point of its
// container free.
TEST_F(ContractDetailHeaderTest, PartsStackTo580WithA430PointChartArea) {
    auto header = shownHeader();
    EXPECT_EQ(header->frame(), platform::CGRect(0, 0, 375, 580));
    EXPECT_DOUBLE_EQ(header->tickerHeader->frame().size.height, 76);
    EXPECT_DOUBLE_EQ(header->etfBar->frame().minY(), 76);
    EXPECT_DOUBLE_EQ(header->menuBar->frame().minY(), 104);
    EXPECT_EQ(header->klineContainer->frame(), platform::CGRect(0, 140, 375, 430));
    EXPECT_DOUBLE_EQ(header->gap->frame().minY(), 570);
    EXPECT_EQ(header->klineView->frame(), platform::CGRect(0, 0, 375, 429));
    EXPECT_TRUE(header->klineDepthView->isHidden());
    EXPECT_EQ(scale->rebuilt, 1);
    EXPECT_EQ(index->rebuilt, 1);
    EXPECT_TRUE(header->klineDepthView->depthView->style()->isSwap);
}

TEST_F(ContractDetailHeaderTest, AFreshInstallShowsMaNoLowerPaneAndCandles) {
    auto header = shownHeader();
    auto& chart = *header->klineView->chartsView;
    EXPECT_FALSE(chart.sections[0]->getSeries("MA")->hidden);
    EXPECT_TRUE(chart.sections[2]->hidden);
    EXPECT_FALSE(chart.sections[0]->getSeries("Candle")->hidden);
    EXPECT_TRUE(header->menuBar->menuScaleBtns[0]->isSelected());

    // Stored before the second header is built, which must then start with the line in place of
    // the candles.
    UserDefaults::standard().setString(kExKlineScaleKey, "Line");
    auto line = shownHeader();
    EXPECT_TRUE(line->klineView->chartsView->sections[0]->getSeries("Candle")->hidden);
    EXPECT_FALSE(line->klineView->chartsView->sections[0]->getSeries("Timeline")->hidden);
}

// Opens one panel and switches to the other while the first is still open. The opened flag and
// index change at the tap itself, ahead of the movement: 0 stands for the interval panel and 1 for
// the indicator panel.
TEST_F(ContractDetailHeaderTest, TheIndicatorButtonSlidesTheIntervalPanelUpThenItsOwnDown) {
    auto header = shownHeader();
    tapCentre(*header->menuBar->moreMenu());
    EXPECT_EQ(scale->marked, "More");
    EXPECT_TRUE(header->opened);
    EXPECT_EQ(header->openedIndex, 0);
    RunLoop::advance(0.3);
    ASSERT_TRUE(panelShown(*scale, *header));
    EXPECT_DOUBLE_EQ(scale->frame().minY(), 0);
    // Just under the strip on screen.
    EXPECT_DOUBLE_EQ(header->filterContainer->frame().minY(), 140);

    // Stored index 2 must reach the panel as BOLL. No lower indicator is stored, so the panel is
    // told Hides.
    UserDefaults::standard().setInteger(kKlineMasterIndexKey, 2);
    tapCentre(*header->menuBar->indexMenu());
    EXPECT_EQ(index->master, EXSMasterAlgorithmType::BOLL);
    EXPECT_EQ(index->assistant, EXSAssistantAlgorithmType::Hides);
    EXPECT_TRUE(header->opened);
    EXPECT_EQ(header->openedIndex, 1);
    // At 0.12 seconds the old panel is still sliding out and the new one has no superview yet. By
    // 0.32 they have changed places, and another 0.3 lets the new panel settle at its full height
    // of 185.
    RunLoop::advance(0.12);
    EXPECT_TRUE(panelShown(*scale, *header));
    EXPECT_FALSE(index->superview());
    RunLoop::advance(0.2);
    EXPECT_FALSE(scale->superview());
    ASSERT_TRUE(panelShown(*index, *header));
    RunLoop::advance(0.3);
    EXPECT_EQ(index->frame(), platform::CGRect(0, 0, 375, 185));

    // A tap on the dimmed area closes it and the indicator button lets go.
    const auto maskPoint = header->maskbgView->convertRectToView(header->maskbgView->bounds(), window.get());
    window->tap({maskPoint.midX(), maskPoint.minY() + 185 + 60});
    RunLoop::advance(0.3);
    EXPECT_FALSE(header->opened);
    EXPECT_FALSE(index->superview());
    EXPECT_FALSE(header->filterContainer->superview());
    EXPECT_FALSE(header->menuBar->indexMenu()->isSelected());
}

// Starts from the depth chart, so choosing an interval has to undo several things at once: bring
// back the K-line, hide the depth chart, remove the info box, close the panel and retitle the
// button.
TEST_F(ContractDetailHeaderTest, AnIntervalFromThePanelBringsBackTheKLineAndReachesTheScreen) {
    auto header = shownHeader();
    tapCentre(*header->menuBar->depthMenu());
    EXPECT_TRUE(header->klineView->isHidden());
    EXPECT_FALSE(header->klineDepthView->isHidden());
    EXPECT_EQ(header->klineDepthView->leftLabel->text(), "Bids only");
    EXPECT_EQ(header->klineDepthView->rightLabel->text(), "Asks only");

    auto& chart = *header->klineView->chartsView;
    // Puts the info box up by calling the selection method directly, which works although the
    // K-line view is hidden at this moment.
    header->klineView->kLineChartDidSelectAt(chart, 100, chart.datas.at(100));
    ASSERT_TRUE(header->klineView->infoView->superview());
    tapCentre(*header->menuBar->moreMenu());
    RunLoop::advance(0.3);
    // Stands for the tapped item; it belongs to no view, and the key passed with it carries the
    // choice.
    platform::UIButton item;
    scale->scaleDidChange(item, "5min");
    RunLoop::advance(0.3);
    EXPECT_FALSE(header->klineView->isHidden());
    EXPECT_TRUE(header->klineDepthView->isHidden());
    EXPECT_FALSE(header->klineView->infoView->superview());
    EXPECT_FALSE(header->opened);
    EXPECT_EQ(header->menuBar->moreMenu()->titleForState(UIControlStateNormal).value_or(""), "5m");
    // Fatal, because back() on an empty vector is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().action, EXSKLineFilterMenuAction::changeScale);
    EXPECT_EQ(calls.back().key, "5min");
}

// Choices go to the chart and to the defaults together: BOLL is stored as 2 and WR as 4. Stored
// values of 3 and 5 mean hidden for the price pane and the lower pane.
TEST_F(ContractDetailHeaderTest, IndicatorChoicesAreStoredAndComeBackWithTheMenuModel) {
    auto header = shownHeader();
    auto& chart = *header->klineView->chartsView;
    index->masterTypeChange(EXSMasterAlgorithmType::BOLL);
    index->assistantTypeChange(EXSAssistantAlgorithmType::WR);
    EXPECT_EQ(UserDefaults::standard().integer(kKlineMasterIndexKey), 2);
    EXPECT_EQ(UserDefaults::standard().integer(kKlineAssitantIndexKey), 4);
    EXPECT_FALSE(chart.sections[0]->getSeries("BOLL")->hidden);
    EXPECT_FALSE(chart.sections[2]->getSeries("WR")->hidden);

    // The landscape screen changed them behind the header's back.
    UserDefaults::standard().setInteger(kKlineMasterIndexKey, 3);
    UserDefaults::standard().setInteger(kKlineAssitantIndexKey, 5);
    // The defaults were changed without telling the header, so the series keep their old state
    // until this call makes it read them again.
    header->setMenuModel({});
    EXPECT_TRUE(chart.sections[0]->getSeries("BOLL")->hidden);
    EXPECT_TRUE(chart.sections[0]->getSeries("MA")->hidden);
    EXPECT_TRUE(chart.sections[2]->hidden);
}

// The current price is set at once, but drawing waits for the run loop. The stray layer tells
// whether a pass took place: it stays through a repeated price and through text that isn't a
// number, and is gone after the change to 151.
TEST_F(ContractDetailHeaderTest, TheChartIsRedrawnForANewPriceOnlyOncePerTurn) {
    auto header = shownHeader();
    auto& chart = *header->klineView->chartsView;
    EXSTickItem tick;
    tick.close = "150.5";
    header->updateTicker(tick);
    EXPECT_EQ(header->tickerHeader->priceLabel->text(), "150.50");
    EXPECT_DOUBLE_EQ(chart.nowValue, 150.5);
    RunLoop::runPending();
    ASSERT_FALSE(chart.drawLayer()->sublayers().empty());
    // A pass leaves the drawing layer holding just what it drew: a stray
    // layer outlives only the turns without one.
    const auto stray = platform::CALayer::layer();
    chart.drawLayer()->addSublayer(stray);

    header->updateTicker(tick);
    tick.close = "not a price";
    header->updateTicker(tick);
    RunLoop::runPending();
    EXPECT_EQ(stray->superlayer(), chart.drawLayer());
    EXPECT_DOUBLE_EQ(chart.nowValue, 150.5);

    tick.close = "151";
    header->updateTicker(tick);
    RunLoop::runPending();
    EXPECT_EQ(stray->superlayer(), nullptr);
    EXPECT_DOUBLE_EQ(chart.nowValue, 151);
}

// Uses the bar by itself, without the header. The box leaves 15 points on either side, 375 - 30 =
// 345 wide, and the value ends at 335 inside it.
TEST_F(ContractDetailHeaderTest, TheFundingBarShowsDashesUntilTheScreenFillsIt) {
    auto bar = EXCOKlineETFHeader::create({0, 0, 375, EXCOKlineETFHeader::kHeight});
    window->rootViewController()->view()->addSubview(bar);
    window->layoutIfNeeded();
    EXPECT_EQ(bar->netValue->text(), "--");
    EXPECT_TRUE(bar->fundingTitle->text().empty());
    EXPECT_TRUE(bar->netValueTitle->text().empty());
    EXPECT_EQ(bar->bg->frame(), platform::CGRect(15, 0, 345, 28));

    bar->netValue->setText("0.01000%");
    bar->netValueTitle->setText("Funding rate");
    // Positions follow the text widths, so a layout pass is needed after each change of text
    // before frames are read.
    window->layoutIfNeeded();
    const double right = bar->netValue->frame().maxX();
    bar->netValue->setText("-0.123456789%");
    window->layoutIfNeeded();
    // Longer values grow to the left; the right edge stays 10 inside the box.
    EXPECT_DOUBLE_EQ(bar->netValue->frame().maxX(), right);
    EXPECT_DOUBLE_EQ(right, 345 - 10);
    EXPECT_DOUBLE_EQ(bar->netValueTitle->frame().maxX(), bar->netValue->frame().minX() - 8);
}
