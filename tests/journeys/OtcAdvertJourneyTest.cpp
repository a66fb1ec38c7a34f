/*
 * Follows one selling advert through its life on the simulated exchange: a merchant posts it
 * through the form, a second account finds it on its buy page, and the merchant closes it from the
 * manager. Taps drive the screens, the controllers' models tell when data has arrived, and the
 * requests the exchange received show what was sent. The order of steps is fixed: the demo account
 * becomes a merchant before it logs in, the advert's id is read from the desk before the search
 * for it, and each account logs out before the next logs in.
 */
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <boost/json.hpp>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/security/Security.hpp"
#include "libs/refresh/RefreshComponent.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tests/journeys/steps/ProfileSteps.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCManagerTC.hpp"
#include "tradehall/otc/EXOTCManagerVC.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

using namespace Tradehall;

std::string advertSent(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    return value && value->is_string() ? std::string(value->as_string()) : std::string("<none>");
}

class OtcAdvertJourney : public SweepJourney {
protected:
    // Null while the app, its delegate or the navigation controller is not there yet, and when the
    // top screen is of another type, so it can be polled from the moment of a tap.
    template <typename T>
    std::shared_ptr<T> advertFront() const {
        auto delegate = app ? app->delegate() : nullptr;
        if (!delegate || !delegate->navController) return nullptr;
        return std::dynamic_pointer_cast<T>(delegate->navController->topViewController());
    }
    // The predicate stores what it finds, so the screen returned is the one that ended the wait.
    // After a timeout the result is null, and the caller has to assert it.
    template <typename T>
    std::shared_ptr<T> advertFrontSoon(double seconds = 10) {
        std::shared_ptr<T> found;
        waitUntil([&] { return (found = advertFront<T>()) != nullptr; }, seconds);
        settle(1);
        return found;
    }
    // The qualified name is needed: inside the class the plain one finds this member first.
    void bringIntoView(EXPublishAdvertiseMarkVc& form, const platform::UIView& view) {
        otc::bringIntoView(*this, form, view);
    }
    // Back to the tabs, then the home bar's profile, its settings and their logout.
    void logOutFromHome() { journey::logOutFromHome(*this); }
    // From the tabs, logged out: the account's login, then the trade hub's P2P entry.
    std::shared_ptr<EXOTCHomeContainerVc> openOtcHomeAs(const std::string& mail) {
        // The checks here are EXPECT because gtest's ASSERT cannot be used in a function that
        // returns a value. A failed login therefore runs on to the end, and the caller stops on
        // the null home.
        tap("Assets");
        EXPECT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAs(mail);
        tap("Trade");
        EXPECT_TRUE(showsSoon("Open orders")) << screen();
        tap("P2P");
        auto home = advertFrontSoon<EXOTCHomeContainerVc>();
        EXPECT_TRUE(home) << screen();
        return home;
    }
    void typeInto(EXPublishAdvertiseMarkVc& form, EXWithDrawAmountField& field, const std::string& text) {
        otc::typeInto(*this, form, field, text);
    }
};

}  // namespace

// The demo account, a merchant with its fund password set, publishes a
// selling advert from its advert manager: the form's checks refuse what is
// wrong, the advert goes out once and another account logged in after it
// finds it on its buy page; back as the merchant, the manager lists it on its
// sell side, and its detail closes it.
TEST_F(OtcAdvertJourney, AMerchantPublishesASellingAdvertAnotherAccountFindsItAndTheMerchantClosesIt) {
    auto& accounts = *exchange().accounts().sharedModel();
    const std::string demo(ExchangeSim::Accounts::kDemoEmail);
    otc::makeDemoAMerchant(*this);
    // A failed ASSERT inside a helper leaves only that helper; without this line the test would go
    // on with an account that is not set up.
    ASSERT_FALSE(HasFatalFailure());
    const auto uid = accounts.uidOf(demo);

    auto home = openOtcHomeAs(demo);
    ASSERT_TRUE(home) << screen();
    ASSERT_TRUE(showsSoon("My ads")) << screen();
    tap("My ads");
    auto manager = advertFrontSoon<EXOTCManagerVC>();
    ASSERT_TRUE(manager) << screen();
    ASSERT_TRUE(showsSoon("Buy adverts")) << screen();
    look();
    ASSERT_TRUE(waitUntil([&] { return manager->hasPaymentType; })) << "the demo account holds a bank transfer";

    tap("Post advert");
    auto form = advertFrontSoon<EXPublishAdvertiseMarkVc>();
    ASSERT_TRUE(form) << screen();
    EXPECT_FALSE(received("otc/v4/wanted_detail_check").empty());
    // A reference price of "0" counts as not yet loaded, so the form is touched only once a price
    // and its models are in.
    ASSERT_TRUE(waitUntil([&] { return form->referencePrice != "0" && !form->modelsArr.empty(); })) << screen();
    look();

    // Every row empty: only the amount is marked, and nothing is sent.
    mark();
    tap(*form->pubulishBtn);
    ASSERT_TRUE(showsSoon("Fill in every required field", 4)) << screen();
    typeInto(*form, *form->amountField, "100");
    typeInto(*form, *form->minLimitField, "50");
    // Equal limits, 50 and 50, are refused. Raising only the maximum to 500 gets past this check,
    // and the next complaint is about the payment method.
    typeInto(*form, *form->maxLimitField, "50");
    settle(1.2);
    tap(*form->pubulishBtn);
    ASSERT_TRUE(showsSoon("Some entries do not meet the rules", 4)) << screen();
    typeInto(*form, *form->maxLimitField, "500");
    settle(1.2);
    tap(*form->pubulishBtn);
    ASSERT_TRUE(showsSoon("Choose how you are paid", 4)) << screen();
    // Placed after the third refusal, so it covers all three.
    EXPECT_TRUE(received("otc/wanted_save").empty()) << "a refused publish sends nothing";

    bringIntoView(*form, *form->collectionView);
    tap("Bank transfer");
    settle(1.2);
    tapTwice(*form->pubulishBtn, 0.2);
    ASSERT_TRUE(showsSoon("Advert published", 5)) << screen();
    // The size is asserted before saves[0] is read.
    const auto saves = received("otc/wanted_save");
    ASSERT_EQ(saves.size(), 1u) << "two quick taps publish once";
    EXPECT_EQ(advertSent(saves[0], "side"), "SELL");
    EXPECT_EQ(advertSent(saves[0], "volume"), "100");
    EXPECT_EQ(advertSent(saves[0], "priceRateType"), "2");
    EXPECT_EQ(boost::json::parse(advertSent(saves[0], "payments")),
              boost::json::parse(R"([{"payment":"otc.payment.domestic.bank.transfer"}])"));
    // Compares instances, not just types: publishing must return to the manager that opened the
    // form.
    ASSERT_TRUE(waitUntil([&] { return advertFront<EXOTCManagerVC>() == manager; })) << screen();

    // Another account finds it among the selling adverts of its buy page.
    const auto own = exchange().otc().personAds(uid, "sell", 1, true);
    ASSERT_EQ(own.count, 1);
    const auto advertId = own.adverts[0].id;
    logOutFromHome();
    ASSERT_FALSE(HasFatalFailure());
    auto other = openOtcHomeAs(std::string(ExchangeSim::Accounts::kPayeeEmail));
    ASSERT_TRUE(other) << screen();
    auto buy = other->buyVc;
    // Looks the advert up afresh on each call, because the list grows as pages arrive. The desk's
    // id is a number and the list's is text, hence the conversion.
    const auto listedAt = [&]() -> std::optional<std::size_t> {
        const auto& list = buy->searchModel.advertList;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].advertId == std::to_string(advertId)) return i;
        return std::nullopt;
    };
    ASSERT_TRUE(waitUntil([&] { return !buy->searchModel.advertList.empty(); })) << screen();
    // Page by page as the finger pulls the list past its end.
    auto footer = refresh::footer(*buy->homeTableView);
    ASSERT_TRUE(footer);
    // Stops when the advert is listed, when the footer reports the last page, or after 24 pulls;
    // the wait below then decides whether it was found.
    for (int i = 0; i < 24 && !listedAt() && footer->state() != refresh::RefreshState::noMoreData; ++i) {
        drag({187, 700}, {187, 200});
        settle(1);
    }
    ASSERT_TRUE(waitUntil([&] { return listedAt().has_value(); })) << screen();
    const auto row = *listedAt();
    EXPECT_EQ(buy->searchModel.advertList[row].userId, uid);
    const auto path = platform::NSIndexPath::indexPathForRow(int(row), 0);
    // The finger brings its row into sight.
    auto& table = *buy->homeTableView;
    // The table has a cell only for a row on screen. If the first visible row lies past the wanted
    // one, say 8 against 3, the finger moves down to bring back earlier rows; otherwise it moves
    // up.
    for (int i = 0; i < 12 && !table.cellForRowAtIndexPath(path); ++i) {
        const auto visible = table.indexPathsForVisibleRows();
        if (!visible.empty() && visible.front().row > int(row)) {
            drag({187, 300}, {187, 600});
        } else {
            drag({187, 600}, {187, 300});
        }
        settle(1);
    }
    auto cell = std::dynamic_pointer_cast<EXOTCHomeCell>(table.cellForRowAtIndexPath(path));
    ASSERT_TRUE(cell) << "the advert's row is on screen:\n" << screen();
    // The advert is a selling one, so the account looking at it gets the opposite action.
    EXPECT_EQ(cell->confirmBtn->titleForState(platform::UIControlStateNormal).value_or(""), "Buy");
    EXPECT_TRUE(shows(buy->searchModel.advertList[row].otcNickName)) << screen();
    look();

    // The demo account again, to close it from its manager.
    logOutFromHome();
    ASSERT_FALSE(HasFatalFailure());
    home = openOtcHomeAs(demo);
    ASSERT_TRUE(home) << screen();
    ASSERT_TRUE(showsSoon("My ads")) << screen();
    tap("My ads");
    // Reassigned so that the check after closing compares with this login's manager, while form
    // still holds the screen used for publishing.
    manager = advertFrontSoon<EXOTCManagerVC>();
    ASSERT_TRUE(manager) << screen();
    ASSERT_TRUE(showsSoon("Buy adverts")) << screen();

    // The manager's sell side lists it as listed.
    tap(*manager->mainView()->statusBtn);
    ASSERT_TRUE(showsSoon("Sell adverts")) << screen();
    tap("Sell adverts");
    ASSERT_TRUE(waitUntil([&] { return manager->mainView()->tableViewRowDatas.size() == 1; })) << screen();
    ASSERT_TRUE(showsSoon("Listed")) << screen();
    look();

    tap("View");
    auto detail = advertFrontSoon<EXPublishAdvertiseMarkVc>();
    // Publishing and detail share one class, so the type alone would not tell them apart. Holding
    // form keeps the old screen alive, and its address cannot be reused.
    ASSERT_TRUE(detail && detail != form) << screen();
    ASSERT_TRUE(showsSoon("Close advert")) << screen();
    // The advert was posted with 100 and no order was placed on it, so both figures are 100.
    ASSERT_TRUE(showsSoon("100/100")) << screen();
    look();
    tap("Close advert");
    ASSERT_TRUE(showsSoon("Close this advert?")) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Advert closed", 5)) << screen();
    ASSERT_TRUE(waitUntil([&] { return advertFront<EXOTCManagerVC>() == manager; })) << screen();
    EXPECT_EQ(received("otc/close_wanted").size(), 1u);
    // The list on screen and the desk's own count are checked separately: either could be right
    // without the other.
    EXPECT_TRUE(manager->mainView()->tableViewRowDatas.empty()) << "the closed advert left the list";
    EXPECT_EQ(exchange().otc().personAds(uid, "sell", 1, true).count, 0);
}

}  // namespace journey
