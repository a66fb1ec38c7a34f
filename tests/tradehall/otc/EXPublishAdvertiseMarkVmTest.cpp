// The advert form's requests without drawing, against the local exchange as
// the demo account: a publish or a close goes once and holds the form after
// it went through; after a lost reply the form is held until the exchange
// was asked what it holds, and what it holds counts once; a reference price
// asked for a selection the form has left never lands.
#include "tradehall/otc/EXPublishAdvertiseMarkVm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/tradehall/otc/OtcVmTestSupport.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"

using namespace Tradehall;

namespace {

// Each test drives one form view model against the fixture's exchange and reads the result from
// both ends. The callbacks append to published, closed and details, while sent() and
// buyingAdverts() count what went out and what the exchange now holds. An action that went through
// leaves the view model held, so tests that run several cases create a new one and set its
// callbacks again. The lists and the exchange's adverts outlive a case, so lists are cleared and
// counts are compared with those taken before.
class AdvertFormVm : public otcvmtest::OtcOnline {
protected:
    void SetUp() override {
        OtcOnline::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so without this
        // check the rest would run on a half-built fixture.
        if (HasFatalFailure()) return;
        // The user entity is one shared object, so the id is written before each test to match the
        // account whose adverts are counted.
        UserInfoEntity::sharedInstance()->uid = demoUid();
        vm = EXPublishAdvertiseMarkVm::create();
        vm->onPublished = [this](bool sell) { published.push_back(sell); };
        vm->onClosed = [this](const std::string& id) { closed.push_back(id); };
        vm->onAdvertDetail = [this](const EXOTCWantedModel& model) { details.push_back(model.status); };
    }
    // A buying advert of 100 USDT at 6.90 CNY, 10 to 500 an order.
    static EXAdvertToPublish buying() {
        // Type "0" is the one Rules::priceRateType gives a fixed price, so 6.90 is the price
        // itself. The total is 100 x 6.90 = 690, which leaves room for the maximum of 500.
        EXAdvertToPublish a;
        a.coin = "USDT";
        a.payCoin = "CNY";
        a.volume = "100";
        a.price = "6.90";
        a.priceRate = "0";
        a.priceRateType = "0";
        a.minTrade = "10";
        a.maxTrade = "500";
        a.payTime = "15";
        a.minTrades = "0";
        a.days = "30";
        // The same shape as Rules::paymentsJson writes for one chosen kind. The first piece is a
        // std::string so that each + joins text.
        a.paymentsJson = std::string(R"([{"payment":")") + otcvmtest::kBankPayment + R"("}])";
        return a;
    }
    // Puts an advert straight into the exchange, past the form, so no otc/wanted_save is counted
    // for it. The id comes back as text, the form in which close() takes it.
    std::string demoAdvert() {
        ExchangeSim::OtcDesk::Advert a;
        a.owner = demoUid();
        a.side = "buy";
        a.coin = "USDT";
        a.payCoin = "CNY";
        a.price = "6.90";
        a.volume = "100";
        a.minTrade = "10";
        a.maxTrade = "500";
        a.limitTime = "15";
        a.payments = {otcvmtest::kBankPayment};
        return std::to_string(exchange.otc().add(a));
    }
    // Read from the exchange and not from the view model, so it shows what was really stored.
    int buyingAdverts() { return exchange.otc().personAds(demoUid(), "buy", 1, true).count; }

    std::shared_ptr<EXPublishAdvertiseMarkVm> vm;
    // One entry for each onPublished call, so the size shows a double report; false stands for a
    // buying advert.
    std::vector<bool> published;
    std::vector<std::string> closed;
    std::vector<std::string> details;
};

}  // namespace

// The hold is checked before the run loop has run, so publish() itself must take it. Both later
// calls return false, one while the request is out and one after it went through, and the single
// otc/wanted_save shows that neither was sent.
TEST_F(AdvertFormVm, APublishGoesOnceAndHoldsTheFormOnceThrough) {
    EXPECT_TRUE(vm->publish(buying()));
    EXPECT_TRUE(vm->isHeld());
    EXPECT_FALSE(vm->publish(buying())) << "a second tap while the first is out";
    ASSERT_TRUE(waitFor([&] { return !published.empty(); }));
    answered();
    EXPECT_EQ(published, std::vector<bool>{false});
    EXPECT_TRUE(vm->isHeld()) << "held until the form has left";
    EXPECT_FALSE(vm->publish(buying()));
    EXPECT_EQ(sent("otc/wanted_save"), 1u);
    EXPECT_EQ(buyingAdverts(), 1);
}

TEST_F(AdvertFormVm, ARefusedPublishFreesTheForm) {
    // The scripted refusal answers one request only, so the second publish below reaches the
    // exchange's own handling.
    exchange.script({.path = "otc/wanted_save", .code = "40011", .msg = "Not enough"});
    EXPECT_TRUE(vm->publish(buying()));
    // No callback set here reports a refusal, so the end of the hold is the signal to wait for.
    ASSERT_TRUE(waitFor([&] { return !vm->isHeld(); }));
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(vm->publish(buying()));
    ASSERT_TRUE(waitFor([&] { return !published.empty(); }));
    EXPECT_EQ(sent("otc/wanted_save"), 2u);
}

// The exchange acted, its reply was lost: the form asks what it holds, is
// held meanwhile, and what it finds ends the form as a reply would.
TEST_F(AdvertFormVm, ALostReplyIsAnsweredByWhatTheExchangeHolds) {
    // path is the action whose reply is dropped, refresh the request by which the view model then
    // finds out what happened.
    struct Case {
        const char* name;
        bool publishing;
        const char* path;
        const char* refresh;
    };
    // A lost publish reply leaves no id to ask about, so the person's adverts are listed; a close
    // knows its advert and asks for that one.
    const std::vector<Case> cases = {
        {"publish", true, "otc/wanted_save", "otc/v4/person_ads"},
        {"close", false, "otc/close_wanted", "otc/v4/wanted_detail"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ends with its view model held, which would refuse this one's action.
        vm = EXPublishAdvertiseMarkVm::create();
        vm->publishing = c.publishing;
        vm->onPublished = [this](bool sell) { published.push_back(sell); };
        vm->onClosed = [this](const std::string& id) { closed.push_back(id); };
        vm->onAdvertDetail = [this](const EXOTCWantedModel& model) { details.push_back(model.status); };
        // A close needs an advert that already exists; a publish has no id yet.
        const auto id = c.publishing ? std::string() : demoAdvert();
        // As the form opens: the person's adverts, or the one it shows.
        if (c.publishing) {
            vm->loadOwnAdverts();
        } else {
            vm->loadAdvertDetail(id);
        }
        // Lets the opening load be answered before refreshes is counted. It uses the same path as
        // the refresh, so the difference further down holds only the request made after the loss.
        platform::RunLoop::runFor(1);
        details.clear();
        const auto refreshes = sent(c.refresh);
        exchange.script({.path = c.path, .dropReply = true});
        // Two seconds leave a window: 0.5 s after the action the question is out and unanswered,
        // which is when the hold is checked.
        exchange.script({.path = c.refresh, .delay = 2.0});
        EXPECT_TRUE(c.publishing ? vm->publish(buying()) : vm->close(id));
        // The lost reply has come; the exchange is asked, its answer not yet in.
        platform::RunLoop::runFor(0.5);
        EXPECT_TRUE(vm->isHeld());
        EXPECT_FALSE(c.publishing ? vm->publish(buying()) : vm->close(id));
        EXPECT_TRUE(published.empty() && closed.empty());
        ASSERT_TRUE(waitFor([&] { return !published.empty() || !closed.empty(); }));
        answered();
        EXPECT_EQ(published.size(), c.publishing ? 1u : 0u);
        EXPECT_EQ(closed, c.publishing ? std::vector<std::string>{} : std::vector<std::string>{id});
        EXPECT_TRUE(vm->isHeld()) << "done: held until the form has left";
        // An absolute count works here because each path belongs to one case; it shows that the
        // lost action is not sent again.
        EXPECT_EQ(sent(c.path), 1u);
        EXPECT_EQ(sent(c.refresh) - refreshes, 1u);
        // Left filled, these would end the next case's wait at once.
        published.clear();
        closed.clear();
        exchange.resetFaults();
    }
    // The publish case added one advert; the close case added its own through demoAdvert() and
    // took it away again.
    EXPECT_EQ(buyingAdverts(), 1) << "the published one; the closed one is gone";
}

// Both filters read wantedCoin by reference. It is still USDT when the loads go out and BTC when
// the answers come, so nothing landing means the filters are asked at the reply and not just at
// the request.
TEST_F(AdvertFormVm, APriceOrBalanceForASelectionLeftNeverLands) {
    std::string wantedCoin = "USDT";
    vm->priceWanted = [&](const std::string& coin, const std::string&) { return coin == wantedCoin; };
    vm->balanceWanted = [&](const std::string& coin) { return coin == wantedCoin; };
    std::vector<std::string> prices, balances;
    vm->onReferencePrice = [&](const std::string&, const std::string& code) { prices.push_back(code); };
    vm->onOtcBalance = [&](const std::string& normal) { balances.push_back(normal); };
    // Keeps the price reply out long enough for the selection to change under it.
    exchange.script({.path = "otc/consider_price_v4", .delay = 0.5});
    vm->loadReferencePrice("USDT", "CNY");
    vm->loadOtcBalance("USDT");
    wantedCoin = "BTC";
    answered();
    ASSERT_TRUE(waitFor([&] { return sent("otc/consider_price_v4") == 1; }));
    // That nothing lands can't be waited for, so the loop runs for 1 s, past the 0.5 s delay.
    platform::RunLoop::runFor(1);
    EXPECT_TRUE(prices.empty());
    EXPECT_TRUE(balances.empty());
    // With the selection back, the same loads do land, so it was the filter that kept the first
    // answers out. The single "CNY" also shows that the dropped price was not kept for later.
    wantedCoin = "USDT";
    vm->loadReferencePrice("USDT", "CNY");
    vm->loadOtcBalance("USDT");
    ASSERT_TRUE(waitFor([&] { return !prices.empty() && !balances.empty(); }));
    EXPECT_EQ(prices, std::vector<std::string>{"CNY"});
    // The count stays at two, one for each earlier load of USDT.
    vm->loadReferencePrice("", "CNY");
    answered();
    EXPECT_EQ(sent("otc/consider_price_v4"), 2u) << "no coin: nothing asked";
}

// The form as filled is checked, then published as it makes the advert: what
// the exchange then holds, and what the form is told, for each way it goes.
TEST_F(AdvertFormVm, AFilledFormIsCheckedThenHeldByTheExchangeAsItShows) {
    using Rules = EXPublishAdvertiseRules;
    // Buying 100 USDT at 2 % above a reference of 7.00 CNY, 10 to 500 an order, paid by bank transfer.
    const auto filled = [] {
        // 7.00 x 1.02 gives the unit price 7.14 and 100 x 7.14 a total of 714, above the maximum
        // of 500. The direction is left at its default, which the expected 7.14 shows to be above
        // the reference.
        EXAdvertFormTyped typed;
        auto& form = typed.form;
        form.sell = false;
        form.isMarket = true;
        form.amount = "100";
        form.percentOrPrice = "2";
        form.min = "10";
        form.max = "500";
        form.payTime = "15";
        form.trades = "0";
        form.currency = "CNY";
        typed.referencePrice = "7.00";
        typed.decimals = "2";
        typed.coin = "USDT";
        typed.days = "30";
        // Made anew on each call: a case that clears isChoose changes the shared option, and a
        // common one would carry that into the next case.
        auto bank = std::make_shared<EXOTCPaymentListModel>();
        bank->payment = otcvmtest::kBankPayment;
        bank->isChoose = true;
        typed.options = {bank};
        return typed;
    };
    const std::string nonconformity = LanguageTools::getString("otc_writeContent_nonconformity");
    // An empty change publishes the form as filled. heldPrice is given only where an advert ends
    // up on the exchange, and is null for a form refused before sending.
    struct Case {
        const char* what;
        std::function<void(EXAdvertFormTyped&)> change;
        std::optional<Rules::Refusal> refused;  // what the form shows, nothing sent
        const char* exchangeRefuses = nullptr;  // the exchange's code for the first publish
        const char* heldPrice = nullptr;        // the unit price of the advert the exchange holds after
    };
    // An amount of 10 makes a total of 71.40: the minimum of 10 still fits, the maximum of 500
    // does not, so only the maximum is at fault there.
    const Case cases[] = {
        {"a floating advert goes with the unit price the form shows", {}, std::nullopt, nullptr, "7.14"},
        {"a fixed price goes as typed",
         [](EXAdvertFormTyped& t) {
             // For a fixed price the same field holds the price itself, so 6.95 goes out and the
             // reference of 7.00 plays no part.
             t.form.isMarket = false;
             t.form.percentOrPrice = "6.95";
         },
         std::nullopt, nullptr, "6.95"},
        {"a maximum above the total the price makes is refused",
         [](EXAdvertFormTyped& t) { t.form.amount = "10"; }, Rules::Refusal{Rules::Row::none, nonconformity}},
        {"an empty minimum is marked on its row",
         [](EXAdvertFormTyped& t) { t.form.min.clear(); },
         Rules::Refusal{Rules::Row::min, LanguageTools::getString("otc_mustWrite_tex")}},
        {"a pay time past 60 minutes is refused",
         [](EXAdvertFormTyped& t) { t.form.payTime = "70"; }, Rules::Refusal{Rules::Row::none, nonconformity}},
        {"no payment chosen is refused with its own message",
         [](EXAdvertFormTyped& t) { t.options.front()->isChoose = false; },
         Rules::Refusal{Rules::Row::none, LanguageTools::getString("otc_choose_payMoneyMethod")}},
        {"a form the exchange refuses is free to go again", {}, std::nullopt, "40011", "7.14"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vm = EXPublishAdvertiseMarkVm::create();
        vm->onPublished = [this](bool sell) { published.push_back(sell); };
        published.clear();
        // Adverts of earlier cases stay on the exchange, so this case is measured as a difference.
        const auto held = buyingAdverts();
        const auto sends = sent("otc/wanted_save");
        auto typed = filled();
        if (c.change) c.change(typed);
        if (c.exchangeRefuses) exchange.script({.path = "otc/wanted_save", .code = c.exchangeRefuses, .msg = "No"});
        // Returns what the form must show, or nothing when the request has gone out.
        const auto refusal = vm->publishForm(typed);
        if (c.refused) {
            ASSERT_TRUE(refusal);
            EXPECT_EQ(refusal->row, c.refused->row);
            EXPECT_EQ(refusal->toast, c.refused->toast);
            answered();
            EXPECT_EQ(sent("otc/wanted_save"), sends) << "a refused form sends nothing";
            EXPECT_EQ(buyingAdverts(), held);
            EXPECT_FALSE(vm->isHeld());
            // The checks below wait for a publish and read heldPrice, neither of which a refused
            // form has.
            continue;
        }
        EXPECT_FALSE(refusal);
        if (c.exchangeRefuses) {
            ASSERT_TRUE(waitFor([&] { return !vm->isHeld(); }));
            EXPECT_TRUE(published.empty());
            EXPECT_EQ(buyingAdverts(), held) << "the exchange holds nothing it refused";
            // The same form goes again unchanged. No refusal means it was sent, which makes two
            // sends for this case.
            EXPECT_FALSE(vm->publishForm(typed));
        }
        ASSERT_TRUE(waitFor([&] { return !published.empty(); }));
        answered();
        EXPECT_TRUE(vm->isHeld()) << "through: held until the form has left";
        EXPECT_EQ(sent("otc/wanted_save") - sends, c.exchangeRefuses ? 2u : 1u);
        const auto page = exchange.otc().personAds(demoUid(), "buy", 1, true);
        // Asserted before newest is read, since an empty page would leave it pointing at the end.
        ASSERT_EQ(page.count, held + 1);
        // The page also holds the adverts of earlier cases; the highest id is the one just added.
        const auto newest = std::max_element(page.adverts.begin(), page.adverts.end(),
                                             [](const auto& a, const auto& b) { return a.id < b.id; });
        EXPECT_EQ(newest->price, c.heldPrice);
        EXPECT_EQ(newest->volume, "100");
        EXPECT_EQ(newest->payments, std::vector<std::string>{otcvmtest::kBankPayment});
        exchange.resetFaults();
    }
}
