// The order detail's header: the texts worked out from a finished order,
// the record left as it was, and the copy and liquidation actions.
#include <gtest/gtest.h>

#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIPasteboard.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/orders/EXSwapLimitOrderDetailCell.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using Swap::EXContractOrderModel;
using Swap::EXSwapOrderDetailTexts;

// Works out the order detail's header texts from a record and checks how the cell shows them and
// reacts to taps. Every test relies on the contract that SetUp registers under instrument 1,
// because the record from order() names that instrument. The first tests call
// EXSwapOrderDetailTexts::of directly and need no view. The last one drives a cell in the window,
// where the shared alert and pasteboard carry state from one step to the next.
class OrderDetailHeader : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        Swap::EXContractsModel btc;
        btc.instrument_id = 1;
        btc.symbol = "BTC-USDT";
        btc.contractName = "BTC-USDT";
        // One price decimal is why the record's 27000.15 is expected as 27000.1.
        btc.coinResultVo.symbolPricePrecision = "1";
        btc.coinResultVo.marginCoinPrecision = "2";
        btc.coinResultVo.minOrderMoney = "0.01";
        btc.face_value = "0.001";
        btc.marginCoin = "USDT";
        btc.margin_coin = "USDT";
        // Runs once the fields are filled in and before the contract is handed to the shared info.
        btc.afterFill();
        Swap::EXSwapPublicInfo::shared().setSwapInfo({btc});
    }
    // The alert is shared between tests, so it is dismissed and the run loop advanced before the
    // base fixture goes down. Otherwise a notice left open could still count as displayed in the
    // next test.
    void TearDown() override {
        Swap::EXAlert::dismiss();
        platform::RunLoop::advance(1);
        SwapUIFixture::TearDown();
    }
    // A limit order that opens a long, with 4 of 10 filled. It has both an average and an order
    // price, its own fee and no source, so a test has to change a field to reach one of the
    // special cases.
    static EXContractOrderModel order() {
        EXContractOrderModel o;
        o.instrument_id = 1;
        o.id = "4711";
        o.oid = 4711;
        o.side = Swap::BTContractOrderWay::buy_OpenLong;
        o.open = "OPEN";
        o.orderType = "1";
        o.type = "1";
        o.avg_px = "27000.5";
        o.px = "27000.15";
        o.qty = "10";
        o.cum_qty = "4";
        o.feeValue = "0.5";
        o.realizedAmount = "1.5";
        o.orderStatus = 2;
        return o;
    }
};

TEST_F(OrderDetailHeader, TextsOfFinishedOrdersLeaveTheRecordAsItWas) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*edit)(EXContractOrderModel&);
        std::string price, volumePrefix, fee;
        bool tip;
    };
    // Status 5 drops both prices and the fee and counts the fill as 0. Source "6" also drops
    // prices and fee, but keeps the 4 filled and turns the tip on. Source "7" gives the same texts
    // as the plain order. A missing average replaces only its own half of the price.
    const Case cases[] = {
        {"plain", [](EXContractOrderModel&) {}, "27000.5/27000.1", "4/", "0.5", false},
        {"no average", [](EXContractOrderModel& o) { o.avg_px.clear(); }, "--/27000.1", "4/", "0.5", false},
        {"cancelled after a part fill", [](EXContractOrderModel& o) { o.orderStatus = 5; }, "--/--", "0/", "--",
         false},
        {"forced reduction", [](EXContractOrderModel& o) { o.source = "6"; }, "--/--", "4/", "--", true},
        {"position merge", [](EXContractOrderModel& o) { o.source = "7"; }, "27000.5/27000.1", "4/", "0.5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = order();
        c.edit(record);
        // Copied after the edit, so a difference found later can only come from working out the
        // texts.
        const auto before = record;
        const auto t = EXSwapOrderDetailTexts::of(record);
        EXPECT_EQ(t.price, c.price);
        // rfind with position 0 matches only at the start of the text, so this checks the filled
        // part and leaves what follows the slash open. The whole text is printed on failure.
        EXPECT_EQ(t.volume.rfind(c.volumePrefix, 0), 0u) << t.volume;
        EXPECT_EQ(t.fee, c.fee);
        EXPECT_EQ(t.typeTip, c.tip);
        EXPECT_EQ(record.toDictionary(), before.toDictionary());
        EXPECT_EQ(record.avg_px, before.avg_px);
        EXPECT_EQ(record.feeValue, before.feeValue);
    }
}

TEST_F(OrderDetailHeader, MarketCodeGivesTheMarketFormsWhileTheTypeRowReadsTheTypeCode) {
    auto record = order();
    // The two codes are set against each other: orderType "2" selects the market price and the
    // order value title, while the type row still reads type "1" and says limit order.
    record.orderType = "2";
    record.type = "1";
    record.qty = "250.456";
    const auto t = EXSwapOrderDetailTexts::of(record);
    EXPECT_EQ(t.price, "27000.5/Market");
    EXPECT_EQ(t.volumeTitle, "Filled(Contracts)/Order value(USDT)");
    // For a market order the second half is money, shown with two decimals. 250.456 is cut to
    // 250.45; rounding would give 250.46.
    EXPECT_EQ(t.volume, "4/250.45");
    EXPECT_EQ(t.type, "Limit order");
    EXPECT_EQ(t.priceTitle, "Average price/Price");
    EXPECT_EQ(t.profitTitle, "Realised profit(USDT)");
    EXPECT_EQ(t.profit, "1.50");
    // An unknown type code shows no type; "8" is none.
    record.type = "8";
    EXPECT_EQ(EXSwapOrderDetailTexts::of(record).type, "");
}

TEST_F(OrderDetailHeader, TheFillsTotalFeeStandsForTheRecordsOwnUnlessItMeansNothing) {
    auto record = order();
    // The record's own fee is 0.5, so 0.0035 can only be the total passed in.
    EXPECT_EQ(EXSwapOrderDetailTexts::of(record, std::string("0.0035")).fee, "0.0035");
    record.orderStatus = 5;
    // A cancelled order shows no fee even when a total is supplied.
    EXPECT_EQ(EXSwapOrderDetailTexts::of(record, std::string("0.0035")).fee, "--");
}

TEST_F(OrderDetailHeader, CellCopiesTheIdAndExplainsOnlyAForcedReduction) {
    auto cell = std::make_shared<Swap::EXSwapLimitOrderDetailCell>(platform::UITableViewCellStyle::defaultStyle,
                                                                   "EXDetailTransactionCell_ID2");
    cell->setFrame({0, 100, 375, Swap::EXSwapLimitOrderDetailCell::cellHeight});
    window->addSubview(cell);
    auto record = order();
    record.statusDisplay = "Filled";
    record.source = "7";
    // The record carries a fee of 0.5; the 0.25 passed here is the one the fee row must show.
    cell->setOrderModel(record, std::string("0.25"));
    window->layoutIfNeeded();
    EXPECT_EQ(cell->nameLabel->text(), record.showName());
    EXPECT_EQ(cell->dealTypeView->text(), "Filled");
    EXPECT_EQ(cell->mainView->withDrawView->rightLabel()->text(), "0.25");
    // The id row is the eighth: seven rows of 38 lie above it after a top margin of 18, which puts
    // it at 284.
    EXPECT_EQ(cell->mainView->idLabelView->frame().origin.y, 18 + 7 * 38);

    // A merge has no notice.
    cell->mainView->typeView->clickTipButton();
    // Gives an alert time to appear, so the check below does not pass merely because it ran too
    // early.
    platform::RunLoop::advance(1);
    EXPECT_FALSE(Swap::EXAlert::isCurrentlyDisplaying());

    // Emptied first, so the id found afterwards must come from the tap.
    platform::UIPasteboard::general().clear();
    tapCentre(*cell->mainView->idLabelView->rightButton());
    EXPECT_EQ(platform::UIPasteboard::general().string(), "4711");

    record.source = "6";
    // No total is passed this time, and the record's own 0.5 is not shown either, because source
    // "6" blanks the fee.
    cell->setOrderModel(record);
    EXPECT_EQ(cell->mainView->withDrawView->rightLabel()->text(), "--");
    tapCentre(*cell->mainView->typeView->rightButton());
    platform::RunLoop::advance(1);
    ASSERT_TRUE(Swap::EXAlert::isCurrentlyDisplaying());
    auto alert = testsupport::shownView<Keelbase::EXCommonAlert>();
    // Stops the test here if no alert of this type is shown, before the pointer is used.
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->titleLabel()->text(), "Liquidation details");

    // Without a record the name and status clear, and a copy puts nothing.
    cell->setOrderModel(std::nullopt);
    EXPECT_EQ(cell->nameLabel->text(), "");
    cell->mainView->copyOrderId();
    // The pasteboard still held 4711 from the earlier tap, so copying without a record replaces
    // the old text with an empty one and does not leave it in place.
    EXPECT_EQ(platform::UIPasteboard::general().string(), "");
}

}  // namespace
