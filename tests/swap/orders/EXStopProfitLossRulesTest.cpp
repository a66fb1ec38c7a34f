// The take-profit and stop-loss rules: which check fails first, the orders
// and their quantity and validity, the estimate per side, and the rows and
// sizing of the confirmation dialog.
#include "libs/constraints/ConstraintMaker.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/orders/EXStopProfitLossRules.hpp"

#include <gtest/gtest.h>

#include "libs/entrykit/EntryDisplay.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "swap/formula/EXSAmountUnits.hpp"
#include "swap/models/EXContractsModel.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/ui/EXAlert.hpp"
#include "swap/ui/EXSButton.hpp"
#include "tests/swap/orders/OrderTestContract.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace tpslrules {

using platform::RunLoop;
using Swap::EXStopProfitLossInputs;
using Swap::EXStopProfitLossPriceType;
using Swap::EXStopProfitLossRules;

// The contract and the position are plain members that the tests copy and alter. The rules look
// the contract up in the shared EXSwapPublicInfo, so changing the member has no effect until
// setSwapInfo is called again.
class TpslRules : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        // These settings live in a store shared by all tests, and the unit and the validity period
        // change what the rules return. They are cleared before and after each test so that no
        // value carries over.
        for (const char* key : {"EXS_UNIT_VOL", "EX_DATE_CYCLE", "swapTPSLComfirmAlert"})
            Swap::EXStoreData::clearObject(key);
        contract = ordertest::btcContract();
        Swap::EXSwapPublicInfo::shared().setSwapInfo({contract});
        // Ties the position to the contract registered just above; without a match the rules could
        // not find the size of one contract.
        position.instrument_id = 1;
        position.pid = 5;
        position.side = Swap::BTPositionType::openMore;
        position.avg_open_px = "30000";
    }
    void TearDown() override {
        for (const char* key : {"EXS_UNIT_VOL", "EX_DATE_CYCLE", "swapTPSLComfirmAlert"})
            Swap::EXStoreData::clearObject(key);
        // A dialog may still be open when a test ends. It is dismissed and the run loop moved on
        // one second before the base tears down the window it was shown over.
        Swap::EXAlert::dismiss();
        RunLoop::advance(1);
        SwapUIFixture::TearDown();
    }
    // A set of inputs that passes every check, with both sides checked and the price type left at
    // its default, market. Tests start from it and spoil one thing, so a failure points to that
    // thing.
    static EXStopProfitLossInputs filled() {
        EXStopProfitLossInputs in;
        in.profitTrigger = "31000";
        in.lossTrigger = "29000";
        in.profitExcutive = "31010";
        in.lossExcutive = "28990";
        in.volume = "2";
        in.volumeUnit = "Cont";
        return in;
    }
    // True means quantities are typed in coin, false that they are typed in contracts.
    static void coin(bool on) { Swap::EXStoreData::setStoreObjectAndKey(platform::Value(on), "EXS_UNIT_VOL"); }

    Swap::EXContractsModel contract;
    Swap::EXSwapPositionModel position;
};

TEST_F(TpslRules, TheFirstFailingCheckNamesItsMessage) {
    struct Case {
        const char* what;
        std::function<void(EXStopProfitLossInputs&)> change;
        std::optional<std::string> key;
    };
    // Where two fields are empty, the message shows the order of the checks: with trigger and
    // quantity both cleared, the trigger's cp_order_text70 wins over the quantity's
    // cp_extra_text169. An empty key means that all checks passed.
    const Case cases[] = {
        {"all filled", [](auto&) {}, std::nullopt},
        {"trigger before quantity", [](auto& in) { in.profitTrigger.clear(), in.volume.clear(); }, "cp_order_text70"},
        {"loss trigger", [](auto& in) { in.lossTrigger.clear(); }, "cp_order_text70"},
        {"execution at limit", [](auto& in) { in.priceType = EXStopProfitLossPriceType::limit, in.profitExcutive.clear(); },
         "cp_extra_text167"},
        {"execution at market is not read", [](auto& in) { in.lossExcutive.clear(); }, std::nullopt},
        {"unchecked side is not read", [](auto& in) { in.profitChecked = false, in.profitTrigger.clear(); }, std::nullopt},
        {"quantity last", [](auto& in) { in.volume.clear(); }, "cp_extra_text169"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so one case's change does not reach the next.
        auto in = filled();
        c.change(in);
        EXPECT_EQ(EXStopProfitLossRules::checkInputs(in), c.key) << c.what;
    }
}

TEST_F(TpslRules, OrdersCarryTheirSideTypeAndValidity) {
    auto in = filled();
    in.priceType = EXStopProfitLossPriceType::limit;
    const auto profit = EXStopProfitLossRules::takeProfitOrder(in, position);
    ASSERT_TRUE(profit.order);
    EXPECT_EQ(profit.order->triggerType, "2");
    // At limit the order takes the execution price, 31010, and type 1. At market, further down,
    // the price is "0" and the type 2, although the execution field is still filled.
    EXPECT_EQ(profit.order->price, "31010");
    EXPECT_EQ(profit.order->type, 1);
    EXPECT_EQ(profit.order->triggerPrice, "31000");
    EXPECT_EQ(profit.order->volume, "2");
    const auto loss = EXStopProfitLossRules::takeLossOrder(in, position);
    ASSERT_TRUE(loss.order);
    EXPECT_EQ(loss.order->triggerType, "1");
    in.priceType = EXStopProfitLossPriceType::market;
    EXPECT_EQ(EXStopProfitLossRules::takeLossOrder(in, position).order->price, "0");
    EXPECT_EQ(EXStopProfitLossRules::takeLossOrder(in, position).order->type, 2);
    // An unchecked side gives neither an order nor a failure, so a caller can tell "nothing to
    // send" from "refused", where the failure is set.
    in.profitChecked = false;
    const auto none = EXStopProfitLossRules::takeProfitOrder(in, position);
    EXPECT_FALSE(none.order);
    EXPECT_FALSE(none.failure);

    // A trigger of "0" is not empty text, yet the order is refused with a message of its own.
    in.lossTrigger = "0";
    const auto refused = EXStopProfitLossRules::takeLossOrder(in, position);
    EXPECT_FALSE(refused.order);
    EXPECT_EQ(refused.failure, "cp_extra_text181");

    struct Period {
        std::optional<int> stored;
        std::optional<std::string> expired;
    };
    // Nothing stored counts as 0 and gives one day's text, "1". The stored value is an index, not
    // a number of days: 2 gives "14". An index outside the table, such as 7, gives no validity at
    // all.
    for (const Period& p : {Period{std::nullopt, "1"}, Period{0, "1"}, Period{1, "7"}, Period{2, "14"}, Period{3, "30"},
                            Period{7, std::nullopt}}) {
        if (p.stored) {
            Swap::EXStoreData::setStoreObjectAndKey(platform::Value(*p.stored), "EX_DATE_CYCLE");
        } else {
            Swap::EXStoreData::clearObject("EX_DATE_CYCLE");
        }
        const auto order = EXStopProfitLossRules::takeProfitOrder(filled(), position).order;
        // In the failure message, -1 stands for nothing stored.
        EXPECT_EQ(order->expiredTime, p.expired) << (p.stored ? *p.stored : -1);
        // Without a validity the key is left out of the dictionary altogether, not sent empty.
        EXPECT_EQ(order->toDictionary().contains("expiredTime"), p.expired.has_value());
    }
    const auto object = EXStopProfitLossRules::takeProfitOrder(filled(), position).order->toDictionary();
    // The order type goes out as a number while the trigger price stays text, so its digits are
    // sent as they were typed.
    EXPECT_TRUE(object.find("type")->isNumber());
    EXPECT_TRUE(object.find("triggerPrice")->isString());
}

TEST_F(TpslRules, CoinQuantitiesGoOutAsWholeContractsAndLessThanOneIsRefused) {
    coin(true);
    struct Case {
        const char* typed;
        const char* sent;
    };
    // One contract is 0.01 coin, so the typed amount is multiplied by 100 and cut, never rounded
    // up: 1.239 gives 123.9 and is sent as 123, and 0.005 gives 0.5 and becomes 0.
    for (const Case& c : {Case{"1.5", "150"}, Case{"1.239", "123"}, Case{"0.005", "0"}}) {
        EXPECT_EQ(EXStopProfitLossRules::contractVolume(c.typed, &contract), c.sent) << c.typed;
    }
    // Without a contract there is no size to convert with, and the result is "0" rather than the
    // typed text.
    EXPECT_EQ(EXStopProfitLossRules::contractVolume("2", nullptr), "0");
    auto in = filled();
    // Half a contract is cut to 0, and that zero is what refuses the order, with a different
    // message from the one for a zero trigger.
    in.volume = "0.005";
    const auto refused = EXStopProfitLossRules::takeProfitOrder(in, position);
    EXPECT_FALSE(refused.order);
    EXPECT_EQ(refused.failure, "cp_extra_text182");
    coin(false);
    EXPECT_EQ(EXStopProfitLossRules::contractVolume("1.5", &contract), "1.5") << "contracts go as typed";
}

TEST_F(TpslRules, EstimatesFollowTheSideAndTheContractKind) {
    const auto in = filled();
    const auto estimate = [&](const Swap::EXSwapPositionModel& p) {
        return EXStopProfitLossRules::calculatePorfit("31000", in, &p);
    };
    // A long of 2 contracts of 0.01 opened at 30000 and closed at 31000 gains 1000 × 0.02 = 20.
    // The short below has the same size with the sign turned.
    EXPECT_EQ(estimate(position), Swap::toValuePrecision("20", 1, true));
    auto shortOne = position;
    shortOne.side = Swap::BTPositionType::openEmpty;
    EXPECT_EQ(estimate(shortOne), Swap::toValuePrecision("-20", 1, true));
    // With no position there is no open price to compare with, so the text is empty rather than
    // zero.
    EXPECT_EQ(EXStopProfitLossRules::calculatePorfit("31000", in, nullptr), "");

    // An inverse contract: the quantity over each price.
    auto inverse = contract;
    // Only contractSide differs from the contract used so far, so the changed result comes from
    // the formula and not from the size or the prices.
    inverse.contractSide = "0";
    Swap::EXSwapPublicInfo::shared().setSwapInfo({inverse});
    // The 0.02 is again 2 contracts of 0.01. The open price's term comes first: each contract is
    // worth less coin as the price rises, so this order gives a long a positive result.
    const std::string expected =
        Swap::toValuePrecision(Swap::bigSub(Swap::bigDiv("0.02", "30000", 12, false), Swap::bigDiv("0.02", "31000", 12, false),
                                            12, false),
                               1, true);
    EXPECT_EQ(estimate(position), expected);

    // In coin the estimate counts what is sent: 0.025 goes out as 2 contracts.
    Swap::EXSwapPublicInfo::shared().setSwapInfo({contract});
    coin(true);
    auto typed = in;
    // 0.025 × 100 is 2.5, cut to 2, hence 20 again; counting the typed amount itself would give
    // 25.
    typed.volume = "0.025";
    EXPECT_EQ(EXStopProfitLossRules::calculatePorfit("31000", typed, &position), Swap::toValuePrecision("20", 1, true));
}

TEST_F(TpslRules, ConfirmationRowsPutTheValuesInAsText) {
    // The first value is used at both of its places, and the fourth placeholder stays in the text
    // because its value is absent.
    const auto row = Swap::AlertInfo::getStopLPMessage("T", "%1$@|%2$@|%3$@|%4$@|%1$@", "100", "2", "BTC", std::nullopt);
    EXPECT_EQ(row.msg, "100|2|BTC|%4$@|100");
    EXPECT_TRUE(row.userAttr);
    // The fourth value itself looks like the first placeholder. It has to come out as it is and
    // not turn into "1", which replacing the values one after another over the whole text could
    // cause. The unrelated %d is left alone too.
    EXPECT_EQ(Swap::AlertInfo::getStopLPMessage("T", "%4$@ %4$@ %d", "1", "2", "3", "%1$@").msg, "%1$@ %1$@ %d")
        << "a value is never read as a placeholder";

    auto in = filled();
    in.profitChecked = false;
    auto rows = EXStopProfitLossRules::messageForMarketAlert(in);
    // One row for the single checked side plus the closing check row; with both sides checked
    // there are three.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].title, Swap::EXLanguageTools::getString("cp_extra_text98"));
    EXPECT_TRUE(rows[1].cancheck);
    EXPECT_EQ(rows[1].msg, Swap::EXLanguageTools::getString("cp_overview_text57"));
    in.profitChecked = true;
    rows = EXStopProfitLossRules::messageForLimitAlert(in);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].title, Swap::EXLanguageTools::getString("cp_extra_text99"));
    EXPECT_EQ(rows[1].title, Swap::EXLanguageTools::getString("cp_extra_text100"));
}

TEST_F(TpslRules, DialogSizesToItsRowsOnceAndOffersCancelOnlyWithACheckRow) {
    auto alert = Swap::EXCOCustomBaseView::create<Swap::EXStoplossAlert>();
    const auto explain = Swap::AlertInfo::getStopPLInfo();
    ASSERT_EQ(explain.size(), 4u);
    alert->setDataList(explain);
    // The dialog sizes itself on a later turn of the run loop, so its height can be read only
    // after this.
    RunLoop::advance(0.1);
    // 125 is the height of everything but the rows. The sum is capped at 80% of the screen's
    // height, and the table scrolls only once the cap is reached.
    platform::CGFloat total = 125;
    for (const auto& row : explain) total += row.getCellHeight();
    const platform::CGFloat cap = Keelbase::Device_H() * 0.8;
    EXPECT_EQ(alert->sizedHeight(), std::min(total, cap));
    EXPECT_TRUE(alert->cancelbtn->isHidden());
    EXPECT_EQ(alert->tableView->isScrollEnabled(), total >= cap);

    auto confirm = Swap::EXCOCustomBaseView::create<Swap::EXStoplossAlert>();
    auto rows = EXStopProfitLossRules::messageForMarketAlert(filled());
    confirm->setDataList(rows);
    RunLoop::advance(0.1);
    // A check row makes the fixed part 30 taller, 155 in all, and brings the cancel button with
    // it.
    total = 125 + 30;
    for (const auto& row : rows) total += row.getCellHeight();
    EXPECT_EQ(confirm->sizedHeight(), std::min(total, cap));
    EXPECT_FALSE(confirm->cancelbtn->isHidden());
    EXPECT_EQ(confirm->footer->frame().height(), 110);

    // A second sizing replaces the height: the laid-out dialog takes the new one.
    auto holder = platform::UIView::create({0, 0, 335, 800});
    holder->addSubview(confirm);
    // Only the top and the sides are pinned, so the height after layout comes from the dialog's
    // own constraint.
    constraints::of(confirm).makeConstraints([&](constraints::ConstraintMaker& make) {
        make.top().left().right().equalTo(holder);
    });
    // Just the check row this time, so the dialog has to shrink. If the first height constraint
    // were still in force, the frame would not match the new sizedHeight.
    confirm->setDataList({rows.back()});
    RunLoop::advance(0.1);
    holder->layoutIfNeeded();
    EXPECT_EQ(confirm->frame().height(), confirm->sizedHeight());
    EXPECT_EQ(confirm->sizedHeight(), 155 + rows.back().getCellHeight());
}

TEST_F(TpslRules, CheckRowStoresTheSkipAndConfirmCallsBackAfterClosing) {
    Swap::EXAlertCheckListCell check(platform::UITableViewCellStyle::defaultStyle, "c");
    // Each click flips the stored flag, so the second one brings the confirmation back.
    check.clickBtn();
    EXPECT_TRUE(Swap::EXStoreData::storeBool("swapTPSLComfirmAlert"));
    check.clickBtn();
    EXPECT_FALSE(Swap::EXStoreData::storeBool("swapTPSLComfirmAlert"));

    auto alert = Swap::EXCOCustomBaseView::create<Swap::EXStoplossAlert>();
    std::vector<int> calls;
    alert->alertCallback = [&](int code) { calls.push_back(code); };
    Swap::EXAlert::showAlert(alert, 20, false);
    RunLoop::advance(1);
    // Confirming closes the dialog first and reports a little later: nothing after 0.1 seconds,
    // code 0 by 0.3. Code that runs in the callback therefore finds no dialog on display.
    alert->sure();
    RunLoop::advance(0.1);
    EXPECT_TRUE(calls.empty());
    RunLoop::advance(0.2);
    EXPECT_EQ(calls, std::vector<int>{0});
    EXPECT_FALSE(EntryKit::EntryDisplay::isCurrentlyDisplaying());

    auto cancelled = Swap::EXCOCustomBaseView::create<Swap::EXStoplossAlert>();
    cancelled->alertCallback = [&](int code) { calls.push_back(code); };
    Swap::EXAlert::showAlert(cancelled, 20, false);
    RunLoop::advance(1);
    cancelled->cancelClick();
    // Waits well past the 0.3 seconds that confirming needed, so a late callback would show up;
    // the count stays at the one call made by the confirmed dialog.
    RunLoop::advance(1);
    EXPECT_EQ(calls.size(), 1u);
}

}  // namespace tpslrules
