/*
 * Checks the OTC order rules against expected tables: what a status and side show and allow, the
 * cancel countdown, the amount worked out from the typed text and the advert's price, the order
 * and payee rows, the gate before a trade, and the placing screen that joins several of these. The
 * user profile and the app configuration are shared singletons that keep their values between
 * tests, so helpers such as tableOrder and tableFiat set them before the rule is called. Tests
 * with a running footer switch the run loop to a virtual clock first and move it by hand. Expected
 * texts are looked up by language key, so the tables do not depend on the language in use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "keelbase/foundation/DateTools.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UIEvent.hpp"
#include "tradehall/base/core/config/EXAppConfigManager.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/views/alerts/SafeSetItem.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/EXOTCVm.hpp"
#include "tradehall/otc/EXOrderInfoModelFactory.hpp"
#include "tradehall/security/EXSecurityCenterVC.hpp"
#include "tradehall/shell/startup/ShellSecurityScreens.hpp"

using namespace Tradehall;

namespace {

// The viewer is uid "7"; the order names "7" as `party` ("buyer"/"seller") or nobody.
EXOTCOrderDetailModel tableOrder(const std::string& status, const std::string& party, const std::string& warn = "0",
                                 const std::string& complainUser = "0") {
    // Makes "7" the viewer again on each call, also after a test has changed the uid.
    UserInfoEntity::sharedInstance()->uid = "7";
    EXOTCOrderDetailModel order;
    order.status = status;
    order.showWarnTip = warn;
    order.isComplainUser = complainUser;
    // The appeal tip quotes this text, and the table test searches the tip for it.
    order.complainCommand = "Ref A1";
    OTCUserModel me, other;
    me.uid = "7";
    other.uid = "8";
    // A party other than "buyer" puts uid 8 in the buyer's place, and the seller's place works
    // alike. For "neither" both would be 8, so the buyer then becomes 9: two different people,
    // neither of them the viewer.
    order.buyer = party == "buyer" ? me : other;
    order.seller = party == "seller" ? me : other;
    if (party == "neither") order.buyer->uid = "9";
    return order;
}

// Hands over a fresh model with one field filled in, so the others go in with their defaults,
// including any that another test had set.
void tableFiat(const std::string& open) {
    EXAppConfigModel model;
    model.fiat_trade_open = open;
    EXAppConfigManager::shared()->applyConfig(model, false);
}

std::string tableText(const std::string& key) {
    return key.empty() ? key : LanguageTools::getString(key);
}

std::vector<std::string> rowTitles(const std::vector<OTCOrderInfoModel>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.title);
    return out;
}

std::vector<std::string> keyTexts(std::initializer_list<const char*> keys) {
    std::vector<std::string> out;
    for (const auto* k : keys) out.push_back(LanguageTools::getString(k));
    return out;
}

}  // namespace

TEST(OtcOrderStateTables, TipFooterActionsRefreshAndPaymentsByStatusAndSide) {
    using C = EXOrderFooterConfig::Countdown;
    // The first five fields set up the order and the configuration, the rest are expectations.
    // left, right, rightEnabled and countdown are compared only when the footer is visible, so in
    // a hidden row they are mere fillers.
    struct Case {
        const char* status;
        const char* party;
        const char* warn;
        const char* complainer;
        const char* fiat;
        const char* tip;  // "" none
        bool hidden;
        const char* left;
        const char* right;
        // No value differs from false: for an outsider in status 1 or 2 the footer says nothing
        // about the right button, while for a waiting seller it turns the button off.
        std::optional<bool> rightEnabled;
        C countdown;
        // 6 means that the button does nothing, the same code that comes back when no trade type
        // is given.
        int leftCode;  // with tradeType otcbuy
        int rightCode;
        bool refresh;
        bool payments;
    };
    // Neighbouring rows often change one input. For a buyer in status 1, warn "1" changes the tip
    // and moves the right code from 1 to 2; in status 2, fiat "1" changes nothing but the tip, to
    // its _forotc text. In status 6 the buyer's order needs a refresh and the seller's does not.
    const Case cases[] = {
        {"1", "buyer", "0", "0", "0", "otc_tip_buyerConfirmPaid", false, "common_text_btnCancel",
         "otc_action_buyerDidPay", true, C::started, 0, 1, false, true},
        {"1", "seller", "0", "0", "0", "otc_tip_remindSellerWaitPay", false, "", "otc_text_waitPay", false, C::started,
         6, 6, true, false},
        {"1", "buyer", "1", "0", "0", "otc_tip_orderDuringReview", false, "common_text_btnCancel",
         "otc_action_buyerDidPay", true, C::started, 0, 2, false, true},
        {"1", "seller", "1", "0", "0", "otc_tip_orderDuringReview", false, "", "otc_text_waitPay", false, C::started, 6,
         2, true, false},
        {"1", "neither", "0", "0", "0", "", false, "", "", std::nullopt, C::unchanged, 6, 6, false, true},
        {"2", "buyer", "0", "0", "0", "otc_tip_remindBuyerWaitConfirm", false, "otc_action_appeal",
         "otc_tip_sellerPendingCoin", false, C::stopped, 3, 6, true, true},
        {"2", "buyer", "0", "0", "1", "otc_tip_remindBuyerWaitConfirm_forotc", false, "otc_action_appeal",
         "otc_tip_sellerPendingCoin", false, C::stopped, 3, 6, true, true},
        {"2", "seller", "0", "0", "0", "otc_tip_remindSellerDidReceive", false, "otc_action_appeal",
         "otc_action_confirmSendCoin", true, C::stopped, 6, 4, true, true},
        {"2", "neither", "0", "0", "0", "", false, "", "", std::nullopt, C::unchanged, 6, 4, false, true},
        {"3", "buyer", "0", "0", "0", "otc_tip_buyerOrderComplete", true, "", "", std::nullopt, C::unchanged, 6, 6,
         false, true},
        {"3", "seller", "0", "0", "1", "otc_tip_buyerOrderComplete_forotc", true, "", "", std::nullopt, C::unchanged, 6,
         6, false, true},
        {"8", "seller", "0", "0", "0", "otc_tip_sellerOrderComplete", true, "", "", std::nullopt, C::unchanged, 6, 6,
         false, true},
        {"4", "buyer", "0", "0", "0", "", true, "", "", std::nullopt, C::unchanged, 6, 6, false, false},
        {"9", "seller", "0", "0", "0", "", true, "", "", std::nullopt, C::unchanged, 6, 6, false, false},
        {"5", "buyer", "0", "1", "0", "*offence", false, "otc_action_cancelAppeal", "otc_text_orderPendingAppeal",
         false, C::unchanged, 5, 5, false, true},
        {"5", "seller", "0", "0", "0", "otc_tip_appealDefense", false, "", "otc_tip_appealCharged", false, C::unchanged,
         6, 6, false, true},
        {"6", "buyer", "0", "0", "0", "", false, "otc_action_appeal", "otc_text_sellerSendingCoin", true, C::stopped, 3,
         4, true, true},
        {"6", "seller", "0", "0", "0", "", false, "otc_action_appeal", "otc_action_confirmSendCoin", true, C::stopped,
         3, 4, false, true},
        // "7" is shown with empty titles when the table is asked, though the screen never asks.
        {"7", "buyer", "0", "0", "0", "", false, "", "", true, C::unchanged, 6, 6, false, true},
    };
    // The configuration outlives a row, so each row applies its own value, even "0"; otherwise the
    // _forotc tips would carry over to the rows after them.
    for (const auto& c : cases) {
        tableFiat(c.fiat);
        const auto order = tableOrder(c.status, c.party, c.warn, c.complainer);
        const auto what = std::string(c.status) + "/" + c.party + "/warn " + c.warn + "/fiat " + c.fiat;
        const auto tip = EXOTCVm::orderTipText(order);
        // For the user who complained, the tip has the order's complainCommand worked into it, so
        // it cannot equal a plain lookup. The test looks for "Ref A1" inside it instead.
        if (std::string(c.tip) == "*offence") {
            ASSERT_TRUE(tip) << what;
            EXPECT_NE(tip->find("Ref A1"), std::string::npos) << *tip;
        } else if (*c.tip) {
            // value_or turns a missing tip into a readable mismatch, where dereferencing an empty
            // optional would be undefined.
            EXPECT_EQ(tip.value_or("<none>"), tableText(c.tip)) << what;
        } else {
            EXPECT_FALSE(tip) << what;
        }
        const auto footer = EXOTCVm::orderFooterConfig(OTCTradeType::otcbuy, order);
        EXPECT_TRUE(footer.touched) << what;
        EXPECT_EQ(footer.hidden, c.hidden) << what;
        if (!c.hidden) {
            EXPECT_EQ(footer.leftKey, c.left) << what;
            EXPECT_EQ(footer.rightKey, c.right) << what;
            EXPECT_EQ(footer.rightEnabled, c.rightEnabled) << what;
            EXPECT_EQ(footer.countdown, c.countdown) << what;
        }
        // The left button is removed only in status 5 for a viewer who did not complain. An empty
        // left key alone does not remove it, as the seller's rows in status 1 show.
        EXPECT_EQ(footer.removeLeft, std::string(c.status) == "5" && std::string(c.complainer) != "1") << what;
        EXPECT_EQ(EXOTCVm::orderActionCode(OTCTradeType::otcbuy, order, true), c.leftCode) << what;
        EXPECT_EQ(EXOTCVm::orderActionCode(OTCTradeType::otcbuy, order, false), c.rightCode) << what;
        EXPECT_EQ(EXOTCVm::needsRefresh(order), c.refresh) << what;
        EXPECT_EQ(EXOTCVm::showsPaymentSection(order), c.payments) << what;
        // Without a side the footer stays as it is and no button acts.
        EXPECT_FALSE(EXOTCVm::orderFooterConfig(std::nullopt, order).touched) << what;
        EXPECT_EQ(EXOTCVm::orderActionCode(std::nullopt, order, false), 6) << what;
    }
    tableFiat("0");
    // The left button of a seller's paid order appeals only when opened for selling.
    const auto paid = tableOrder("2", "seller");
    // Under otcbuy the table has left code 6 for this seller's order and 3 for the buyer's. Under
    // otcsell the two swap, so the code depends on the trade type and the viewer's side together.
    EXPECT_EQ(EXOTCVm::orderActionCode(OTCTradeType::otcsell, paid, true), 3);
    EXPECT_EQ(EXOTCVm::orderActionCode(OTCTradeType::otcsell, tableOrder("2", "buyer"), true), 6);
    EXPECT_TRUE(EXOTCVm::isOrderInProgress("6"));
    for (const char* s : {"3", "4", "7", "8", "9"}) EXPECT_FALSE(EXOTCVm::isOrderInProgress(s)) << s;
}

TEST(OtcOrderFooter, CountdownTextShowsHoursAndNeverGoesBelowZero) {
    const auto tail = LanguageTools::getString("oct_action_autoCancelDesc");
    // 125 is 2 x 60 + 5 and is written without padding, while 3725 is 3600 + 2 x 60 + 5 and pads
    // minutes and seconds to two digits. 59 has no minute part and takes the "s" form.
    EXPECT_EQ(otcCountDownText(125), "2'5''" + tail);
    EXPECT_EQ(otcCountDownText(59), "59s " + tail);
    EXPECT_EQ(otcCountDownText(0), "0s " + tail);
    EXPECT_EQ(otcCountDownText(-1), "0s " + tail);
    EXPECT_EQ(otcCountDownText(3725), "1:02:05" + tail) << "the hour is kept";
}

TEST(OtcOrderFooter, ARunFromThreeStopsAtZeroAndTapsPassOncePerSecond) {
    // Time stands still until advance moves it, so the ticks can be counted exactly and the test
    // does not wait.
    platform::RunLoop::useVirtualClock(1'767'225'600);
    auto footer = EXCountDownBtnFooter::create();
    std::vector<bool> ends;
    rx::DisposeBag bag;
    // skip(1) drops the current value that arrives on subscription. Without it ends would begin
    // with an extra entry and could not equal a single true.
    footer->countDownStopped.asObservable().skip(1).subscribe([&](bool v) { ends.push_back(v); }).disposed(bag);
    // The seconds have to be set before the start, which counts from them. The first tick comes
    // one second later and already shows 2s.
    footer->countDownSeconds = 3;
    footer->startCountDown();
    const auto title = [&] { return footer->leftBtn->titleForState(platform::UIControlStateNormal).value_or(""); };
    const auto tail = LanguageTools::getString("oct_action_autoCancelDesc");
    for (const char* shown : {"2s ", "1s ", "0s "}) {
        platform::RunLoop::advance(1.0);
        EXPECT_EQ(title(), shown + tail);
    }
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_FALSE(footer->isCounting());
    platform::RunLoop::advance(3.0);
    EXPECT_EQ(title(), "0s " + tail) << "no tick after the end";

    // A start at 0 ends on its first tick at 0s, never -1s.
    footer->countDownSeconds = 0;
    footer->startCountDown();
    platform::RunLoop::advance(1.0);
    EXPECT_EQ(title(), "0s " + tail);
    // Both runs report their own end: one entry for the run from 3 and one for the run from 0.
    EXPECT_EQ(ends.size(), 2u);

    std::vector<double> calls;
    const double start = platform::RunLoop::now();
    footer->rightBtnCallback = [&] { calls.push_back(platform::RunLoop::now() - start); };
    footer->rightBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // The second tap falls 0.3 s after the first, inside its one-second window. It is held back
    // and not lost: the calls come at 0.0 and 1.0, not at 0.3 or 1.3. The advance by 1.0 takes the
    // clock to 1.3, past the point where the held tap goes through.
    platform::RunLoop::advance(0.3);
    footer->rightBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    platform::RunLoop::advance(1.0);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_DOUBLE_EQ(calls[0], 0.0);
    EXPECT_NEAR(calls[1], 1.0, 1e-9);
}

// The counterpart cuts the kit's result by hand; it must equal the kit's own
// cut-and-pad (`DecimalString1`) of that result in every mode and precision,
// also when written over the one before it, as the form does on every key.
TEST(OtcOrderPlacing, TheCounterpartCutEqualsTheKitsOwnRounding) {
    // Kept across all cases on purpose: if the in-place overload appended, or skipped one of the
    // three fields, text from the case before would remain and differ from the fresh result.
    EXOTCCounterpart reused;
    const auto expectReusedSame = [&reused](const EXOTCCounterpart& fresh) {
        EXPECT_EQ(std::tie(reused.caculateResult, reused.line, reused.limitAmount),
                  std::tie(fresh.caculateResult, fresh.line, fresh.limitAmount));
    };
    // Besides plain amounts these hold what a half-typed or bad field can contain: nothing, "12.",
    // ".5", "1e3" and letters. Among the prices, 0 makes the money mode divide by zero.
    const char* texts[] = {
        "100", "0",           "",    "0.1", "1234.56", "170.2841", "99999999999.99999999", "-12.3456789",
        "5",   "0.000000001", "1e3", "abc", "12.",     ".5"};
    const char* prices[] = {"7.25", "0", "1", "0.00000003", "6.9", "-2", "123456.789"};
    // 14 texts, 7 prices and 9 pairs of precisions make 882 cases, each run in both modes.
    for (const char* text : texts)
        for (const char* price : prices)
            for (int coin : {0, 2, 8})
                for (int fiat : {0, 2, 4}) {
                    const auto money =
                        otcRecalculateCounterpart(OTCPaymentType::paymentMoney, text, price, coin, fiat, "USDT", "CNY");
                    // Money mode divides the typed fiat by the price and cuts at the coin's
                    // precision; the fiat's precision plays no part.
                    const auto quantity =
                        Keelbase::DecimalString1(Keelbase::stringByDividingBy(text, price, coin), coin);
                    EXPECT_EQ(money.caculateResult, quantity) << text << " / " << price << " @" << coin;
                    EXPECT_EQ(money.line, "≈" + quantity + " USDT");
                    // The advert's limits are fiat amounts, so limitAmount is the typed text in
                    // money mode and the computed amount in volume mode.
                    EXPECT_EQ(money.limitAmount, text);
                    otcRecalculateCounterpart(reused, OTCPaymentType::paymentMoney, text, price, coin, fiat, "USDT",
                                              "CNY");
                    expectReusedSame(money);
                    const auto volume = otcRecalculateCounterpart(OTCPaymentType::paymentVolume, text, price, coin,
                                                                  fiat, "USDT", "CNY");
                    // Two steps with two precisions: the product is taken at the coin's decimals
                    // and then cut to the fiat's. With coin 0 the fraction is gone before the
                    // fiat's 2 or 4 decimals apply, so a single cut at the fiat's precision would
                    // give other results.
                    const auto amount =
                        Keelbase::DecimalString1(Keelbase::stringByMultiplyingBy(price, text, coin), fiat);
                    EXPECT_EQ(volume.caculateResult, amount) << text << " * " << price << " @" << coin << "/" << fiat;
                    EXPECT_EQ(volume.line, "≈" + amount + " CNY");
                    EXPECT_EQ(volume.limitAmount, amount);
                    otcRecalculateCounterpart(reused, OTCPaymentType::paymentVolume, text, price, coin, fiat, "USDT",
                                              "CNY");
                    expectReusedSame(volume);
                }
}

// Typed amounts and advert prices as a user and a server give them, at every
// precision a coin or fiat may carry (also none and more than the writer
// takes), against the kit's text of the same operation.
TEST(OtcOrderPlacing, GeneratedCounterpartsEqualTheKitsText) {
    // The engine gives the same numbers from this seed on every run, so a failing pair comes back.
    // Picking with a plain modulo keeps that independent of the library's distributions.
    std::mt19937_64 random(61);
    const auto figure = [&random] {
        std::string text = random() % 9 == 0 ? "-" : "";
        const auto digits = 1 + random() % 16;
        for (std::uint64_t d = 0; d < digits; ++d) text += static_cast<char>('0' + random() % 10);
        // The distance from the end is 0 to digits - 1, so the dot comes after the first digit at
        // the earliest. "-123" can become "-1.23", "-12.3" or "-123.", but not "-.123".
        if (random() % 3 != 0) text.insert(text.size() - random() % digits, ".");
        return text;
    };
    const int precisions[] = {-1, 0, 1, 2, 4, 6, 8, 12, 18, 30, 70};
    EXOTCCounterpart reused;
    for (int i = 0; i < 3000; ++i) {
        const auto text = figure();
        const auto price = figure();
        const int coin = precisions[random() % std::size(precisions)];
        const int fiat = precisions[random() % std::size(precisions)];
        otcRecalculateCounterpart(reused, OTCPaymentType::paymentMoney, text, price, coin, fiat, "USDT", "CNY");
        // The assertion ends the test at the first mismatch, so a broken rule does not print
        // thousands of failures.
        ASSERT_EQ(reused.caculateResult,
                  Keelbase::DecimalString1(Keelbase::stringByDividingBy(text, price, coin), coin))
            << text << " / " << price << " @" << coin;
        // Written over the money result of the same figures, so digits or a "USDT" left from the
        // division would show up in the checks below.
        otcRecalculateCounterpart(reused, OTCPaymentType::paymentVolume, text, price, coin, fiat, "USDT", "CNY");
        ASSERT_EQ(reused.caculateResult,
                  Keelbase::DecimalString1(Keelbase::stringByMultiplyingBy(price, text, coin), fiat))
            << text << " * " << price << " @" << coin << "/" << fiat;
        ASSERT_EQ(reused.line, "≈" + reused.caculateResult + " CNY");
    }
}

TEST(OtcOrderPlacing, CounterpartLimitsAndTheAllButton) {
    // 100 / 7.25 is 13.7931034482..., cut and not rounded up at 8 decimals. In the same way 10.5 x
    // 7.25 = 76.125 becomes 76.12 further down.
    const auto byMoney = otcRecalculateCounterpart(OTCPaymentType::paymentMoney, "100", "7.25", 8, 2, "USDT", "CNY");
    EXPECT_EQ(byMoney.caculateResult, "13.79310344");
    EXPECT_EQ(byMoney.line, "≈13.79310344 USDT");
    EXPECT_EQ(byMoney.limitAmount, "100");
    const auto byVolume = otcRecalculateCounterpart(OTCPaymentType::paymentVolume, "10.5", "7.25", 8, 2, "USDT", "CNY");
    EXPECT_EQ(byVolume.caculateResult, "76.12");
    EXPECT_EQ(byVolume.line, "≈76.12 CNY");
    EXPECT_EQ(byVolume.limitAmount, "76.12");
    EXPECT_EQ(otcRecalculateCounterpart(OTCPaymentType::paymentMoney, "100", "0", 8, 2, "USDT", "CNY").caculateResult,
              "0.00000000")
        << "a zero price gives 0";

    struct Limit {
        const char* amount;
        const char* min;
        const char* max;
        bool within;
    };
    // Both ends belong to the range. An empty bound behaves as 0 and not as "no limit": 100 is
    // above an empty maximum, while 0 fits between two empty bounds.
    const Limit limits[] = {{"100", "100", "3000", true},    {"3000", "100", "3000", true},
                            {"99.99", "100", "3000", false}, {"3000.01", "100", "3000", false},
                            {"100", "100", "", false},       {"0", "", "", true}};
    for (const auto& l : limits)
        EXPECT_EQ(otcAmountWithinLimits(l.amount, l.min, l.max), l.within)
            << l.amount << " in " << l.min << "-" << l.max;

    EXOTCWantedModel advert;
    advert.price = "7.25";
    advert.maxTrade = "3000";
    advert.currentUserBanlance = "100";
    struct All {
        OTCTradeType side;
        OTCPaymentType mode;
        const char* balance;
        const char* filled;
    };
    // A seller gets the smaller of balance and advert maximum: 100 coins x 7.25 = 725 is under
    // 3000, but 1000 coins would make 7250, so 3000 is filled in. In coins the maximum is 3000 /
    // 7.25 = 413.79310344. A buyer's balance plays no part. The decimals differ by path: 725.0000
    // has the 4 of the last argument, the buyer's 3000.00 the fiat's 2, and the seller's capped
    // 3000 is the advert's own text.
    const All all[] = {
        {OTCTradeType::otcsell, OTCPaymentType::paymentMoney, "100", "725.0000"},
        {OTCTradeType::otcsell, OTCPaymentType::paymentMoney, "1000", "3000"},
        {OTCTradeType::otcsell, OTCPaymentType::paymentVolume, "100", "100.00000000"},
        {OTCTradeType::otcsell, OTCPaymentType::paymentVolume, "1000", "413.79310344"},
        {OTCTradeType::otcbuy, OTCPaymentType::paymentVolume, "0", "413.79310344"},
        {OTCTradeType::otcbuy, OTCPaymentType::paymentMoney, "0", "3000.00"},
        {OTCTradeType::none, OTCPaymentType::paymentMoney, "0", ""},
    };
    for (const auto& a : all) {
        advert.currentUserBanlance = a.balance;
        EXPECT_EQ(otcFillMaximum(a.side, a.mode, advert, 8, 2, 4), a.filled)
            << static_cast<int>(a.side) << "/" << static_cast<int>(a.mode) << "/" << a.balance;
    }
}

TEST(OtcOrderActions, AnAppealWaitsMoreThanFiveMinutesAfterPayment) {
    // The pay time goes in as date text, the form an order record holds, so otcAppealAllowed has
    // to read it back with the same pattern and time zone. The bound is strict: after 300 s the
    // appeal is still refused, after 301 s it is allowed.
    const std::string paid = Keelbase::DateTools::strToTimeString("1767225600", "yyyy-MM-dd HH:mm:ss");
    EXPECT_FALSE(otcAppealAllowed(paid, 1767225600 + 300));
    EXPECT_TRUE(otcAppealAllowed(paid, 1767225600 + 301));
    // Without a readable pay time there is nothing to wait for: empty text and a plain word both
    // let the appeal through.
    EXPECT_TRUE(otcAppealAllowed("", 1767225600));
    EXPECT_TRUE(otcAppealAllowed("soon", 1767225600));
}

TEST(OtcOrderRows, OrderRowsAndPayeeRowsPerKindAndStatus) {
    EXOrderInfoModelFactory factory;
    auto order = tableOrder("4", "buyer");
    order.sequence = "20261220123456";
    order.cancelStatus = "1";
    order.otcAuthnameOpen = "1";
    order.seller->realName = "Pat Payee";
    auto rows = factory.orderInfoModels(order);
    ASSERT_EQ(rows.size(), 8u);
    // The viewer is the buyer here, so the first row names the seller.
    EXPECT_EQ(rows[0].value, "Pat Payee");
    EXPECT_EQ(rows[0].actionType, OTCOrderInfoActionType::actionContact);
    EXPECT_EQ(rows[1].actionType, OTCOrderInfoActionType::actionCopy);
    // The row shows the last six characters of the sequence, 20261220123456 giving 123456. A
    // sequence of just six is shown whole, as checked below.
    EXPECT_EQ(rows[4].value, "123456");
    EXPECT_EQ(rows[4].actionType, OTCOrderInfoActionType::none);
    EXPECT_EQ(rows[7].value, LanguageTools::getString("otc_text_cancelByBuyer"));
    order.cancelStatus = "0";
    // Without a cancel reason the eighth row is left out, not shown empty.
    EXPECT_EQ(factory.orderInfoModels(order).size(), 7u);
    order.status = "2";
    order.cancelStatus = "1";
    EXPECT_EQ(factory.orderInfoModels(order).size(), 7u) << "no reason outside 4 and 9";
    order.sequence = "123456";
    EXPECT_EQ(factory.orderInfoModels(order)[4].value, "123456");
    // The factory reads the viewer at each call. 9 is neither the buyer 7 nor the seller 8, so
    // there is no counterpart to name.
    UserInfoEntity::sharedInstance()->uid = "9";
    EXPECT_EQ(factory.orderInfoModels(order)[0].value, "") << "neither party";
    order.otcAuthnameOpen = "0";
    EXPECT_EQ(factory.orderInfoModels(order)[0].actionType, OTCOrderInfoActionType::none);

    using A = OTCOrderInfoActionType;
    // titles and actions run in parallel, one entry per row in display order.
    struct Kind {
        const char* key;
        const char* status;
        std::vector<std::string> titles;
        std::vector<A> actions;
    };
    // The actions depend on the status as well as the kind: for alipay the payee and account can
    // be copied in status 1, while in status 3 only the QR code still acts and two time rows
    // follow. A title may appear twice, as otc_text_IFSC does for imps, so rows are compared by
    // position and cannot be told apart by title.
    const Kind kinds[] = {
        {"otc.payment.alipay",
         "1",
         keyTexts({"otc_text_payee", "alipay_text_account", "alipay_text_qrcode"}),
         {A::actionCopy, A::actionCopy, A::actionQRCode}},
        {"otc.payment.alipay",
         "3",
         keyTexts({"otc_text_payee", "alipay_text_account", "alipay_text_qrcode", "otc_text_payTime",
                   "otc_text_sendCoinTime"}),
         {A::none, A::none, A::actionQRCode, A::none, A::none}},
        {"otc.payment.domestic.bank.transfer",
         "1",
         keyTexts({"otc_text_bankName", "otc_text_bankBranchName", "otc_text_bankCardOwnerName",
                   "otc_text_paymentCardNumber"}),
         {A::none, A::none, A::actionCopy, A::actionCopy}},
        {"otc.payment.imps",
         "1",
         keyTexts({"otc_text_payee", "otc_6", "otc_text_IFSC", "otc_text_IFSC", "otc_text_paymentQRcode"}),
         {A::actionCopy, A::actionCopy, A::actionCopy, A::actionCopy, A::actionQRCode}},
        {"otc.payment.perubank",
         "1",
         keyTexts({"otc_5", "otc_7", "otc_6", "otc_4"}),
         {A::actionCopy, A::actionCopy, A::actionCopy, A::actionCopy}},
        {"otc.payment.chilebank",
         "1",
         keyTexts({"otc_5", "otc_1", "otc_7", "otc_2", "otc_6", "otc_3"}),
         {A::actionCopy, A::actionCopy, A::actionCopy, A::none, A::actionCopy, A::actionCopy}},
        {"otc.payment.flutterwave",
         "1",
         keyTexts({"otc_5", "otc_6", "otc_3"}),
         {A::actionCopy, A::actionCopy, A::actionCopy}},
    };
    for (const auto& k : kinds) {
        auto paying = tableOrder(k.status, "buyer");
        // Only the kind and the image are filled in, so the rows listed above have to appear even
        // with no name or number in the account.
        OTCAccountModel account;
        account.payment = k.key;
        account.qrcodeImg = "https://x.test/qr.png";
        paying.payment = {account};
        const auto got = factory.paymentInfoModels(paying, 0);
        EXPECT_EQ(rowTitles(got), k.titles) << k.key << " in " << k.status;
        std::vector<A> actions;
        for (const auto& r : got) actions.push_back(r.actionType);
        EXPECT_EQ(actions, k.actions) << k.key << " in " << k.status;
        for (const auto& r : got)
            if (r.actionType == A::actionQRCode) {
                EXPECT_EQ(r.valueIcon, "https://x.test/qr.png");
            }
    }
    // This order has no payment entries at all. The pay time belongs to the order and not to an
    // account, so its row survives an index that finds nothing.
    auto appealed = tableOrder("5", "buyer");
    EXPECT_EQ(rowTitles(factory.paymentInfoModels(appealed, 3)), keyTexts({"otc_text_payTime"}))
        << "an index beyond the list gives only the pay time";
}

TEST(OtcTradeGate, TheFirstFailingCheckDecidesAndTheBindingItemsOpenTheSecurityCentre) {
    using K = EXOTCGateStep::Kind;
    tableFiat("0");
    UserInfoEntity::sharedInstance()->loginSuccess("gate-token", "", "gate@x", "pwd");
    // A login starts a fresh profile.
    auto user = UserInfoEntity::sharedInstance();
    OTCPaymentModel alipay, bank;
    alipay.key = "otc.payment.alipay";
    alipay.title = "Alipay";
    bank.key = "otc.payment.domestic.bank.transfer";
    bank.title = "Bank";
    // The advert takes these two kinds. held has one of them and other has only wxpay, so a seller
    // needs a method the advert accepts, not just any method.
    const std::vector<OTCPaymentModel> offered{alipay, bank};
    CommonAryModel none, held;
    held.dictAry.push_back(platform::Value(*platform::json::parse(R"({"payment": "otc.payment.alipay"})")->object()));
    CommonAryModel other;
    other.dictAry.push_back(platform::Value(*platform::json::parse(R"({"payment": "otc.payment.wxpay"})")->object()));

    struct Case {
        const char* what;
        OTCTradeType side;
        const char* nick;
        const char* auth;
        const char* google;
        const char* fundPassword;
        // Tells whether the user has nothing of the coin. No value means that the balance is not
        // known yet, and the gate then goes on instead of reporting a low balance.
        std::optional<bool> empty;
        const CommonAryModel* payments;
        K kind;
        const char* message;
    };
    // Several rows fail more than one check, which pins the order. The seller without a fund
    // password also has no payment method and no coins, yet gets the safety note; with the
    // password set, the missing method is reported before the empty balance. The first row passes
    // a buyer who has no authenticator, fund password, payment method or coins.
    const Case cases[] = {
        {"a buyer with name and identity", OTCTradeType::otcbuy, "Dana", "1", "0", "0", true, &none, K::check, ""},
        {"a buyer without a name", OTCTradeType::otcbuy, "", "1", "1", "1", false, &held, K::safety,
         "otcSafeAlert_text_otcBuyDesc"},
        {"a seller without the authenticator", OTCTradeType::otcsell, "Dana", "1", "0", "0", true, &none, K::safety,
         "otcSafeAlert_text_title"},
        {"a seller without a fund password", OTCTradeType::otcsell, "Dana", "1", "1", "0", true, &none, K::safety,
         "otcSafeAlert_text_settingDesc"},
        {"a seller with no payment methods", OTCTradeType::otcsell, "Dana", "1", "1", "1", true, &none, K::noPayment,
         ""},
        {"a seller with another kind only", OTCTradeType::otcsell, "Dana", "1", "1", "1", false, &other, K::noPayment,
         ""},
        {"a seller with nothing of the coin", OTCTradeType::otcsell, "Dana", "1", "1", "1", true, &held, K::lowBalance,
         ""},
        {"a seller whose balance is not known yet", OTCTradeType::otcsell, "Dana", "1", "1", "1", std::nullopt, &held,
         K::check, ""},
        {"no side goes as a seller", OTCTradeType::none, "Dana", "1", "1", "1", false, &held, K::check, ""},
    };
    for (const auto& c : cases) {
        user->nickName = c.nick;
        user->authLevel = c.auth;
        user->googleStatus = c.google;
        user->isCapitalPwordSet = c.fundPassword;
        const auto step = EXOTCVm::gateStep(c.side, c.empty, true, offered, *c.payments);
        EXPECT_EQ(step.kind, c.kind) << c.what;
        EXPECT_EQ(step.messageKey, c.message) << c.what;
    }
    // The profile keeps the last row's values, so only the authenticator is missing now. The note
    // still lists the name and identity items, though both are done.
    user->googleStatus = "0";
    const auto basic = EXOTCVm::gateStep(OTCTradeType::otcsell, false, true, offered, held);
    EXPECT_EQ(basic.items,
              (std::vector<SafetyTypes>{SafetyTypes::nickName, SafetyTypes::bindGoolgeOrPhone, SafetyTypes::reaName}));
    // The sell gate's phone and authenticator items lead somewhere: the security centre.
    ScopedSafetyItemScreens screens(std::make_shared<ShellSafetyItemScreens>());
    EXOTCVm vm;
    for (auto type : {SafetyTypes::bindPhone, SafetyTypes::bindGoogle, SafetyTypes::bindGoolgeOrPhone})
        EXPECT_TRUE(std::dynamic_pointer_cast<EXSecurityCenterVC>(vm.securityScreenFor(type)));
    EXPECT_FALSE(vm.securityScreenFor(SafetyTypes::none));
    // After the logout the gate asks for a login, with the profile not looked at by then. It also
    // leaves the shared user logged out for the tests that follow.
    user->logout();
    EXPECT_EQ(EXOTCVm::gateStep(OTCTradeType::otcbuy, false, true, offered, held).kind, K::login);
}

// Whatever the user has done, the gate's note names something still to do,
// and a user who has done all of a note's items is not stopped by it: a
// seller with a phone but no authenticator, where the configuration takes a
// phone, goes on to the payment method the advert needs.
TEST(OtcTradeGate, NoPromptStopsAUserWithEveryItemOfItsNoteDone) {
    using K = EXOTCGateStep::Kind;
    tableFiat("0");
    UserInfoEntity::sharedInstance()->loginSuccess("gate-token", "", "gate@x", "pwd");
    auto user = UserInfoEntity::sharedInstance();
    OTCPaymentModel swift;
    // The advert takes only swift and the user holds only a bank transfer, so a seller who gets
    // past the safety notes must end at noPayment.
    swift.key = "otc.payment.swift";
    swift.title = "SWIFT";
    CommonAryModel bankOnly;
    bankOnly.dictAry.push_back(
        platform::Value(*platform::json::parse(R"({"payment": "otc.payment.domestic.bank.transfer"})")->object()));
    int prompts = 0;
    // Six bits make 64 combinations: bits 0 to 4 are the name, identity, authenticator, phone and
    // fund password, and bit 5 is the configuration that enforces the authenticator. Bits = 11
    // (binary 001011), for example, is a user with a name, identity and phone, but no
    // authenticator or fund password, while the authenticator is not enforced.
    for (int bits = 0; bits < 64; ++bits) {
        const auto on = [bits](int bit) { return (bits >> bit) & 1 ? std::string("1") : std::string("0"); };
        user->nickName = (bits >> 0) & 1 ? "Dana" : "";
        user->authLevel = on(1);
        user->googleStatus = on(2);
        user->isOpenMobileCheck = on(3);
        user->isCapitalPwordSet = on(4);
        EXAppConfigModel config;
        config.is_enforce_google_auth = on(5);
        EXAppConfigManager::shared()->applyConfig(config, false);
        for (const auto side : {OTCTradeType::otcbuy, OTCTradeType::otcsell}) {
            const auto step = EXOTCVm::gateStep(side, false, true, {swift}, bankOnly);
            if (step.kind != K::safety) continue;
            ++prompts;
            // One undone item is enough. A note whose items are all done would hold the user back
            // with nothing left to do.
            const auto items = makeSafeSetItems(step.items, step.hasPayment);
            EXPECT_TRUE(std::any_of(items.begin(), items.end(), [](const SafeSetItem& i) { return !i.isDone; }))
                << "user " << bits << " is stopped by " << step.messageKey << " with every item done";
        }
    }
    // Guards the loop itself: if the gate returned no safety step at all, the expectation inside
    // would not run and the test would pass without checking anything.
    EXPECT_GT(prompts, 0);
    user->nickName = "Dana";
    user->authLevel = "1";
    user->googleStatus = "0";
    user->isOpenMobileCheck = "1";
    user->isCapitalPwordSet = "1";
    // The loop's last user, 63, left is_enforce_google_auth at "1". A fresh model takes that back,
    // so the phone can stand in for the missing authenticator.
    tableFiat("0");
    EXPECT_EQ(EXOTCVm::gateStep(OTCTradeType::otcsell, false, true, {swift}, bankOnly).kind, K::noPayment);
    user->logout();
}

TEST(OtcOrderPlacingScreen, AModeSwitchRecomputesFromTheTypedTextAndASubmitHoldsTheButton) {
    // The screen's footer runs a countdown, so the clock becomes virtual before the screen exists,
    // and no second passes during the test.
    platform::RunLoop::useVirtualClock(1'767'225'600);
    auto screen = EXOTCCreateOrderVC::create();
    screen->advertId = "1001";
    screen->tradeType = OTCTradeType::otcbuy;
    screen->loadViewIfNeeded();
    EXOTCWantedModel advert;
    advert.coin = "ZZQ";  // a coin the market store does not list: 8 decimals
    advert.payCoin = "CNY";
    advert.price = "7.25";
    advert.minTrade = "100";
    advert.maxTrade = "3000";
    screen->applyAdvert(advert);
    // These two calls take the place of a key press. The field has to hold the text too, because
    // the mode switch below reads it from there and not from the last calculation.
    screen->userInputField->input()->setText("100");
    screen->recalculateCounterpart("100");
    EXPECT_EQ(screen->caculateResult, "13.79310344");
    // 100 is exactly the advert's minimum, which belongs to the allowed range, so the button is
    // on.
    EXPECT_TRUE(screen->footerBtn->rightBtn->isEnabled());
    // The field keeps "100"; the other mode reads it as 100 coins, not as nothing.
    screen->rx_paymentType.accept(OTCPaymentType::paymentVolume);
    EXPECT_EQ(screen->caculateResult, "725.00") << "100 x 7.25 at the fiat's 2 decimals";
    EXPECT_EQ(screen->userInputField->bottomLeftLabel->text(), "≈725.00 CNY");
    // Switching back gives the first result again. Had the switch started from the last result,
    // 725.00 / 7.25 would give 100 here.
    screen->rx_paymentType.accept(OTCPaymentType::paymentMoney);
    EXPECT_EQ(screen->caculateResult, "13.79310344");

    EXPECT_TRUE(screen->footerBtn->isCounting()) << "the 60-s lifetime runs";
    // The clock is not advanced after this call, so the flag, the disabled button and the stopped
    // countdown have to be set by placeOrder itself and cannot wait for a later tick.
    screen->placeOrder();
    EXPECT_TRUE(screen->submitting());
    EXPECT_FALSE(screen->footerBtn->rightBtn->isEnabled()) << "held until the reply";
    EXPECT_FALSE(screen->footerBtn->isCounting()) << "the lifetime stops at submit";
    screen->placeOrder();  // a second tap while in flight sends nothing more
    EXPECT_TRUE(screen->submitting());
}
