/*
 * Checks how ticker figures travel from a message to the header. A JSON frame becomes a record
 * whose change ratio is turned into signed percent text, a direction and a colour; the header then
 * shows the record with the decimals of the contract. The header is laid out in the fixture's
 * window, so its texts and its grid of boxes can both be read. A missing ticker and a ticker
 * without a change are separate cases: the first shows dashes, the second keeps the last rate.
 */
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "keelbase/foundation/ThemeFont.hpp"
#include "platform/foundation/Json.hpp"
#include "swap/marketdetail/EXCOKlineTickerHeader.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

using namespace Swap;
using testsupport::sameColor;

namespace {

class ContractTickerTest : public swapui::SwapUIFixture {
protected:
    std::shared_ptr<EXCOKlineTickerHeader> shownHeader() {
        auto header = EXCOKlineTickerHeader::create({0, 0, 375, EXCOKlineTickerHeader::kHeight});
        window->rootViewController()->view()->addSubview(header);
        window->layoutIfNeeded();
        return header;
    }
    // The price field holds a count of decimals here, not a price: with "2" a high of 110.5 is
    // shown as 110.50.
    static EXSCoinMapEntity contract() {
        EXSCoinMapEntity entity;
        entity.isSwap = true;
        entity.showName = "BTC-USDT";
        entity.price = "2";
        entity.volume = "0";
        return entity;
    }
};

}  // namespace

TEST_F(ContractTickerTest, ChangeRatioBecomesSignedPercentTextWithTheTrendColours) {
    struct Row {
        const char* ratio;
        const char* shown;
        bool rises;
        bool colourChanges;
    };
    const Row rows[] = {
        {"0.0123", "+1.23", true, true}, {"-0.005", "-0.50", false, true}, {"0.1", "+10.00", true, true},
        {"0", "0.00", true, false},      {"abc", "0.00", true, false},     {"nan", "0.00", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.ratio);
        EXSTickItem item;
        // Start from the fall colour so that an unchanged colour is visible.
        item.roseTxtColor = Keelbase::ThemekLine::down();
        item.setRose(row.ratio);
        EXPECT_EQ(item.rose, row.shown);
        // The text as it came is kept beside the formatted one.
        EXPECT_EQ(item.originRose, row.ratio);
        EXPECT_EQ(item.riseorfail, row.rises);
        const auto expected = row.colourChanges
                                  ? (row.rises ? Keelbase::ThemekLine::up() : Keelbase::ThemekLine::down())
                                  : Keelbase::ThemekLine::down();
        EXPECT_TRUE(sameColor(item.roseTxtColor, expected));
    }
}

// Numbers and texts are both accepted: the numeric ts keeps all its digits as text and low becomes
// "99". The rose value goes through the same conversion as setRose, so -0.02 reads -2.00 and
// counts as falling.
TEST_F(ContractTickerTest, ATickerMessageFillsTheRecordByKey) {
    const auto frame = platform::json::parse(
        R"({"ts":1700000000123,"tick":{"amount":"12345.6","open":"100","high":"110.5","low":99,"vol":"321","close":"105.1","rose":"-0.02"}})");
    ASSERT_TRUE(frame && frame->object());
    const auto message = EXCOKlineTictModel::fromDictionary(*frame->object());
    ASSERT_TRUE(message.tick);
    ASSERT_TRUE(message.ts);
    EXPECT_EQ(*message.ts, "1700000000123");
    EXPECT_EQ(message.tick->low, "99");
    EXPECT_EQ(message.tick->close, "105.1");
    EXPECT_EQ(message.tick->rose, "-2.00");
    EXPECT_FALSE(message.tick->riseorfail);
    // A message without a tick gives no record at all, not one filled with defaults.
    EXPECT_EQ(EXCOKlineTictModel::fromDictionary({}).tick, std::nullopt);
}

TEST_F(ContractTickerTest, HeaderShowsDashesWithoutATickerAndTheFiguresWithOne) {
    auto header = shownHeader();
    header->setCoinEntity(contract());
    EXPECT_EQ(header->volCoin->topLabel()->text(), "24h Vol(BTC-USDT)");
    // The absent ticker has to write dashes into each box, the price and the rate.
    header->updateSwapTicker(std::nullopt, contract());
    for (const auto& box : {header->high, header->low, header->volCoin, header->volUSDT})
        EXPECT_EQ(box->bottomLabel()->text(), "--");
    EXPECT_EQ(header->priceLabel->text(), "--");
    EXPECT_EQ(header->rateLabel->text(), "--");

    EXSTickItem tick;
    tick.high = "110.5";
    tick.low = "99";
    tick.vol = "321";
    tick.amount = "12345.6";
    tick.close = "105.1";
    tick.rmb = "≈$105.10";
    // Goes through setRose, not the field, because the text, the direction and the colour have to
    // be set together.
    tick.setRose("0.0123");
    header->updateSwapTicker(tick, contract());
    EXPECT_EQ(header->high->bottomLabel()->text(), "110.50");
    EXPECT_EQ(header->low->bottomLabel()->text(), "99.00");
    EXPECT_EQ(header->volCoin->bottomLabel()->text(), "321");
    EXPECT_EQ(header->volUSDT->bottomLabel()->text(), "12345.6");
    EXPECT_EQ(header->priceLabel->text(), "105.10");
    EXPECT_EQ(header->rmbLabel->text(), "≈$105.10");
    // The percent sign is added by the header; the record holds only "+1.23".
    EXPECT_EQ(header->rateLabel->text(), "+1.23%");
    EXPECT_TRUE(sameColor(header->rateLabel->textColor(), Keelbase::ThemekLine::up()));

    // A ticker without a change leaves the rate as it was.
    EXSTickItem noChange = tick;
    // A rose of "--" stands for no change known. The rest of the record is still used, so the
    // price moves on to 106.00.
    noChange.rose = "--";
    noChange.close = "106";
    header->updateSwapTicker(noChange, contract());
    EXPECT_EQ(header->rateLabel->text(), "+1.23%");
    EXPECT_EQ(header->priceLabel->text(), "106.00");
}

TEST_F(ContractTickerTest, VolumeBoxesTakeTheTitleWidthButNeverLessThan56) {
    platform::UILabel label;
    label.setFont(Keelbase::ThemeFont::MinimumRegular());
    // An empty label and a very short one both fall back to the least width of 56.
    EXPECT_DOUBLE_EQ(EXCOKlineTickerHeader::getWidth(label), 56);
    label.setText("Hi");
    EXPECT_DOUBLE_EQ(EXCOKlineTickerHeader::getWidth(label), 56);
    label.setText("A much longer traded value title (USDT)");
    const double wide = EXCOKlineTickerHeader::getWidth(label);
    EXPECT_GT(wide, 56);

    auto header = shownHeader();
    // Both volume boxes share one width, so the columns to their left stay in line whichever title
    // is longer.
    EXPECT_DOUBLE_EQ(header->volCoin->frame().size.width, header->volUSDT->frame().size.width);
    EXPECT_GE(header->volCoin->frame().size.width, 56);
    // The grid is right-aligned: volume boxes 16 from the edge, high and low just left of them.
    EXPECT_DOUBLE_EQ(header->volCoin->frame().maxX(), 375 - 16);
    EXPECT_DOUBLE_EQ(header->high->frame().maxX(), header->volCoin->frame().minX());
    // Low sits under high with 4 points between the two rows.
    EXPECT_DOUBLE_EQ(header->low->frame().minY(), header->high->frame().maxY() + 4);
}
