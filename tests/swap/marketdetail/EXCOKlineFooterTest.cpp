/*
 * Checks three small parts beside the chart: the footer with its buy and sell buttons, the reading
 * of a depth reply, and the defaults of the depth chart style and of an order book row. The footer
 * is laid out in the fixture's window at several widths, while the others are plain values built
 * and read directly. Replies go from JSON text through the parser into the model, which has to
 * cope with missing or mistyped sides.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIScreen.hpp"
#include "swap/marketdetail/EXCOKlineDepthModel.hpp"
#include "swap/marketdetail/EXCOKlineFooter.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;

namespace {

class DetailFooterAndDepthTest : public swapui::SwapUIFixture {};

}  // namespace

// The two buttons split what is left after 15 points at each edge and 10 between them. At 375 that
// is (375 - 15 - 15 - 10) / 2 = 167.5 each, at 320 it is 140.
TEST_F(DetailFooterAndDepthTest, FooterButtonsShareTheWidthAtAnyScreenWidth) {
    for (double width : {320.0, 375.0, 414.0}) {
        SCOPED_TRACE(width);
        auto footer = EXCOKlineFooter::create(1);
        footer->setFrame({0, 0, width, EXCOKlineFooter::kHeight});
        window->rootViewController()->view()->addSubview(footer);
        window->layoutIfNeeded();
        const auto buy = footer->buyBtn->frame();
        const auto sell = footer->sellBtn->frame();
        EXPECT_DOUBLE_EQ(buy.minX(), 15);
        EXPECT_DOUBLE_EQ(sell.maxX(), width - 15);
        EXPECT_DOUBLE_EQ(buy.size.width, sell.size.width);
        EXPECT_DOUBLE_EQ(sell.minX() - buy.maxX(), 10);
        EXPECT_DOUBLE_EQ(buy.minY(), 10);
        EXPECT_DOUBLE_EQ(buy.size.height, 44);
        // One device pixel: at scale 3 the line is a third of a point high.
        EXPECT_DOUBLE_EQ(footer->lineV->frame().size.height, 1 / platform::UIScreen::mainScreen().scale());
        EXPECT_EQ(footer->buyBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Buy/Long");
        EXPECT_EQ(footer->sellBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Sell/Short");
        EXPECT_EQ(footer->buyBtn->selectStyle(), EXSButtonStyles::up);
        EXPECT_EQ(footer->sellBtn->selectStyle(), EXSButtonStyles::down);
        footer->removeFromSuperview();
    }
}

TEST_F(DetailFooterAndDepthTest, ADepthReplyWithoutSidesGivesEmptyLists) {
    struct Row {
        const char* json;
        std::size_t asks, buys;
        double middle;
    };
    // A side that is missing, null or a string counts as no levels, and a middle price sent as
    // text is still read as a number.
    const Row rows[] = {
        {R"({})", 0, 0, 0},
        {R"({"asks":null,"buys":"x","middle":"101.5"})", 0, 0, 101.5},
        {R"({"asks":[[101,2,2],[102,1,3]],"buys":[[100,4,4],[99,1]],"middle":100.5,"time":"12:00"})", 2, 2, 100.5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.json);
        const auto parsed = platform::json::parse(row.json);
        // object() is dereferenced next, so text that fails to parse has to stop the test here.
        ASSERT_TRUE(parsed && parsed->object());
        const auto model = EXCOKlineDepthModel::fromDictionary(*parsed->object());
        EXPECT_EQ(model.asks.size(), row.asks);
        EXPECT_EQ(model.buys.size(), row.buys);
        EXPECT_DOUBLE_EQ(model.middle, row.middle);
    }
    // The loop has already shown that this text parses, so it is read again without a check.
    const auto parsed = platform::json::parse(rows[2].json);
    const auto model = EXCOKlineDepthModel::fromDictionary(*parsed->object());
    EXPECT_EQ(model.asks[1], (std::vector<double>{102, 1, 3}));
    // A short entry is kept as it came; the data service skips it.
    EXPECT_EQ(model.buys[1].size(), 2u);
    EXPECT_EQ(model.time, "12:00");
}

TEST_F(DetailFooterAndDepthTest, EachDepthStyleIsNewAndDrawsBidsAndAsksInTheTrendColours) {
    const auto a = EXCOKLineDepthStyle::depthStyle();
    const auto b = EXCOKLineDepthStyle::depthStyle();
    ASSERT_NE(a, b);
    // Changes one style and reads the other: a shared object would show isSwap set and a top
    // padding of 99 in b as well.
    a->isSwap = true;
    a->padding.top = 99;
    EXPECT_FALSE(b->isSwap);
    EXPECT_DOUBLE_EQ(b->padding.top, 32);
    EXPECT_DOUBLE_EQ(b->padding.bottom, 20);
    EXPECT_TRUE(b->isInnerYAxis);
    EXPECT_FALSE(b->enableTap);
    EXPECT_EQ(b->showYAxisLabel, COYAxisShowPosition::right);
    EXPECT_DOUBLE_EQ(b->borderWidth.bottom, 1 / platform::UIScreen::mainScreen().scale());
    EXPECT_DOUBLE_EQ(b->borderWidth.top, 0);
    EXPECT_TRUE(testsupport::sameColor(b->bidColor.stroke, Keelbase::ThemekLine::up()));
    EXPECT_TRUE(testsupport::sameColor(b->askColor.fill, Keelbase::ThemekLine::down15()));
}

// Prices and amounts start as dashes because there is nothing to show, but the running totals
// start as "0", a text that still reads as a number.
TEST_F(DetailFooterAndDepthTest, ANewOrderBookRowShowsDashesAndZeroTotals) {
    const EXSTransactionDepthEntity row;
    EXPECT_EQ(row.buys, "--");
    EXPECT_EQ(row.buysNum, "--");
    EXPECT_EQ(row.asks, "--");
    EXPECT_EQ(row.asksNum, "--");
    EXPECT_EQ(row.askslength, "0");
    EXPECT_EQ(row.buyslength, "0");
    EXPECT_FALSE(row.isSwap);
}
