/*
 * Drives the P2P payment method and blocked user screens against a simulated exchange, checking
 * each step on the screen, in the requests the exchange received and in what its desk holds. The
 * fixture finds the screen in front, prepares an account with an authenticator and answers the
 * code sheet; the tests share these steps and otherwise stand alone. Login comes before the
 * screens are opened, and a sensitive change waits for the code before its request is expected.
 * Waits poll the app or the desk, so a check follows the state it depends on.
 */
#include <algorithm>
#include <memory>
#include <string>

#include <boost/json.hpp>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tests/journeys/ScreenChecks.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"
#include "tradehall/home/page/EXHomeNavBar.hpp"
#include "tradehall/otc/EXOTCAvailablePaymentVc.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCHomeVc.hpp"
#include "tradehall/otc/EXOTCMerchantDetailVc.hpp"
#include "tradehall/otc/EXOTCNewPaymentAddNewVC.hpp"
#include "tradehall/otc/EXOTCPaymentAddNewVc.hpp"
#include "tradehall/otc/EXOTCSupportPaymentMethodVc.hpp"
#include "tradehall/otc/EXShieldingVC.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

using namespace Tradehall;

// The same two constants feed both sides of a check: the code typed into the sheet is also the
// value expected in the request.
const std::string kPayDemo(ExchangeSim::AccountEndpoints::kDemoEmail);
const std::string kPayGoogle(ExchangeSim::AccountEndpoints::kGoogleCode);

std::string paySent(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return "<none>";
    return value->is_string() ? std::string(value->as_string()) : boost::json::serialize(*value);
}

class OtcPaymentsJourney : public Journey {
protected:
    // Null means either that the app has no navigation controller yet or that another kind of
    // screen is on top, so this can be polled at any moment.
    template <typename T>
    std::shared_ptr<T> payFront() const {
        auto delegate = app ? app->delegate() : nullptr;
        if (!delegate || !delegate->navController) return nullptr;
        return std::dynamic_pointer_cast<T>(delegate->navController->topViewController());
    }
    template <typename T>
    std::shared_ptr<T> payFrontSoon(double seconds = 10) {
        // The predicate stores what it finds, so the screen returned is the one that ended the
        // wait. A timeout leaves null, which the caller has to check.
        std::shared_ptr<T> found;
        waitUntil([&] { return (found = payFront<T>()) != nullptr; }, seconds);
        settle(1);
        return found;
    }
    // The demo account with its real name and an authenticator, logged in from the assets tab.
    void logInWithAuthenticator() {
        // The profile is written before the login and the binding is made after it, so the login
        // itself runs without a code. Profile values are JSON text, which is why the strings carry
        // their own inner quotes.
        auto& accounts = *exchange().accounts().sharedModel();
        accounts.setProfileField(kPayDemo, "realName", R"("Dana Demo")");
        accounts.setProfileField(kPayDemo, "googleStatus", R"("1")");
        tap("Assets");
        ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
        // A fatal assertion only leaves the function it stands in, so a failed login has to be
        // looked for here, and again by whoever calls this helper.
        ASSERT_FALSE(HasFatalFailure());
        // Bound from here on: every change must carry the authenticator's code.
        accounts.setGoogleAuth(kPayDemo, true);
    }
    // The code sheet: the authenticator's code, then its confirmation.
    void enterAuthenticatorCode() {
        ASSERT_TRUE(showsSoon("Security verification")) << screen();
        settle(0.5);
        fill("Enter the Google Authenticator code", kPayGoogle);
        tap("Confirm");
        settle(1);
    }
    // Matches the row's whole account text among the cells on screen. After an edit the old text
    // finds nothing, so a row has to be looked up again under its new account.
    std::shared_ptr<EXAvailablePaymentCell> payRow(const std::string& account) {
        return onScreen<EXAvailablePaymentCell>(
            [&](const EXAvailablePaymentCell& cell) { return cell.userAccount->text() == account; });
    }
    // Reads the desk, not the app's list. Switched-off methods are included: the bank card stays
    // at index 0 with its open flag false, and an added method follows at index 1.
    std::vector<ExchangeSim::OtcDesk::PaymentMethod> held() {
        const auto uid = exchange().accounts().sharedModel()->uidOf(kPayDemo);
        return exchange().otc().paymentMethods(uid, false);
    }
};

}  // namespace

// From the P2P assets page: the list shows the seeded bank card; a kind
// already held is refused; a SWIFT account is added with the authenticator's
// code, edited, and the bank card switched off and on again; the last active
// method cannot go, and the SWIFT account is deleted after the code.
TEST_F(OtcPaymentsJourney, PaymentMethodsAreAddedEditedSwitchedAndDeletedWithTheirCodes) {
    logInWithAuthenticator();
    ASSERT_FALSE(HasFatalFailure());
    tap("Assets");
    tap("P2P");
    ASSERT_TRUE(showsSoon("Payment methods")) << screen();
    tap("Payment methods");
    // This pointer is kept to prove later that the form closed back to this very list and that no
    // second list was pushed.
    auto list = payFrontSoon<EXOTCAvailablePaymentVc>();
    ASSERT_TRUE(list) << screen();
    ASSERT_TRUE(showsSoon("Trovane Bank")) << screen();
    EXPECT_TRUE(shows("6222 0210 0112 3456")) << screen();
    look();

    // Adding: the held kind is refused, SWIFT opens its form.
    tap("Add");
    auto kinds = payFrontSoon<EXOTCSupportPaymentMethodVc>();
    ASSERT_TRUE(kinds) << screen();
    ASSERT_TRUE(showsSoon("SWIFT")) << screen();
    look();
    tap("Bank transfer");
    ASSERT_TRUE(showsSoon("You already have this payment method", 3)) << screen();
    // The same instance is still in front, so the refusal did not open a form for the held kind.
    EXPECT_EQ(payFront<EXOTCSupportPaymentMethodVc>(), kinds);
    settle(3);
    tap("SWIFT");
    auto form = payFrontSoon<EXOTCNewPaymentAddNewVC>();
    ASSERT_TRUE(form) << screen();
    EXPECT_TRUE(shows("Dana Demo")) << "the name comes from the profile";
    // The confirm button follows the account field: disabled while it is empty, enabled once the
    // text below is in.
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled()) << "the account is still empty";
    look();
    fill("Enter where the money goes", "HARBGB2L 0042");
    settle(0.3);
    ASSERT_TRUE(form->footer->confirmBtn->isEnabled()) << screen();
    mark();
    tap(*form->footer->confirmBtn);
    enterAuthenticatorCode();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return payFront<EXOTCAvailablePaymentVc>() == list; })) << screen();
    const auto adds = received("otc/payment/add");
    // One tap and one code must give exactly one request. The assertion is fatal because the first
    // element is read right after it.
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].code, "0");
    EXPECT_EQ(paySent(adds[0], "payment"), "otc.payment.swift");
    EXPECT_EQ(paySent(adds[0], "account"), "HARBGB2L 0042");
    EXPECT_EQ(paySent(adds[0], "userName"), "Dana Demo");
    EXPECT_EQ(paySent(adds[0], "googleCode"), kPayGoogle);
    ASSERT_TRUE(showsSoon("HARBGB2L 0042")) << "the list reloads on return";
    // Two methods: the seeded bank card and the SWIFT account just added.
    ASSERT_EQ(held().size(), 2u);

    // Editing the SWIFT account.
    auto swift = payRow("HARBGB2L 0042");
    ASSERT_TRUE(swift) << screen();
    tap(*swift->editorBtn);
    auto edit = payFrontSoon<EXOTCNewPaymentAddNewVC>();
    // Adding and editing share one form class; the old model being set is what shows that this one
    // was opened to edit.
    ASSERT_TRUE(edit && edit->oldPaymentModel) << screen();
    // The field is found by the text it holds, and typing adds to it: "HARBGB2L 0042" and " 7"
    // make "HARBGB2L 0042 7".
    tap("HARBGB2L 0042");
    type(" 7");
    settle(0.3);
    tap(*edit->footer->confirmBtn);
    enterAuthenticatorCode();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return payFront<EXOTCAvailablePaymentVc>() == list; })) << screen();
    ASSERT_EQ(received("otc/payment/update").size(), 1u);
    ASSERT_TRUE(showsSoon("HARBGB2L 0042 7")) << screen();
    const auto afterEdit = held();
    // Still two methods, with the new text at index 1: the edit changed the entry in place and did
    // not add a third.
    ASSERT_EQ(afterEdit.size(), 2u);
    EXPECT_EQ(afterEdit[1].account, "HARBGB2L 0042 7");

    // Switching the bank card off asks the code; the server then holds it off.
    auto bank = payRow("6222 0210 0112 3456");
    ASSERT_TRUE(bank) << screen();
    tap(*bank->activeCheckBox);
    enterAuthenticatorCode();
    ASSERT_FALSE(HasFatalFailure());
    // The desk is polled first and the label after it, so a failure tells whether the change
    // missed the server or only the screen.
    ASSERT_TRUE(waitUntil([&] { return !held()[0].open; })) << screen();
    ASSERT_TRUE(waitUntil([&] { return shows("Inactive"); })) << screen();
    EXPECT_EQ(paySent(received("otc/payment/open").back(), "isOpen"), "0");

    // The SWIFT account is now the last active one: its delete is refused here.
    swift = payRow("HARBGB2L 0042 7");
    ASSERT_TRUE(swift) << screen();
    // A long press brings up the delete choice. The point is 60 across and 40 down from the row's
    // corner, so a row starting at y 300 is pressed at y 340.
    hold({frameOnScreen(*swift).origin.x + 60, frameOnScreen(*swift).origin.y + 40}, 1);
    ASSERT_TRUE(showsSoon("Delete", 3)) << screen();
    tap("Delete");
    ASSERT_TRUE(showsSoon("The last active payment method cannot be deleted", 3)) << screen();
    // The app refuses by itself: no delete request has reached the exchange.
    EXPECT_TRUE(received("otc/payment/delete").empty());
    settle(3);

    // On again, then the SWIFT account goes.
    bank = payRow("6222 0210 0112 3456");
    tap(*bank->activeCheckBox);
    enterAuthenticatorCode();
    ASSERT_FALSE(HasFatalFailure());
    // The bank card must be active on the desk before the next delete, or the SWIFT account would
    // again be the last active method and be refused.
    ASSERT_TRUE(waitUntil([&] { return held()[0].open; })) << screen();
    settle(1);
    swift = payRow("HARBGB2L 0042 7");
    ASSERT_TRUE(swift) << screen();
    hold({frameOnScreen(*swift).origin.x + 60, frameOnScreen(*swift).origin.y + 40}, 1);
    ASSERT_TRUE(showsSoon("Delete", 3)) << screen();
    tap("Delete");
    enterAuthenticatorCode();
    ASSERT_FALSE(HasFatalFailure());
    // The desk drops the method first; the row's disappearance is waited for separately below,
    // once the request has been checked.
    ASSERT_TRUE(waitUntil([&] { return held().size() == 1; })) << screen();
    ASSERT_EQ(received("otc/payment/delete").size(), 1u);
    EXPECT_EQ(paySent(received("otc/payment/delete")[0], "googleCode"), kPayGoogle);
    ASSERT_TRUE(waitUntil([&] { return !payRow("HARBGB2L 0042 7"); })) << screen();
    look();
}

// From an advert's picture: the merchant page blocks the merchant after a
// confirmation; the profile's blocked users list them, and a swipe with a
// confirmation unblocks them on the server.
TEST_F(OtcPaymentsJourney, AMerchantIsBlockedFromTheirPageAndUnblockedFromTheBlockedUsers) {
    tap("Assets");
    ASSERT_TRUE(showsSoon("Welcome back👋")) << screen();
    logInAsDemo();
    ASSERT_FALSE(HasFatalFailure());
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    tap("P2P");
    auto home = payFrontSoon<EXOTCHomeContainerVc>();
    ASSERT_TRUE(home) << screen();
    auto buy = home->buyVc;
    ASSERT_TRUE(waitUntil([&] { return !buy->searchModel.advertList.empty(); })) << screen();
    // A copy, so the merchant's id and nickname stay usable after the page reloads its list or
    // closes.
    const auto advert = buy->searchModel.advertList.front();
    // Row 0 shows the front of the advert list, so the picture tapped belongs to the advert copied
    // above.
    auto row = std::dynamic_pointer_cast<EXOTCHomeCell>(buy->homeTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(row);
    tap(*row->avatarView->tapButton);
    auto merchant = payFrontSoon<EXOTCMerchantDetailVc>();
    ASSERT_TRUE(merchant) << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("otc/person_relationship").empty(); })) << screen();
    // The page size tells this request from the one the blocked users screen sends to the same
    // path, which asks for 1000.
    EXPECT_EQ(paySent(received("otc/person_relationship").back(), "pageSize"), "100");
    ASSERT_TRUE(showsSoon("Block")) << screen();

    tap("Block");
    ASSERT_TRUE(showsSoon("Block this user? You will not see each other's adverts.", 3)) << screen();
    tap("Confirm");
    ASSERT_TRUE(showsSoon("Blocked", 5)) << screen();
    const auto uid = exchange().accounts().sharedModel()->uidOf(kPayDemo);
    // Compares the whole list, so the merchant must be on it once and nobody else may be.
    EXPECT_EQ(exchange().otc().blacklist(uid), std::vector<std::string>{advert.userId});
    ASSERT_TRUE(showsSoon("Unblock")) << screen();
    // The screen's own state has to agree with the desk, not just the button's text.
    EXPECT_TRUE(merchant->onMyList);

    // The profile's blocked users.
    for (int i = 0; i < 6 && !shows("Home"); ++i) {
        back();
        settle(1);
    }
    tap("Home");
    auto bar = onScreen<EXHomeNavBar>();
    ASSERT_TRUE(bar) << screen();
    tap(*bar->userBtn);
    ASSERT_TRUE(showsSoon("Blocked users")) << screen();
    tap("Blocked users");
    auto blocked = payFrontSoon<EXShieldingVC>();
    ASSERT_TRUE(blocked) << screen();
    ASSERT_TRUE(showsSoon(advert.otcNickName)) << screen();
    // The last request is the one to read, since the merchant page has already used this path with
    // a page size of 100.
    EXPECT_EQ(paySent(received("otc/person_relationship").back(), "pageSize"), "1000");
    look();

    // Swiped away, "think again" keeps the row; confirmed, the server drops it.
    auto cell = onScreen<EXShieldTC>();
    ASSERT_TRUE(cell) << screen();
    // Taken once and used for both swipes, which works because the row stays in place after "Think
    // again". With a right edge at 390 the finger moves from 370 to 190, along the row's middle.
    const auto f = frameOnScreen(*cell);
    drag({f.maxX() - 20, f.midY()}, {f.maxX() - 200, f.midY()}, 0.4);
    ASSERT_TRUE(showsSoon("Delete", 3)) << screen();
    tap("Delete");
    ASSERT_TRUE(showsSoon("Unblock this user?", 3)) << screen();
    tap("Think again");
    settle(1);
    // Checked after a pause, so a removal sent by mistake would have had time to arrive.
    EXPECT_TRUE(received("otc/user_contacts_remove").empty());
    EXPECT_TRUE(shows(advert.otcNickName));
    drag({f.maxX() - 20, f.midY()}, {f.maxX() - 200, f.midY()}, 0.4);
    ASSERT_TRUE(showsSoon("Delete", 3)) << screen();
    tap("Delete");
    ASSERT_TRUE(showsSoon("Unblock this user?", 3)) << screen();
    tap("Confirm");
    ASSERT_TRUE(waitUntil([&] { return exchange().otc().blacklist(uid).empty(); })) << screen();
    // The removal names the merchant by the advert's user id, the same id the desk's list held.
    EXPECT_EQ(paySent(received("otc/user_contacts_remove").back(), "friendId"), advert.userId);
    ASSERT_TRUE(waitUntil([&] { return !shows(advert.otcNickName); })) << screen();
}

// No screen of the program opens the fixed-field binding form, so it is
// pushed here where the list would push it: each of its fields passes the
// screen checks, and a SWIFT account goes in once with the code, the
// button held until the reply.
TEST_F(OtcPaymentsJourney, TheBindingFormShowsItsFieldsAndAddsOnceWithTheCode) {
    logInWithAuthenticator();
    ASSERT_FALSE(HasFatalFailure());
    auto nav = app->delegate()->navController;
    // The kind and the edit flag are set before the push, so they are in place by the time the
    // form is shown.
    auto imps = EXOTCPaymentAddNewVc::create();
    imps->payTypeKey = "otc.payment.imps";
    imps->canEdit = true;
    nav->pushViewController(imps, true);
    ASSERT_EQ(payFrontSoon<EXOTCPaymentAddNewVc>(), imps) << screen();
    ASSERT_TRUE(showsSoon("IMPS transfer")) << screen();
    EXPECT_TRUE(shows("Dana Demo")) << "the name comes from the profile";
    // The kind decides which fields show: IMPS has the picture upload and the IFSC code, while the
    // SWIFT form further down hides the upload.
    EXPECT_FALSE(imps->uploadView->isHidden());
    EXPECT_FALSE(imps->ifscCodeB->isHidden());
    look();
    // The first form has to leave the stack, because the end of this test waits until no form of
    // this class is in front.
    nav->popViewControllerAnimated(false);
    settle(1);

    // Counts the callback instead of noting it, so a success reported twice would give 2 and fail
    // the check at the end.
    int added = 0;
    auto form = EXOTCPaymentAddNewVc::create();
    form->payTypeKey = "otc.payment.swift";
    form->canEdit = true;
    form->onPaymentSuccess = [&](const std::string&) { ++added; };
    nav->pushViewController(form, true);
    ASSERT_EQ(payFrontSoon<EXOTCPaymentAddNewVc>(), form) << screen();
    EXPECT_TRUE(form->uploadView->isHidden());
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled()) << "the account is still empty";
    fill("Enter where the money goes", "HARBGB2L 0099");
    settle(0.3);
    ASSERT_TRUE(form->footer->confirmBtn->isEnabled()) << screen();
    look();
    mark();
    tap(*form->footer->confirmBtn);
    enterAuthenticatorCode();
    ASSERT_FALSE(HasFatalFailure());
    // Null here means that the form closed itself after the reply, as the IMPS form was popped
    // earlier.
    ASSERT_TRUE(waitUntil([&] { return payFront<EXOTCPaymentAddNewVc>() == nullptr; })) << screen();
    const auto adds = received("otc/payment/add");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].code, "0");
    EXPECT_EQ(paySent(adds[0], "account"), "HARBGB2L 0099");
    EXPECT_EQ(paySent(adds[0], "googleCode"), kPayGoogle);
    EXPECT_EQ(added, 1);
    const auto methods = held();
    // The seeded bank card plus the new account; the newest method is last.
    ASSERT_EQ(methods.size(), 2u);
    EXPECT_EQ(methods.back().payment, "otc.payment.swift");
    look();
}

}  // namespace journey
