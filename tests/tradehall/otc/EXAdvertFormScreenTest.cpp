/*
 * Drives the advert form through its real views and checks both what it shows and what reaches a
 * local exchange. The fixture logs in, loads the public OTC data and sets up a navigation stack;
 * open pushes a form onto it, and helpers scroll, type and tap as a user would. Outcomes are read
 * from three places: the form's own fields, the requests counted by the API, and the reports the
 * form passes to its block. Time is advanced by hand, so the waits must outlast the form's tap
 * guard, toast delay and closing delay.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "exchange-sim/otc/OtcDesk.hpp"
#include "keelbase/ui/presenter/EXCommonAlert.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXNetworkDoctor.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/sheets/EXSelectionField.hpp"
#include "tradehall/otc/EXPublishAdvertiseCollectionCell.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"
#include "tradehall/otc/OTCPulbicManager.hpp"

using namespace Tradehall;

namespace {

// One call of the form's block, with its arguments in the order they were passed.
struct AdvertReport {
    AdvertiseType kind;
    std::string advertId;
    bool sell;
};

// The advert form against the local exchange, logged in as the demo
// account (2000 USDT in its OTC account, one bank transfer method).
class AdvertFormScreen : public transfertest::TransferOnline {
public:
    void SetUp() override {
        TransferOnline::SetUp();
        // The address depends on the running server, so it is set after the base setup and before
        // the first OTC request below.
        EXNetworkDoctor::shared()->otcApi = server.httpUrl("/");
        OTCPulbicManager::shared()->fetchPublicInfo();
        // The form takes its pay coins and default currency from this shared data, so no form may
        // open before it has arrived. Being an ASSERT, a timeout stops the setup here.
        ASSERT_TRUE(waitFor([] { return !OTCPulbicManager::shared()->publicInfo.paycoins.empty(); }));
        // An empty root controller sits below the form, so that popping the form leaves another
        // controller on top, which the tests check.
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
    }
    std::shared_ptr<EXPublishAdvertiseMarkVc> open(const std::string& advertId = "") {
        auto form = EXPublishAdvertiseMarkVc::create();
        // The id and the block are set before the push, because pushing loads the view. An empty
        // id gives a new advert; an existing id shows that advert.
        form->advertisID = advertId;
        form->block = [this](AdvertiseType kind, const std::string& id, bool sell) {
            reports.push_back({kind, id, sell});
        };
        nav->pushViewController(form, false);
        settle(0.3);
        return form;
    }
    // Scrolls the form so the view shows, then types into it.
    void reveal(EXPublishAdvertiseMarkVc& form, const platform::UIView& view) {
        // Frames are only right after layout, and the conversion below relies on them. The second
        // layout applies the new offset before anything is tapped or typed.
        window->layoutIfNeeded();
        const auto f = view.convertRectToView(view.bounds(), form.contentView.get());
        // Puts the view 120 points below the top of the scroll area: at y 500 the offset is 380. A
        // view at y 80 would give -40, which is raised to 0.
        form.baseScr->setContentOffset({0, std::max(0.0, f.origin.y - 120)});
        window->layoutIfNeeded();
    }
    void typeInto(EXPublishAdvertiseMarkVc& form, EXWithDrawAmountField& field, const std::string& text) {
        reveal(form, field);
        // Typing replaces the field's text rather than adding to it: the pay time starts at "5",
        // and typing "15" sends "15".
        type(field, field.input(), text);
    }
    void typeInto(EXPublishAdvertiseMarkVc& form, EXTextField& field, const std::string& text) {
        reveal(form, field);
        type(field, field.input(), text);
    }
    void chooseFirstPayment(EXPublishAdvertiseMarkVc& form) {
        // The payment methods come from the exchange after the form opens, so there may be no
        // cells to tap yet.
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return !form.modelsArr.empty();
        }));
        reveal(form, *form.collectionView);
        settle(0.2);
        // A collection view has cells just for what is on screen, hence the scroll and the pause
        // before this.
        const auto cells = form.collectionView->visibleCells();
        ASSERT_FALSE(cells.empty());
        tap(*cells.front());
        // Confirms that the tap reached the model. An ASSERT in a helper leaves just the helper,
        // so the calling test would go on.
        ASSERT_TRUE(form.modelsArr.front()->isChoose);
    }
    // A selling advert of 100 USDT at the reference price, 10 to 500 an order.
    void fillSellingAdvert(EXPublishAdvertiseMarkVc& form) {
        // "0" stands for a reference price that has not come yet. Publishing before it arrives
        // would test another state than the one wanted.
        ASSERT_TRUE(waitFor([&] {
            settle(0.1);
            return form.referencePrice != "0";
        }));
        typeInto(form, *form.amountField, "100");
        typeInto(form, *form.minLimitField, "10");
        typeInto(form, *form.maxLimitField, "500");
        typeInto(form, *form.payTimeField, "15");
        chooseFirstPayment(form);
    }
    // The form's toast, as it shows a moment after a refusal.
    bool toastShows(const std::string& text) {
        // Waits out the delay before the toast appears; looking at once would find no label.
        settle(1.3);
        return findView<platform::UILabel>([&](const platform::UILabel& l) { return l.text() == text; }) != nullptr;
    }
    // Counts since the test began, refused requests included.
    std::uint64_t saves() { return api->requestCount("otc/wanted_save"); }

    std::shared_ptr<platform::UINavigationController> nav;
    std::vector<AdvertReport> reports;
};

}  // namespace

// The first defaults: the sell side, a floating price above the reference,
// five minutes to pay, none of the counterparty's trades, thirty days and
// the desk's default currency.
TEST_F(AdvertFormScreen, ANewAdvertOpensWithItsDefaults) {
    auto form = open();
    EXPECT_EQ(form->advertiseType, AdvertiseType::publisAdvertise);
    EXPECT_TRUE(form->sellBtn->isSelected());
    EXPECT_TRUE(form->isMarKet);
    EXPECT_TRUE(form->isUpReferencePrice);
    EXPECT_EQ(form->YijiaPercentField->input()->text(), "0.00");
    EXPECT_EQ(form->payTimeField->input()->text(), "5");
    EXPECT_EQ(form->minPayTimesField->input()->text(), "0");
    EXPECT_EQ(form->selectValidDay, "30");
    EXPECT_EQ(form->currency(), "CNY");
    // Every pay coin is offered, also those folded in the market's filter.
    EXPECT_EQ(form->coinTypeArr.size(), OTCPulbicManager::shared()->publicInfo.paycoins.size());
}

// A reference price that comes after the user typed keeps what was typed
// and computes the unit price and the total from it.
TEST_F(AdvertFormScreen, ALateReferencePriceKeepsWhatWasTypedAndRecomputes) {
    // Later than the typing takes, on the clock.
    exchange.script({.path = "otc/consider_price_v4", .delay = 5});
    auto form = open();
    typeInto(*form, *form->YijiaPercentField, "1.5");
    typeInto(*form, *form->amountField, "2");
    typeInto(*form, *form->minLimitField, "10");
    // Proves that the typing was done before the price arrived. If typing ever took longer than
    // the five scripted seconds, the test would stop here instead of passing without testing the
    // late reply.
    ASSERT_EQ(form->referencePrice, "0");
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return form->referencePrice != "0";
    }));
    exchange.resetFaults();
    EXPECT_EQ(form->YijiaPercentField->input()->text(), "1.5");
    EXPECT_EQ(form->amountField->input()->text(), "2");
    EXPECT_EQ(form->minLimitField->input()->text(), "10");
    // The expected amounts come from the form's own rules, with the typed 1.5 percent and amount
    // 2. This checks that the labels were refreshed with the late price, not that the arithmetic
    // is right.
    const auto priced = EXPublishAdvertiseRules::price({true, true, form->referencePrice, "1.5", "2", "2"});
    EXPECT_EQ(form->singleCnyLab->text(), priced.unitPrice + " CNY");
    EXPECT_NE(form->allAmountCnyLab->text().find(priced.total), std::string::npos) << form->allAmountCnyLab->text();
}

// Two quick taps send one advert; after the success the button stays held
// until the form has gone, two seconds later.
TEST_F(AdvertFormScreen, APublishGoesOutOnceWithItsKeysAndTheFormLeaves) {
    auto form = open();
    fillSellingAdvert(*form);
    reveal(*form, *form->pubulishBtn);
    // Called directly twice with no time in between, so the second call meets a request that is
    // still out.
    form->publishBtnClick();
    form->publishBtnClick();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !reports.empty();
    }));
    EXPECT_EQ(saves(), 1u);
    const auto sent = api->lastRequest("otc/wanted_save");
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->textParam("side"), "SELL");
    EXPECT_EQ(sent->textParam("coin"), form->symbol);
    EXPECT_EQ(sent->textParam("payCoin"), "CNY");
    EXPECT_EQ(sent->textParam("priceRateType"), "2");
    EXPECT_EQ(sent->textParam("priceRate"), "0.00");
    EXPECT_EQ(sent->textParam("limitTime"), "15");
    EXPECT_EQ(sent->textParam("days"), "30");
    // Compared as parsed JSON, so spacing in the sent text does not matter.
    EXPECT_EQ(boost::json::parse(sent->textParam("payments")),
              boost::json::parse(R"([{"payment":"otc.payment.domestic.bank.transfer"}])"));
    ASSERT_TRUE(sent->params.is_object());
    EXPECT_FALSE(sent->params.as_object().contains("description")) << "empty remarks are not sent";
    EXPECT_FALSE(sent->params.as_object().contains("autoReply"));
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].kind, AdvertiseType::publisAdvertise);
    EXPECT_TRUE(reports[0].advertId.empty());
    EXPECT_TRUE(reports[0].sell);
    // Held after the success, past the one-second guard too.
    settle(1.2);
    // This tap comes 1.2 seconds after the report, when the one-second guard has run out. What
    // stops it is the hold that follows a success.
    form->publishBtnClick();
    settle(0.3);
    EXPECT_EQ(saves(), 1u);
    EXPECT_FALSE(form->pubulishBtn->isEnabled());
    // Brings the time since the report to 2.5 seconds, past the two after which the form leaves.
    settle(1);
    EXPECT_NE(nav->topViewController(), form);
    // Asks the exchange itself, so the advert is known to be stored and not just sent.
    EXPECT_EQ(exchange.otc().personAds(accounts->sharedModel()->uidOf(demo), "sell", 1, true).count, 1);
}

// A refused publish leaves the form as it was and may be sent again; a
// reply that never came holds the button until the balance has answered.
TEST_F(AdvertFormScreen, ARefusedPublishCanBeSentAgain) {
    auto form = open();
    fillSellingAdvert(*form);
    // The scripted refusal serves one request; the second publish below gets the normal answer
    // without a reset.
    exchange.script({.path = "otc/wanted_save", .code = "40011", .msg = "Not enough"});
    form->publishBtnClick();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !form->isHeld();
    }));
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(form->amountField->input()->text(), "100");
    // Passes the one-second tap guard. Without the wait the second tap could be swallowed although
    // the form is no longer held.
    settle(1.1);
    form->publishBtnClick();
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !reports.empty();
    }));
    // The refused request and the accepted one.
    EXPECT_EQ(saves(), 2u);
}

// Every case starts from a form that would publish, then spoils one thing, so the toast can be
// traced to that check. The values sit just past their limits: a maximum of 10 against a minimum
// of 10, and 2001 USDT against a balance of 2000.
TEST_F(AdvertFormScreen, EachFailingCheckRefusesWithItsMessageAndSendsNothing) {
    const auto nonconformity = LanguageTools::getString("otc_writeContent_nonconformity");
    struct Case {
        const char* what;
        std::function<void(AdvertFormScreen&, EXPublishAdvertiseMarkVc&)> change;
        std::string toast;
    };
    const std::vector<Case> cases{
        {"no amount", [](auto& t, auto& f) { t.typeInto(f, *f.amountField, ""); },
         LanguageTools::getString("otc_mustWrite_tex")},
        {"min equal to max", [](auto& t, auto& f) { t.typeInto(f, *f.maxLimitField, "10"); }, nonconformity},
        {"a pay time of 61", [](auto& t, auto& f) { t.typeInto(f, *f.payTimeField, "61"); }, nonconformity},
        {"more than the OTC account holds", [](auto& t, auto& f) { t.typeInto(f, *f.amountField, "2001"); },
         nonconformity},
        {"no payment method",
         [](auto&, auto& f) {
             // Clears the choice in the models the form holds, without tapping cells.
             for (const auto& option : f.modelsArr) option->isChoose = false;
         },
         LanguageTools::getString("otc_choose_getMoneyMethod")},
    };
    for (const auto& c : cases) {
        auto form = open();
        fillSellingAdvert(*form);
        c.change(*this, *form);
        settle(1.1);
        form->publishBtnClick();
        EXPECT_TRUE(toastShows(c.toast)) << c.what;
        // The count runs over all cases, so one advert sent by an earlier case would fail the
        // later ones too.
        EXPECT_EQ(saves(), 0u) << c.what;
        nav->popViewControllerAnimated(false);
        // Lets the toast go away. Three cases in a row expect the same text, and a toast left over
        // from one would satisfy the next.
        settle(3);
    }
}

// An own advert opens read-only; an open one is closed once after the
// confirmation and reported before the form leaves; a closed one cannot be.
TEST_F(AdvertFormScreen, AnOwnAdvertShowsReadOnlyAndClosesOnce) {
    const auto uid = accounts->sharedModel()->uidOf(demo);
    ExchangeSim::OtcDesk::Advert advert;
    advert.owner = uid;
    advert.side = "sell";
    advert.coin = "USDT";
    advert.payCoin = "CNY";
    advert.price = "7.30";
    advert.priceRateType = "3";
    advert.priceRate = "1.5";
    advert.volume = "10";
    // With a volume of 10 and 3 left, the amount field must read "3/10".
    advert.volumeBalance = "3";
    advert.minTrade = "10";
    advert.maxTrade = "70";
    advert.payments = {"otc.payment.domestic.bank.transfer"};
    const auto id = std::to_string(exchange.otc().add(advert));
    // A second advert with the same content is closed straight away on the exchange, for the last
    // part of the test.
    auto closedId = exchange.otc().add(advert);
    ASSERT_TRUE(exchange.otc().close(uid, closedId).code.empty());

    auto form = open(id);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return form->advertiseDetailModel.advertId == id;
    }));
    EXPECT_EQ(form->advertiseType, AdvertiseType::advertiseDetail);
    EXPECT_FALSE(form->contentView->isUserInteractionEnabled());
    EXPECT_EQ(form->amountField->input()->text(), "3/10");
    EXPECT_EQ(form->priceMethodField->input()->text(), LanguageTools::getString("otc_market_price"));
    // The direction is derived from the stored price rate type: "3" shows as below the reference,
    // while the new advert above it was sent with "2".
    EXPECT_EQ(form->YijiaDirectionField->input()->text(), LanguageTools::getString("otc_belowReference_price"));
    EXPECT_EQ(form->YijiaPercentField->input()->text(), "1.5");
    EXPECT_EQ(form->pubulishBtn->titleForState(platform::UIControlStateNormal),
              LanguageTools::getString("otc_close_advertise"));
    for (const auto& cell : form->collectionView->visibleCells()) {
        auto option = std::dynamic_pointer_cast<EXPublishAdvertiseCollectionCell>(cell);
        ASSERT_TRUE(option);
        // A read-only form lists the payment methods but offers no mark to choose them.
        EXPECT_TRUE(option->chooseBtn->isHidden());
    }
    // Cancelling the confirmation sends nothing.
    form->publishBtnClick();
    // The alert's callback is called by hand in place of tapping its buttons.
    auto confirm = std::dynamic_pointer_cast<Keelbase::EXCommonAlert>(form->lastAlert);
    ASSERT_TRUE(confirm);
    confirm->alertCallBack(Keelbase::BottomBtnType::cancel);
    settle(0.5);
    EXPECT_EQ(api->requestCount("otc/close_wanted"), 0u);
    form->publishBtnClick();
    confirm = std::dynamic_pointer_cast<Keelbase::EXCommonAlert>(form->lastAlert);
    confirm->alertCallBack(Keelbase::BottomBtnType::sure);
    // A second confirmation from the same alert must not send another close request; the count
    // below stays at 1.
    confirm->alertCallBack(Keelbase::BottomBtnType::sure);
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !reports.empty();
    }));
    EXPECT_EQ(api->requestCount("otc/close_wanted"), 1u);
    EXPECT_EQ(reports[0].kind, AdvertiseType::advertiseClose);
    EXPECT_EQ(reports[0].advertId, id);
    EXPECT_FALSE(reports[0].sell);
    EXPECT_EQ(nav->topViewController(), form) << "still there until two seconds have passed";
    settle(2.2);
    EXPECT_NE(nav->topViewController(), form);

    auto closed = open(std::to_string(closedId));
    // Waits for the details, since the button's title and state depend on the advert's status.
    ASSERT_TRUE(waitFor([&] {
        settle(0.1);
        return !closed->advertiseDetailModel.advertId.empty();
    }));
    EXPECT_EQ(closed->pubulishBtn->titleForState(platform::UIControlStateNormal),
              LanguageTools::getString("otc_have_closed"));
    EXPECT_FALSE(closed->pubulishBtn->isEnabled());
}
