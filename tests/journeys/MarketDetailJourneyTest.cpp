#include <algorithm>
#include <cstdlib>

#include "platform/graphics/UIColor.hpp"
#include "platform/ui/CALayer.hpp"
#include "platform/ui/CATextLayer.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "swap/chart/COKLineChartView.hpp"
#include "swap/chart/COSection.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/support/BookOrder.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/markets/detail/EXHorizonMenus.hpp"
#include "tradehall/markets/detail/EXKLineView.hpp"
#include "tradehall/markets/detail/EXKlineDepthView.hpp"
#include "tradehall/markets/detail/EXKlineDetailDealView.hpp"
#include "tradehall/markets/detail/EXKlineDetailDepthView.hpp"
#include "tradehall/markets/detail/EXKlineDetailNewVC.hpp"
#include "tradehall/markets/detail/EXKlineFilterMenu.hpp"
#include "tradehall/markets/detail/EXMarketDetailHolzontalVc.hpp"
#include "tradehall/shell/root/TabbarController.hpp"

namespace journey {
namespace {

long long momentOf(const Tradehall::EXTickDataItem& deal) {
    return std::strtoll(deal.ts.c_str(), nullptr, 10);
}

// A text the chart drew, and where, in the chart's own points.
struct ChartText {
    std::string text;
    platform::CGRect frame;
};

void collectChartTexts(const platform::CALayer& layer, platform::CGPoint origin, std::vector<ChartText>& out) {
    for (const auto& sub : layer.sublayers()) {
        if (sub->isHidden()) continue;
        const auto f = sub->frame();
        const platform::CGPoint at{origin.x + f.origin.x, origin.y + f.origin.y};
        if (auto text = std::dynamic_pointer_cast<platform::CATextLayer>(sub)) {
            std::string s = text->attributedString() ? text->attributedString()->string() : text->string();
            if (!s.empty()) out.push_back({s, {at, f.size}});
        }
        collectChartTexts(*sub, at, out);
    }
}

std::vector<ChartText> chartTexts(const Swap::COKLineChartView& chart) {
    std::vector<ChartText> out;
    collectChartTexts(*chart.drawLayer(), {0, 0}, out);
    return out;
}

// Whether a title line of the chart starts so ("MA5" for the main chart's
// averages, not the volume pane's "Vol: ... MA5").
bool drew(const std::vector<ChartText>& texts, std::string_view start) {
    return std::any_of(texts.begin(), texts.end(), [&](const ChartText& t) { return t.text.starts_with(start); });
}

// The y-axis texts the chart drew inside a section, right of its middle.
std::vector<ChartText> axisTextsIn(const std::vector<ChartText>& texts, const Swap::COSection& section) {
    std::vector<ChartText> out;
    const auto& f = section.frame;
    for (const auto& t : texts) {
        const double middleY = t.frame.origin.y + t.frame.size.height / 2;
        if (t.frame.origin.x > f.origin.x + f.size.width / 2 && middleY >= f.minY() && middleY <= f.maxY())
            out.push_back(t);
    }
    return out;
}

std::string allTexts(const std::vector<ChartText>& texts) {
    std::string out;
    for (const auto& t : texts) out += "  \"" + t.text + "\"\n";
    return out;
}

class MarketDetailJourney : public Journey {
protected:
    // The markets tab, its spot list, and the pair's row: the detail screen.
    void openDetail(std::string_view pair) {
        tap("Markets");
        ASSERT_TRUE(showsSoon("Spot")) << screen();
        tap("Spot");
        ASSERT_TRUE(showsSoon(pair)) << screen();
        settle(2);
        closeHints();
        tap(pair);
        ASSERT_TRUE(showsSoon("Depth")) << screen();
        settle(2);
        closeHints();
    }
    // The first visit explains the markets with a few hints; a tap anywhere closes each.
    void closeHints() {
        for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
    }
    std::shared_ptr<platform::UIViewController> topScreen() const {
        auto delegate = app->delegate();
        return delegate && delegate->navController ? delegate->navController->topViewController() : nullptr;
    }
    std::shared_ptr<Tradehall::EXKLineView> portraitChart() const { return onScreen<Tradehall::EXKLineView>(); }
};

}  // namespace

// The detail screen's book starts at the best prices, as the trading screen's
// does, with its depth bars over the rows; its latest deals run newest first,
// the history and every live batch in one order.
TEST_F(MarketDetailJourney, TheBookStartsAtTheBestPricesAndTheDealsRunNewestFirst) {
    openDetail("BTC/USDT");
    ASSERT_FALSE(HasFatalFailure());
    drag({187, 650}, {187, 150});
    ASSERT_TRUE(showsSoon("Order book")) << screen();

    std::vector<std::shared_ptr<Tradehall::TransactionDepthTC>> rows;
    ASSERT_TRUE(waitUntil([&] {
        rows.clear();
        onScreen<Tradehall::TransactionDepthTC>([&](const Tradehall::TransactionDepthTC& row) {
            if (row.buyPriceLabel->text() != "--" && row.sellPriceLabel->text() != "--")
                rows.push_back(std::static_pointer_cast<Tradehall::TransactionDepthTC>(
                    std::const_pointer_cast<platform::UIView>(row.shared_from_this())));
            return false;
        });
        return rows.size() >= 10;
    })) << screen();
    // Drawn back to front: the top row comes last.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return a->convertRectToView(a->bounds(), nullptr).origin.y <
               b->convertRectToView(b->bounds(), nullptr).origin.y;
    });
    std::vector<testsupport::ShownLevel> asks, bids;
    for (const auto& row : rows) {
        if (auto level = testsupport::shownLevel(*row->sellPriceLabel)) asks.push_back(*level);
        if (auto level = testsupport::shownLevel(*row->buyPriceLabel)) bids.push_back(*level);
    }
    EXPECT_TRUE(testsupport::bestPricesAgainstSpread(asks, bids)) << screen();
    // A deeper row's bar shows over its row.
    const auto& deep = rows[rows.size() / 2];
    const auto bar = deep->buyLayer->frame();
    ASSERT_GT(bar.size.width, 10);
    const auto inBar = deep->convertPointToView({bar.origin.x + bar.size.width / 2, 4}, nullptr);
    const auto shot = picture(1);
    platform::CGFloat r = 0, g = 0, b = 0, a = 0;
    deep->contentView()->backgroundColor()->getRed(&r, &g, &b, &a);
    const std::uint32_t rowColour = (std::uint32_t(std::lround(r * 255)) << 16) |
                                    (std::uint32_t(std::lround(g * 255)) << 8) | std::uint32_t(std::lround(b * 255));
    EXPECT_NE(shot.at(int(inBar.x), int(inBar.y)) & 0xffffff, rowColour) << "the depth bar is hidden under its row";

    tap("Trades");
    auto deals = onScreen<Tradehall::EXKlineDetailDealView>();
    ASSERT_TRUE(deals) << screen();
    ASSERT_TRUE(waitUntil([&] { return deals->tableViewRowDatas.size() == 20; })) << screen();
    const auto newestFirst = [&] {
        const auto& list = deals->tableViewRowDatas;
        for (std::size_t i = 1; i < list.size(); ++i)
            if (momentOf(list[i]) > momentOf(list[i - 1])) return false;
        return true;
    };
    EXPECT_TRUE(newestFirst()) << screen();
    const auto shownTimes = [&] {
        std::vector<std::pair<double, std::string>> times;
        onScreen<Tradehall::EXKlineDealCell>([&](const Tradehall::EXKlineDealCell& cell) {
            if (!cell.timeLabel->text().empty())
                times.push_back({cell.convertRectToView(cell.bounds(), nullptr).origin.y, cell.timeLabel->text()});
            return false;
        });
        std::sort(times.begin(), times.end());
        return times;
    };
    const auto before = shownTimes();
    ASSERT_FALSE(before.empty()) << screen();
    EXPECT_EQ(before.front().second, deals->tableViewRowDatas.front().time) << screen();

    // A live batch goes on top, still newest first.
    const auto newest = momentOf(deals->tableViewRowDatas.front());
    ASSERT_TRUE(waitUntil([&] { return momentOf(deals->tableViewRowDatas.front()) > newest; }, 60)) << screen();
    EXPECT_TRUE(newestFirst()) << screen();
    EXPECT_EQ(deals->tableViewRowDatas.size(), 20u);
    EXPECT_EQ(shownTimes().front().second, deals->tableViewRowDatas.front().time) << screen();
}

// BOLL chosen on the detail screen is the one main indicator of the
// landscape chart, whose short volume pane keeps its labels apart; an
// interval chosen there comes back to the detail screen with its K-line,
// also when the depth chart was showing before.
TEST_F(MarketDetailJourney, LandscapeKeepsTheIndicatorAndHandsBackTheIntervalWithItsChart) {
    openDetail("BTC/USDT");
    ASSERT_FALSE(HasFatalFailure());
    tap("Index");
    tap("BOLL");
    auto portrait = portraitChart();
    ASSERT_TRUE(portrait);
    settle(1);
    auto drawn = chartTexts(*portrait->chartsView);
    EXPECT_TRUE(drew(drawn, "BOLL")) << allTexts(drawn);
    EXPECT_FALSE(drew(drawn, "MA5")) << allTexts(drawn);
    // Closing the menu, then the depth chart in the K-line's place.
    tap("Index");
    tap("Depth");

    auto menu = onScreen<Tradehall::EXKlineFilterMenu>();
    ASSERT_TRUE(menu);
    tap(*menu->scaleBtn);
    std::shared_ptr<Tradehall::EXMarketDetailHolzontalVc> landscape;
    ASSERT_TRUE(waitUntil([&] {
        landscape = std::dynamic_pointer_cast<Tradehall::EXMarketDetailHolzontalVc>(topScreen());
        return landscape && !landscape->klineView->kLineDatas.empty();
    })) << screen();
    settle(1);
    const auto& chart = *landscape->klineView->chartsView;
    drawn = chartTexts(chart);
    EXPECT_TRUE(drew(drawn, "BOLL")) << allTexts(drawn);
    EXPECT_FALSE(drew(drawn, "MA5")) << "MA and BOLL drawn together\n" << allTexts(drawn);

    // With a sub chart the volume pane is at its shortest.
    tap("MACD");
    // The interval's title lies under the button that takes the finger.
    auto halfHour = onScreen<Tradehall::EXKLineScaleView>([](const Tradehall::EXKLineScaleView& item) {
        return item.scaleBtn->titleForState(platform::UIControlStateNormal) == std::optional<std::string>("30m");
    });
    ASSERT_TRUE(halfHour) << screen();
    tap(*halfHour->bgBtn);
    ASSERT_TRUE(waitUntil([&] { return !landscape->klineView->isLoading; })) << screen();
    settle(1);
    drawn = chartTexts(chart);
    EXPECT_FALSE(drew(drawn, "MA5")) << allTexts(drawn);
    const auto volume =
        std::find_if(chart.sections.begin(), chart.sections.end(), [](const auto& s) { return s->key == "volume"; });
    ASSERT_NE(volume, chart.sections.end());
    const auto axis = axisTextsIn(drawn, **volume);
    ASSERT_FALSE(axis.empty()) << allTexts(drawn);
    for (std::size_t i = 0; i < axis.size(); ++i)
        for (std::size_t j = i + 1; j < axis.size(); ++j)
            EXPECT_FALSE(axis[i].frame.intersects(axis[j].frame))
                << "\"" << axis[i].text << "\" runs into \"" << axis[j].text << "\"";

    tap(*landscape->closeBtn);
    ASSERT_TRUE(waitUntil([&] { return topScreen() != landscape; })) << screen();
    settle(1);
    menu = onScreen<Tradehall::EXKlineFilterMenu>();
    ASSERT_TRUE(menu) << screen();
    EXPECT_EQ(menu->selectedBtn, menu->moreMenu);
    EXPECT_TRUE(shows("30m")) << screen();
    EXPECT_FALSE(menu->depthMenu->isSelected());
    portrait = portraitChart();
    ASSERT_TRUE(portrait) << "the depth chart stays in the K-line's place\n" << screen();
    EXPECT_FALSE(onScreen<Tradehall::EXKlineDepthView>()) << screen();
    drawn = chartTexts(*portrait->chartsView);
    EXPECT_TRUE(drew(drawn, "BOLL")) << allTexts(drawn);
    EXPECT_FALSE(drew(drawn, "MA5")) << allTexts(drawn);
}

// Escape closes the indicator panel laid over the detail, not the detail
// under it, and the panel opens again at the next tap; a panel still open
// when its screen goes (by the back arrow it leaves uncovered) goes with it,
// so the markets list and the tab bar take touches again.
TEST_F(MarketDetailJourney, TheIndicatorPanelClosesFirstAndNeverOutlivesTheDetail) {
    openDetail("BTC/USDT");
    ASSERT_FALSE(HasFatalFailure());
    auto detail = front<Tradehall::EXKlineDetailNewVC>();
    ASSERT_TRUE(detail) << screen();
    const auto panelShown = [&] { return onScreen<Tradehall::KlineIndexDropMenu>() != nullptr; };

    tap("Index");
    ASSERT_TRUE(waitUntil(panelShown)) << screen();
    EXPECT_TRUE(shows("MACD")) << screen();
    back();
    settle(1);
    EXPECT_EQ(frontController(), detail) << "Escape closed the screen under the panel\n" << screen();
    EXPECT_FALSE(panelShown()) << screen();
    tap("Index");
    ASSERT_TRUE(waitUntil(panelShown)) << "the panel took two taps to open again\n" << screen();

    tap(*detail->popBtn);
    ASSERT_TRUE(waitUntil([&] { return frontController() != detail; })) << screen();
    settle(1);
    EXPECT_FALSE(panelShown()) << "the panel outlived its screen\n" << screen();
    tap("Home");
    EXPECT_TRUE(waitUntil([&] { return tabs()->selectedIndex() == 0; })) << screen();
}

// A pair priced in millionths draws its prices to their last place, and its
// oscillators (K, D and J run from 0 to 100) to two places, as any pair's.
TEST_F(MarketDetailJourney, ALowPricedPairsOscillatorsKeepTwoPlaces) {
    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    settle(2);
    closeHints();
    for (int i = 0; i < 20 && !shows("SHIB/USDT"); ++i) {
        drag({187, 650}, {187, 350});
        settle(1);
    }
    ASSERT_TRUE(shows("SHIB/USDT")) << screen();
    tap("SHIB/USDT");
    ASSERT_TRUE(showsSoon("Depth")) << screen();
    settle(2);
    closeHints();
    tap("Index");
    tap("KDJ");
    tap("Index");
    auto portrait = portraitChart();
    ASSERT_TRUE(portrait);
    settle(1);
    const auto drawn = chartTexts(*portrait->chartsView);
    const auto k = std::find_if(drawn.begin(), drawn.end(),
                                [](const ChartText& t) { return t.text.find(" K: ") != std::string::npos; });
    ASSERT_NE(k, drawn.end()) << allTexts(drawn);
    const auto places = [](const std::string& line, std::string_view title) {
        const auto at = line.find(title);
        if (at == std::string::npos) return -1;
        const auto start = at + title.size();
        const auto figure = line.substr(start, line.find(' ', start) - start);
        const auto point = figure.find('.');
        return point == std::string::npos ? 0 : static_cast<int>(figure.size() - point - 1);
    };
    EXPECT_EQ(places(k->text, " K: "), 2) << k->text;
    // The volume pane counts in the pair's volume places, not its price's.
    const auto volume =
        std::find_if(drawn.begin(), drawn.end(), [](const ChartText& t) { return t.text.starts_with("Vol: "); });
    ASSERT_NE(volume, drawn.end()) << allTexts(drawn);
    EXPECT_LT(places(volume->text, "Vol: "), 10) << volume->text;
}

}  // namespace journey
