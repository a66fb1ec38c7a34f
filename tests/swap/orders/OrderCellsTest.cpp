// The open-order, plan-order and finished-order cells filled from order
// records: what each row shows, the colours by direction, the source
// marker and the callbacks.
#include <gtest/gtest.h>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "libs/constraints/ConstraintMaker.hpp"
#include "platform/ui/UIControl.hpp"
#include "platform/ui/UIImageView.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orders/EXSwapCurrentOrderTableViewCell.hpp"
#include "swap/orders/EXSwapLimitTransactionCell.hpp"
#include "swap/orders/EXSwapPlanTransactionCell.hpp"
#include "swap/ui/EXCircleProgressView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/swap/orders/OrderTestContract.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace ordercells {

using Swap::BTContractOrderWay;
using Swap::EXContractOrderModel;
using themetest::rgba;

// Fills the open, plan and finished order cells from one base record and checks the labels,
// colours, visibility and frames that result. A test copies the base order, changes the fields it
// is about, selects the live or finished presentation where the cell has one, and then calls
// updateCell. Expected wording is looked up by key through this helper, so the checks follow the
// language table and not a fixed text.
std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

class OrderCells : public swapui::SwapUIFixture {
protected:
    // The stored volume unit is cleared so that a choice left by another test cannot change the
    // volume texts. The contract is registered under instrument 1, which order() refers to.
    void SetUp() override {
        SwapUIFixture::SetUp();
        Swap::EXStoreData::clearObject("EXS_UNIT_VOL");
        Swap::EXSwapPublicInfo::shared().setSwapInfo({ordertest::btcContract()});
    }
    void TearDown() override { SwapUIFixture::TearDown(); }
    // A half-filled limit order that opens a long. It has no source, trigger or stop prices, so
    // those rows start from their empty state until a test sets them.
    static EXContractOrderModel order() {
        EXContractOrderModel o;
        o.instrument_id = 1;
        o.oid = 11;
        o.orderType = "1";
        o.side = BTContractOrderWay::buy_OpenLong;
        o.open = "OPEN";
        o.px = "27000";
        o.avg_px = "26990.5";
        o.qty = "10";
        o.cum_qty = "5";
        o.created_at = "1700000000000";
        return o;
    }
    template <typename Cell>
    static std::shared_ptr<Cell> cell() {
        // The cell has a frame but no window. Tests that read frames must call layoutIfNeeded
        // themselves.
        auto made = std::make_shared<Cell>(platform::UITableViewCellStyle::defaultStyle, "id");
        made->setFrame({0, 0, 375, 200});
        return made;
    }
};

TEST_F(OrderCells, OpenOrderGaugeCutsToWholePercentAndStopsAtAHundred) {
    struct Case {
        const char* cum;
        const char* qty;
        double percent;
    };
    // 9999 of 10000 is 99.99 percent and must read 99, and 1299 of 10000 is 12.99 and must read
    // 12: the gauge never rounds up to a fill that has not happened. 12 of 10 would be 120 and
    // stops at 100.
    for (const Case& c : {Case{"5", "10", 50}, Case{"9999", "10000", 99}, Case{"1299", "10000", 12},
                          Case{"12", "10", 100}, Case{"0", "10", 0}}) {
        EXPECT_EQ(Swap::EXSwapCurrentOrderTableViewCell::fillPercent(c.cum, c.qty), c.percent) << c.cum << "/" << c.qty;
    }
    auto row = cell<Swap::EXSwapCurrentOrderTableViewCell>();
    row->updateCell(order());
    EXPECT_EQ(row->progressView->progress, 50);
    EXPECT_EQ(row->volumeView->rightLabel()->text(), "5/10");
    EXPECT_EQ(row->volumeView->leftLabel()->text(), text("cp_order_text43") + " (" + text("cp_overview_text9") + ")");
    EXPECT_EQ(row->priceView->leftLabel()->text(), text("cp_order_text42"));
    // The contract has one price decimal, so "27000" gains a zero.
    EXPECT_EQ(row->priceView->rightLabel()->text(), "27000.0");
    // The record sets neither stop price, so both halves show dashes.
    EXPECT_EQ(row->stopProfitView->rightLabel()->text(), "--/--");
    EXPECT_EQ(row->nameLabel->text(), "BTC-USDT");
}

TEST_F(OrderCells, OpenOrderTypeDirectionAndCloseTag) {
    struct Case {
        const char* orderType;
        const char* type;
        BTContractOrderWay side;
        const char* open;
        std::string typeName;
        bool down;
    };
    // With orderType "8" the name comes from type: "1" gives a name and an empty type gives none,
    // so that label begins with the slash. With orderType "2" the empty type does not matter. The
    // unknown side takes the up colour; the two sell sides take the down colour.
    const Case cases[] = {
        {"8", "1", BTContractOrderWay::sell_CloseLong, "CLOSE", text("cp_overview_text3"), true},
        {"2", "", BTContractOrderWay::unkown, "OPEN", text("cp_overview_text4"), false},
        {"8", "", BTContractOrderWay::sell_OpenShort, "OPEN", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orderType);
        auto o = order();
        o.orderType = c.orderType;
        o.type = c.type;
        o.side = c.side;
        o.open = c.open;
        auto row = cell<Swap::EXSwapCurrentOrderTableViewCell>();
        row->updateCell(o);
        EXPECT_EQ(row->dealTypeLabel->text(), c.typeName + "/" + Swap::display(c.side));
        const auto expected = c.down ? Keelbase::ThemekLine::down() : Keelbase::ThemekLine::up();
        EXPECT_EQ(rgba(row->dealTypeLabel->textColor()), rgba(expected));
        // The gauge text follows the same direction colour as the type label.
        EXPECT_EQ(rgba(row->progressView->textColor), rgba(expected));
        // The tag shows only for a closing order.
        EXPECT_EQ(row->onlySubTypeLabel->isHidden(), std::string(c.open) != "CLOSE");
    }
}

TEST_F(OrderCells, CancelReachesTheOwnerOnlyWithAnOrderAndACallback) {
    auto row = cell<Swap::EXSwapCurrentOrderTableViewCell>();
    int cancelled = 0;
    // Adds 1 only when the order handed over has id 11, so the count also proves that the right
    // record arrived.
    row->cancelOrderCallback = [&](const EXContractOrderModel& o) { cancelled += o.oid == 11; };
    // A callback is set but the cell has no order yet, so nothing must be called.
    row->clickCancelButton();
    EXPECT_EQ(cancelled, 0);
    row->updateCell(order());
    row->cancelButton->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(cancelled, 1);

    auto plan = cell<Swap::EXSwapPlanTransactionCell>();
    plan->updateCell(order());
    // The opposite half: there is an order but no callback, and the click must pass without
    // effect.
    plan->clickCancelButton();
    plan->cancelOrderCallback = [&](const EXContractOrderModel&) { ++cancelled; };
    plan->clickCancelButton();
    // One from the open order and one from the plan order's second click.
    EXPECT_EQ(cancelled, 2);
}

TEST_F(OrderCells, PlanOrderTagsPricesAndVolumeOrValue) {
    struct Case {
        const char* triggerType;
        const char* orderType;
        const char* type;
        const char* timeInForce;
        const char* open;
        std::string tag;
        bool marketText;
        bool valueRow;
        bool reduceTag;
    };
    // Type "2" alone does not give the market text, as the first row shows, nor does orderType "1"
    // rule it out, as the last one shows. The value row appears only for the market order marked
    // "OPEN". The reduce tag needs "CLOSE" in capitals; the lower-case "close" gets neither.
    const Case cases[] = {
        {"1", "1", "2", "", "OPEN", text("cp_order_text62"), false, false, false},
        {"2", "8", "2", "", "OPEN", text("cp_order_text63"), true, true, false},
        {"3", "", "2", "", "CLOSE", text("cp_overview_text5"), true, false, true},
        {"", "1", "", "2", "close", text("cp_overview_text5"), true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.triggerType << "/" << c.orderType << "/" << c.type << "/" << c.open);
        auto o = order();
        o.triggerType = c.triggerType;
        o.orderType = c.orderType;
        o.type = c.type;
        o.timeInForce = c.timeInForce;
        o.open = c.open;
        o.triggerPrice = "26000";
        o.qty = "25.456";
        auto row = cell<Swap::EXSwapPlanTransactionCell>();
        // The presentation is chosen before the record is filled in, the same order a table row
        // goes through here for live and finished orders alike.
        row->setTransactionType(Swap::EXSwapTransactionType::current);
        row->updateCell(o);
        EXPECT_EQ(row->contractTypeLabel->text(), c.tag);
        EXPECT_EQ(row->triggerPriceView->rightLabel()->text(), "26000.0");
        EXPECT_EQ(row->excutivePriceView->rightLabel()->text(), c.marketText ? text("cp_overview_text53") : "27000.0");
        EXPECT_EQ(row->valueView->isHidden(), !c.valueRow);
        // Value and volume exclude each other, so exactly one of the two rows is visible.
        EXPECT_EQ(row->excutiveVolumeView->isHidden(), c.valueRow);
        if (c.valueRow) {
            EXPECT_EQ(row->valueView->leftLabel()->text(), text("cp_extra_text9") + " (USDT)");
        } else {
            // 25.456 contracts are cut to whole contracts.
            EXPECT_EQ(row->excutiveVolumeView->rightLabel()->text(), "25");
        }
        EXPECT_EQ(row->onlySubtractView->isHidden(), !c.reduceTag);
        // A live order can be cancelled, so it shows the button and no status text; the finished
        // presentation swaps the two.
        EXPECT_FALSE(row->cancelButton->isHidden());
        EXPECT_TRUE(row->orderTypeLabel->isHidden());
    }
}

TEST_F(OrderCells, FinishedPlanOrderShowsStatusAndLastChange) {
    struct Case {
        long long status;
        const char* title;
    };
    // Statuses 1 and 4 share one title. The others tried here, including the unlisted 9, fall to
    // the second title.
    for (const Case& c : {Case{0, "cp_extra_text68"}, Case{1, "cp_order_text67"}, Case{2, "cp_extra_text68"},
                          Case{3, "cp_extra_text68"}, Case{4, "cp_order_text67"}, Case{9, "cp_extra_text68"}}) {
        auto o = order();
        o.orderStatus = c.status;
        o.statusDisplay = "Done";
        o.mtime = "1700000600000";
        o.expireTime = "1700086400000";
        auto row = cell<Swap::EXSwapPlanTransactionCell>();
        row->setTransactionType(Swap::EXSwapTransactionType::history);
        row->updateCell(o);
        EXPECT_EQ(row->expireTimeView->leftLabel()->text(), text(c.title)) << c.status;
        // The last change is ten minutes after creation and the expiry a whole day after it, so
        // the two print differently and the text shows which one was used. The value is the last
        // change under both titles.
        EXPECT_EQ(row->expireTimeView->rightLabel()->text(), Swap::EXSDateTools::strToTimeString(o.mtime, "MM-dd HH:mm"));
        EXPECT_EQ(row->orderTypeLabel->text(), "Done");
        EXPECT_FALSE(row->orderTypeLabel->isHidden());
        EXPECT_TRUE(row->cancelButton->isHidden());
        EXPECT_EQ(row->triggerPriceView->rightLabel()->textAlignment(), platform::NSTextAlignment::right);
    }
}

TEST_F(OrderCells, PlanOrderSwitchedBetweenLiveAndFinishedLaysOutAsAFreshOne) {
    // A reused row switches presentation in place: its rows land where a
    // fresh row of that presentation puts them, with no constraint added.
    using Swap::EXSwapTransactionType;
    // Lays the row out first, because frames read before that would still belong to the earlier
    // presentation.
    const auto rowFrames = [](Swap::EXSwapPlanTransactionCell& row) {
        row.layoutIfNeeded();
        std::vector<platform::CGRect> frames;
        for (const auto& v : {row.triggerPriceView, row.excutivePriceView, row.excutiveVolumeView, row.valueView,
                              row.expireTimeView})
            frames.push_back(v->frame());
        return frames;
    };
    auto row = cell<Swap::EXSwapPlanTransactionCell>();
    // No presentation has been set yet, so the row starts in its default one.
    row->updateCell(order());
    (void)rowFrames(*row);
    // Counted after the first layout. A switch that added constraints instead of adjusting the
    // existing ones would raise this number with each pass.
    const auto installed = constraints::installedConstraints(row->triggerPriceView).size();
    for (auto type : {EXSwapTransactionType::history, EXSwapTransactionType::current, EXSwapTransactionType::history}) {
        // The reused row gets no second updateCell, so the switch alone has to move its rows. The
        // fresh row gets both calls.
        row->setTransactionType(type);
        auto fresh = cell<Swap::EXSwapPlanTransactionCell>();
        fresh->setTransactionType(type);
        fresh->updateCell(order());
        EXPECT_EQ(rowFrames(*row), rowFrames(*fresh));
        EXPECT_EQ(constraints::installedConstraints(row->triggerPriceView).size(), installed);
    }
    // The loop ends on the finished presentation, where the trigger row reaches the cell's right
    // edge.
    EXPECT_EQ(row->triggerPriceView->frame().maxX(), 375);
    row->setTransactionType(EXSwapTransactionType::current);
    // In the live presentation the same row ends 100 points earlier, at 375 - 100 = 275.
    EXPECT_EQ(rowFrames(*row)[0].maxX(), 275);
}

TEST_F(OrderCells, FinishedOrderSourceMarkerAndItsTap) {
    struct Case {
        const char* source;
        bool marker;
        std::string markerText;
        bool icon;
        int taps;
    };
    // Source "6" has the marker with an icon and answers a tap. Source "7" has a marker with its
    // own text, but no icon and no counted tap. An empty source and "5" show no marker.
    const Case cases[] = {
        {"6", true, text("cp_extra_text6"), true, 1},
        {"7", true, text("cp_extra_text7"), false, 0},
        {"", false, "", false, 0},
        {"5", false, "", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        auto o = order();
        o.source = c.source;
        auto row = cell<Swap::EXSwapLimitTransactionCell>();
        row->setTransactionType(Swap::EXSwapTransactionType::history);
        int taps = 0;
        row->showDetailCallback = [&](const EXContractOrderModel&, const Swap::EXSwapMarketOrderType& type) {
            // Counts only calls of the forced reduction kind; a call with another kind would leave
            // the count at 0.
            taps += type.kind == Swap::EXSwapMarketOrderType::Kind::forceReducePosition;
        };
        row->updateCell(o);
        row->layoutIfNeeded();
        EXPECT_EQ(row->forcereduceBtn->isHidden(), !c.marker);
        const auto time = row->timeLabel->frame();
        const auto marker = row->forcereduceBtn->frame();
        // A hidden marker must also give up its space: both its gap of 10 and its height of 20
        // shrink to 0.
        EXPECT_EQ(marker.minY(), time.maxY() + (c.marker ? 10 : 0));
        EXPECT_EQ(marker.height(), c.marker ? 20 : 0);
        // The next row stays 11 below the marker either way, so it starts 10 + 20 + 11 = 41 below
        // the time with a marker and 11 below it without one.
        EXPECT_EQ(row->dealTypeLabel->frame().minY(), marker.maxY() + 11);
        if (c.marker) {
            // The label is found as the marker's first subview and the icon as its last, so the
            // order in which they are added matters to this test.
            auto label = std::dynamic_pointer_cast<platform::UILabel>(row->forcereduceBtn->subviews().front());
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text(), c.markerText);
            EXPECT_EQ(row->forcereduceBtn->subviews().back()->isHidden(), !c.icon);
        }
        // A forced reduction shows neither price, while the other sources show the average and the
        // order price, the latter with one decimal.
        EXPECT_EQ(row->priceView->rightLabel()->text(),
                  std::string(c.source) == "6" ? "--/--" : o.avg_px + "/27000.0");
        row->clickDetailButton();
        EXPECT_EQ(taps, c.taps);
    }
}

TEST_F(OrderCells, FinishedOrderQuantityAndThirdRow) {
    auto row = cell<Swap::EXSwapLimitTransactionCell>();
    // In the live presentation the status and the arrow to the details are hidden.
    row->setTransactionType(Swap::EXSwapTransactionType::current);
    EXPECT_TRUE(row->statusLabel->isHidden());
    EXPECT_TRUE(row->imgArrow->isHidden());
    auto market = order();
    market.orderType = "2";
    market.qty = "150.256";
    row->updateCell(market);
    // An opening market order is sized in money, so its title names contracts for the filled part
    // and USDT for the order value.
    EXPECT_EQ(row->volumeView->leftLabel()->text(), text("cp_overview_text8") + " (" + text("cp_overview_text9") +
                                                        ")/" + text("cp_order_text102") + "(USDT)");
    EXPECT_EQ(row->priceView->rightLabel()->text(), "26990.5/" + text("cp_overview_text53"));
    // For a live order the third row tells opening from closing; the CLOSE case below gets the
    // other text.
    EXPECT_EQ(row->profitandlossView->rightLabel()->text(), text("cp_extra_text2"));
    market.open = "CLOSE";
    row->updateCell(market);
    EXPECT_EQ(row->volumeView->leftLabel()->text(), text("cp_overview_text8") + " (" + text("cp_overview_text9") + ")");
    // Once the same record closes, its quantity counts as contracts again, and 150.256 is cut to
    // 150.
    EXPECT_EQ(row->volumeView->rightLabel()->text(), "5/150");
    EXPECT_EQ(row->profitandlossView->rightLabel()->text(), text("cp_extra_text3"));
    auto postOnly = order();
    // An orderType that is not recognised leaves the name to type, here "5".
    postOnly.orderType = "x";
    postOnly.type = "5";
    row->updateCell(postOnly);
    EXPECT_EQ(row->dealTypeLabel->text(), text("cp_extra_text149") + "/" + Swap::display(postOnly.side));

    // The same row is switched over, so what the live presentation hid has to come back.
    row->setTransactionType(Swap::EXSwapTransactionType::history);
    EXPECT_FALSE(row->statusLabel->isHidden());
    struct Case {
        const char* realized;
        const char* sign;
        platform::UIColorPtr color;
    };
    // Only a gain gets an added sign. A loss already carries its minus, and zero has neither sign
    // nor direction colour.
    for (const Case& c : {Case{"12.5", "+", Keelbase::ThemekLine::up()}, Case{"-3", "", Keelbase::ThemekLine::down()},
                          Case{"0", "", Keelbase::ThemeLabel::colorMedium()}}) {
        auto o = order();
        o.realizedAmount = c.realized;
        o.statusDisplay = "Filled";
        row->updateCell(o);
        EXPECT_EQ(row->profitandlossView->leftLabel()->text(), text("cp_order_text8") + "(USDT)");
        // The expected number goes through toValuePrecision as well, so this checks the sign and
        // the number together without fixing how many decimals the contract has.
        EXPECT_EQ(row->profitandlossView->rightLabel()->text(), c.sign + Swap::toValuePrecision(c.realized, 1, true));
        EXPECT_EQ(rgba(row->profitandlossView->rightLabel()->textColor()), rgba(c.color)) << c.realized;
        EXPECT_EQ(row->statusLabel->text(), "Filled");
    }
}

}  // namespace ordercells
