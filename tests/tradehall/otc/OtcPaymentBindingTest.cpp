/*
 * Checks how a payment method is bound, from the pure rules up to the whole screen against a
 * simulated exchange. The first tests call payBindFields, payBindComplete and
 * EXOTCPaymentFormVm::request directly: the kind decides which fields show, the fields decide what
 * counts as complete, and the values become an add or an update. The later ones push
 * EXOTCPaymentAddNewVc, type into it, feed it an upload address and confirm through the code
 * callback. They read the outcome from the screen, the requests the server recorded and the desk's
 * own records, settling or waiting first because the screen works asynchronously.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <boost/json/serialize.hpp>

#include "exchange-sim/otc/OtcDesk.hpp"
#include "keelbase/ui/presenter/KeelbaseAlert.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/tradehall/assets/TransferTestSupport.hpp"
#include "tradehall/base/core/events/EXAppNoti.hpp"
#include "tradehall/base/core/language/LanguageTools.hpp"
#include "tradehall/base/core/network/EXImageUploader.hpp"
#include "tradehall/base/core/stores/UserInfoEntity.hpp"
#include "tradehall/base/kit/fields/EXPasteField.hpp"
#include "tradehall/base/kit/fields/EXTextField.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXWithdrawFormViews.hpp"
#include "tradehall/otc/EXOTCPaymentAddNewVc.hpp"
#include "tradehall/otc/EXOTCPaymentFormVm.hpp"
#include "tradehall/otc/EXSmsService.hpp"

using namespace Tradehall;

namespace {

std::string bindParam(const EndpointCase& c, const char* key) {
    const auto* v = c.params.find(key);
    if (!v) return "<none>";
    return v->string() ? *v->string() : v->toText();
}

// The same reading for a request the server received. Params that are not a JSON object count as a
// missing key, and a non-string value is serialized, so the number 41 would read "41".
std::string bindSent(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return "<none>";
    return value->is_string() ? std::string(value->as_string()) : boost::json::serialize(*value);
}

}  // namespace

TEST(OtcPaymentBinding, EachKindShowsItsFieldsTitlesAndLimit) {
    struct Case {
        const char* key;
        const char* title;  // "" is no title
        bool bank, qr;
        const char* accountTitle;  // null keeps the field's own
        int limit;
    };
    // The last three rows, the empty key among them, expect the plain form: no title, no bank
    // pair, no picture, and the account field keeping its own title. IMPS is the one row with both
    // the bank pair and a picture.
    const Case cases[] = {
        {"otc.payment.domestic.bank.transfer", "otc_text_bindBankCard", true, false, "otc_text_bankCardNumber", 0},
        {"otc.payment.alipay", "alipay_text_bind", false, true, "alipay_text_account", 0},
        {"otc.payment.wxpay", "wxpay_text_bind", false, true, "otc_text_wxID", 0},
        {"otc.payment.paypal", "Paypal", false, false, "otc_text_paypal", 64},
        {"otc.payment.western.union", "otc_text_westUnion", false, false, "otc_tip_pleaseInputWestUnio", 0},
        {"otc.payment.paytm", "Paytm", false, true, "otc_text_paytm", 0},
        {"otc.payment.imps", "IMPS", true, true, "otc_text_bankCardNumber", 0},
        {"otc.payment.upi", "UPI", false, true, "otc_text_UPI", 0},
        {"otc.payment.yape", "", false, false, nullptr, 0},
        {"otc.payment.chilebank", "", false, false, nullptr, 0},
        {"", "", false, false, nullptr, 0},
    };
    for (const auto& c : cases) {
        const auto f = payBindFields(c.key);
        EXPECT_EQ(f.screenTitle, c.title) << c.key;
        EXPECT_EQ(f.bankFields, c.bank) << c.key;
        EXPECT_EQ(f.qr, c.qr) << c.key;
        // A null in the table becomes nullopt, not an empty string: "leave the field's title
        // alone" differs from "set it to nothing".
        EXPECT_EQ(f.accountTitle, c.accountTitle ? std::optional<std::string>(c.accountTitle) : std::nullopt) << c.key;
        EXPECT_EQ(f.accountLimit, c.limit) << c.key;
    }
    const auto bank = payBindFields("otc.payment.domestic.bank.transfer");
    EXPECT_EQ(bank.nameTitle, std::optional<std::string>("otc_text_bankCardOwnerName"));
    EXPECT_EQ(bank.bankATitle, std::optional<std::string>("otc_text_bankName"));
    EXPECT_EQ(bank.bankBPlaceholder, std::optional<std::string>("otc_tip_pleaseInputBankbranchName"));
    EXPECT_EQ(payBindFields("otc.payment.imps").bankBTitle, std::optional<std::string>("otc_text_IFSC"));
}

TEST(OtcPaymentBinding, ConfirmNeedsNameAccountAndWhatTheKindShows) {
    // The values are listed in the order name, account, the two bank fields, picture address. The
    // last three are optionals, so "not held" and "held but empty" can be tested separately.
    struct Case {
        const char* key;
        PayBindValues values;
        bool complete;
    };
    // What the kind hides must not block it: the first yape row is complete although both its bank
    // strings are empty. What it shows must be filled: the first IMPS row has a picture and a
    // first bank field, yet the empty second one keeps it incomplete.
    const Case cases[] = {
        {"otc.payment.yape", {"Dana", "991", std::string(), std::string(), std::nullopt}, true},
        {"otc.payment.yape", {"", "991", std::nullopt, std::nullopt, std::nullopt}, false},
        {"otc.payment.yape", {"Dana", "", std::nullopt, std::nullopt, std::nullopt}, false},
        {"otc.payment.domestic.bank.transfer",
         {"Dana", "6222", std::string("Bank"), std::string(), std::nullopt},
         false},
        {"otc.payment.domestic.bank.transfer",
         {"Dana", "6222", std::string("Bank"), std::string("Quay"), std::nullopt},
         true},
        {"otc.payment.alipay", {"Dana", "d@pay", std::nullopt, std::nullopt, std::nullopt}, false},
        // A failed upload's empty address is no picture.
        {"otc.payment.alipay", {"Dana", "d@pay", std::nullopt, std::nullopt, std::string()}, false},
        {"otc.payment.alipay", {"Dana", "d@pay", std::nullopt, std::nullopt, std::string("https://x/q.png")}, true},
        {"otc.payment.imps",
         {"Dana", "5512", std::string("HBIN1"), std::string(), std::string("https://x/q.png")},
         false},
        {"otc.payment.imps",
         {"Dana", "5512", std::string("HBIN1"), std::string("HBIN2"), std::string("https://x/q")},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(payBindComplete(payBindFields(c.key), c.values), c.complete)
            << c.key << " '" << c.values.userRealName << "' '" << c.values.account << "'";
}

TEST(OtcPaymentBinding, TheRequestCarriesTheBankPairAlwaysAndTheQrOnlyWhenHeld) {
    // Western Union's account travels twice, as account and as remittanceInformation. The bank
    // pair goes along as empty strings although this kind has no bank fields, whereas the missing
    // picture leaves its key out altogether. The null record is what makes this an add, so there
    // is no id.
    const PayBindValues wu{"Dana", "Dana, Quay 4", std::string(), std::string(), std::nullopt};
    const auto add = EXOTCPaymentFormVm::request("otc.payment.western.union", nullptr, payBindEntry(wu),
                                                 {{"smsAuthCode", "111222"}});
    EXPECT_EQ(add.name, "otcPaymentAdd");
    EXPECT_EQ(bindParam(add, "payment"), "otc.payment.western.union");
    EXPECT_EQ(bindParam(add, "account"), "Dana, Quay 4");
    EXPECT_EQ(bindParam(add, "remittanceInformation"), "Dana, Quay 4");
    EXPECT_EQ(bindParam(add, "bankName"), "");
    EXPECT_EQ(bindParam(add, "bankOfDeposit"), "");
    EXPECT_EQ(bindParam(add, "qrcodeImg"), "<none>");
    EXPECT_EQ(bindParam(add, "smsAuthCode"), "111222");
    EXPECT_EQ(bindParam(add, "googleCode"), "<none>");
    EXPECT_EQ(bindParam(add, "id"), "<none>");
    for (const char* never : {"ifscCode", "isOpen", "icon", "title", "coinName", "color", "email", "cci", "idNumber"})
        EXPECT_EQ(bindParam(add, never), "<none>") << never;

    EXOTCPaymentListModel old;
    old.id = "41";
    old.payment = "otc.payment.alipay";
    const PayBindValues alipay{"Dana", "d@pay", std::string(), std::string(), std::string("https://x/q.png")};
    // With a record the request becomes an update. Both its id and its kind come from that record,
    // which is why the first argument can be any text: "ignored" goes in and "otc.payment.alipay"
    // comes out.
    const auto update = EXOTCPaymentFormVm::request("ignored", &old, payBindEntry(alipay), {{"googleCode", "246810"}});
    EXPECT_EQ(update.name, "otcPaymentUpdate");
    EXPECT_EQ(bindParam(update, "id"), "41");
    EXPECT_EQ(bindParam(update, "payment"), "otc.payment.alipay");
    EXPECT_EQ(bindParam(update, "qrcodeImg"), "https://x/q.png");
    EXPECT_EQ(bindParam(update, "remittanceInformation"), "<none>");
    EXPECT_EQ(bindParam(update, "googleCode"), "246810");
}

namespace {

// A signed-in session with the OTC address pointed at the test server and an empty navigation
// stack to push forms onto.
class PaymentBindingScreen : public transfertest::TransferOnline {
protected:
    // The base set-up has to come first, because server and window are used right after it. The
    // profile name is set before any form exists, since the form fills its name field from there.
    // The plain root controller gives a finished form something to pop back to.
    void SetUp() override {
        TransferOnline::SetUp();
        UserInfoEntity::sharedInstance()->realName = "Dana Demo";
        EXNetworkDoctor::shared()->otcApi = server.httpUrl("/");
        nav = platform::UINavigationController::create(platform::UIViewController::create());
        nav->setNavigationBarHidden(true, false);
        window->setRootViewController(nav);
    }
    // Kind, editability and record are all set before the push, so the form has them by the time
    // it appears. Without a record the form is an add.
    std::shared_ptr<EXOTCPaymentAddNewVc> open(const char* kind, EXOTCPaymentListPtr old = nullptr,
                                               bool editable = true) {
        auto form = EXOTCPaymentAddNewVc::create();
        form->payTypeKey = kind;
        form->canEdit = editable;
        if (old) form->oldPaymentModel = old;
        nav->pushViewController(form, false);
        settle(0.5);
        return form;
    }
    // Goes through the field's input as a user would, so the form's own change handling updates
    // its values and the Confirm button. The pause lets that finish before the caller asserts.
    void typeInto(const std::shared_ptr<EXTextField>& field, const std::string& text) {
        type(*field, field->input(), text);
        settle(0.2);
    }
    // The code sheet's outcome, as its Confirm hands it back.
    void confirmWithCodes(const std::shared_ptr<EXOTCPaymentAddNewVc>& form) {
        // Tapping Confirm sends nothing yet; it opens the code sheet and installs the callback.
        // The helper closes the sheet and calls the callback itself with no codes, which starts
        // the request. A failed ASSERT here leaves just this helper, so callers check
        // HasFatalFailure() before going on.
        tap(*form->footer->confirmBtn);
        ASSERT_TRUE(form->smsService->onServiceFinishCallback) << "the codes are asked first";
        Keelbase::KeelbaseAlert::dismiss();
        settle(0.5);
        form->smsService->onServiceFinishCallback({});
    }
    // Returns each matching request, refused ones included, so its size also shows whether
    // something was sent twice. The path is accepted with or without a leading slash.
    std::vector<ExchangeSim::ReceivedRequest> sent(const char* path) {
        std::vector<ExchangeSim::ReceivedRequest> out;
        for (const auto& r : server.router().received())
            if (r.path == path || r.path == "/" + std::string(path)) out.push_back(r);
        return out;
    }
    // Looks for a label whose text equals the translated message exactly; a label that merely
    // contains it does not count.
    bool dropShown(const char* key) {
        const auto want = LanguageTools::getString(key);
        return findView<platform::UILabel>([&](const platform::UILabel& l) { return l.text() == want; }) != nullptr;
    }
    std::shared_ptr<platform::UINavigationController> nav;
};

}  // namespace

TEST_F(PaymentBindingScreen, AnAlipayAddWaitsForItsPictureGoesOnceAndLeaves) {
    int posted = 0;
    auto token = platform::NotificationCenter::defaultCenter().addObserver(
        AppNotification::addPaymentSuccess, nullptr, [&](const platform::Notification&) { ++posted; });
    std::vector<std::string> added;
    // Built by hand instead of through open(), so that onPaymentSuccess is in place before the
    // form is pushed.
    auto form = EXOTCPaymentAddNewVc::create();
    form->payTypeKey = "otc.payment.alipay";
    form->canEdit = true;
    form->onPaymentSuccess = [&](const std::string& key) { added.push_back(key); };
    nav->pushViewController(form, false);
    settle(0.5);

    EXPECT_EQ(form->navigation()->middleTitle()->text(), LanguageTools::getString("alipay_text_bind"));
    EXPECT_TRUE(form->ifscCodeA->isHidden());
    EXPECT_TRUE(form->ifscCodeB->isHidden());
    EXPECT_FALSE(form->uploadView->isHidden());
    EXPECT_EQ(form->uploadView->titleLabel->text(), LanguageTools::getString("alipay_text_qrcode"));
    EXPECT_EQ(form->nameView->input()->text(), "Dana Demo") << "the name comes from the profile";
    EXPECT_FALSE(form->nameView->isUserInteractionEnabled()) << "no company status: the name is locked";
    EXPECT_TRUE(form->navigation()->rightItems().empty()) << "adding has nothing to delete";

    typeInto(form->accountView, "dana@pay.example");
    EXPECT_EQ(form->values.account, "dana@pay.example");
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled()) << "no picture yet";
    // Stands in for picking and uploading a picture: publishing an address on rx_imgUrl is how the
    // form learns of a finished upload, so no image leaves the test.
    form->selectedImg = platform::UIImage::create();
    form->uploader->rx_imgUrl.accept("https://img.example/qr.png");
    settle(0.2);
    EXPECT_TRUE(form->footer->confirmBtn->isEnabled());
    // Removing the picture takes the button with it.
    form->uploadView->photoImg->setChecked(false);
    // No settle in between: unchecking the picture must clear the address and disable Confirm at
    // once.
    EXPECT_FALSE(form->values.iconUrl);
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled());
    // A different address from the first, so the request check below can tell that the removed
    // picture is not the one sent.
    form->uploader->rx_imgUrl.accept("https://img.example/qr2.png");
    settle(0.2);
    ASSERT_TRUE(form->footer->confirmBtn->isEnabled());

    confirmWithCodes(form);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(form->submitting());
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled()) << "held while the add runs";
    // Leaving the screen is the sign that the add succeeded. The extra pause afterwards gives a
    // second request or notification time to show up before each is counted as exactly one.
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() != form; }));
    settle(1.5);
    const auto adds = sent("otc/payment/add");
    ASSERT_EQ(adds.size(), 1u);
    EXPECT_EQ(adds[0].code, "0");
    EXPECT_EQ(bindSent(adds[0], "payment"), "otc.payment.alipay");
    EXPECT_EQ(bindSent(adds[0], "userName"), "Dana Demo");
    EXPECT_EQ(bindSent(adds[0], "qrcodeImg"), "https://img.example/qr2.png");
    EXPECT_EQ(bindSent(adds[0], "bankName"), "") << "the hidden bank pair goes empty";
    EXPECT_EQ(posted, 1);
    EXPECT_EQ(added, std::vector<std::string>{"otc.payment.alipay"});
    EXPECT_TRUE(dropShown("common_tip_addSuccess"));
    // The request alone doesn't prove the binding, so the desk is asked too; the new method is
    // expected last in its list.
    const auto uid = accounts->sharedModel()->uidOf(demo);
    const auto held = exchange.otc().paymentMethods(uid, false);
    ASSERT_FALSE(held.empty());
    EXPECT_EQ(held.back().payment, "otc.payment.alipay");
    EXPECT_EQ(held.back().account, "dana@pay.example");
}

TEST_F(PaymentBindingScreen, AFailedAddFreesTheButtonAndKeepsTheInput) {
    // The seeded bank card: the desk refuses a second one.
    auto form = open("otc.payment.domestic.bank.transfer");
    EXPECT_FALSE(form->ifscCodeA->isHidden());
    EXPECT_TRUE(form->uploadView->isHidden());
    // Confirm has to stay disabled until the last shown field is filled: number, then bank name,
    // then branch.
    typeInto(form->accountView, "6222 0000 1111");
    typeInto(form->ifscCodeA, "Harbour Bank");
    EXPECT_FALSE(form->footer->confirmBtn->isEnabled()) << "the branch is still empty";
    typeInto(form->ifscCodeB, "North Quay");
    ASSERT_TRUE(form->footer->confirmBtn->isEnabled());
    confirmWithCodes(form);
    ASSERT_FALSE(HasFatalFailure());
    // A refused add doesn't leave the screen, so the end of submitting() is what to wait for.
    // After it the same form is on top, its button works again and the typed bank name is still
    // held.
    ASSERT_TRUE(waitFor([&] { return !form->submitting(); }));
    settle(0.3);
    EXPECT_EQ(nav->topViewController(), form);
    EXPECT_TRUE(form->footer->confirmBtn->isEnabled());
    EXPECT_EQ(form->values.bankOrIFCS, std::optional<std::string>("Harbour Bank"));
    ASSERT_EQ(sent("otc/payment/add").size(), 1u);
    // "0" is the success code in a recorded answer, so anything else shows that the desk refused.
    EXPECT_NE(sent("otc/payment/add")[0].code, "0");
}

TEST_F(PaymentBindingScreen, APaypalAccountStopsAtSixtyFourCharacters) {
    auto form = open("otc.payment.paypal");
    typeInto(form->accountView, std::string(64, 'p'));
    // The extra letter goes through the window to the field that typeInto left focused. The value
    // must stay at the 64 letters already there, neither replaced nor extended.
    platform::UIWindow::sendText("q");
    platform::RunLoop::runPending();
    settle(0.2);
    EXPECT_EQ(form->values.account, std::string(64, 'p')) << "the 65th character is refused";
    auto other = open("otc.payment.swift");
    typeInto(other->accountView, std::string(120, 's'));
    EXPECT_EQ(other->values.account.size(), 120u) << "only PayPal's account has a limit here";
}

TEST_F(PaymentBindingScreen, EditingShowsTheProfileNameAndTheAccountAndPopsTwoSecondsAfterTheUpdate) {
    const auto uid = accounts->sharedModel()->uidOf(demo);
    // Each value differs on purpose: record name against profile name, account against remittance.
    // Whichever the form shows, the checks below can tell where it came from.
    ExchangeSim::OtcDesk::PaymentMethod wu;
    wu.payment = "otc.payment.western.union";
    wu.userName = "Old Name";
    wu.account = "Dana, Harbour St";
    wu.remittanceInformation = "someone else";
    std::int64_t id = 0;
    // Saved straight into the desk so that the later update has a record to hit. An empty code
    // means success here, unlike the "0" of a recorded answer.
    ASSERT_TRUE(exchange.otc().savePaymentMethod(uid, wu, &id).code.empty());
    auto old = std::make_shared<EXOTCPaymentListModel>();
    old->id = std::to_string(id);
    old->payment = wu.payment;
    old->userName = wu.userName;
    old->account = wu.account;
    old->remittanceInformation = wu.remittanceInformation;

    // Read-only: no footer, no delete.
    auto shown = open("otc.payment.western.union", old, false);
    EXPECT_TRUE(shown->footer->isHidden());
    // The delete item exists in a read-only form but is hidden; when adding, there is no item at
    // all.
    ASSERT_EQ(shown->navigation()->rightItems().size(), 1u);
    EXPECT_TRUE(shown->navigation()->rightItems()[0]->isHidden());
    EXPECT_FALSE(shown->accountView->isUserInteractionEnabled());
    nav->popViewControllerAnimated(false);
    settle(0.3);

    auto form = EXOTCPaymentAddNewVc::create();
    form->payTypeKey = old->payment;
    form->canEdit = true;
    form->oldPaymentModel = old;
    // The callback receives the tag less 1000, so 1002 must arrive as 2. Starting asked at -1
    // makes a missing call visible.
    form->tag = 1002;
    int asked = -1;
    form->deleteCallback = [&](int index) { asked = index; };
    nav->pushViewController(form, false);
    settle(0.5);
    EXPECT_EQ(form->nameView->input()->text(), "Dana Demo") << "the profile's name, not the record's";
    EXPECT_EQ(form->accountView->input()->text(), "Dana, Harbour St") << "the account, not the remittance";
    EXPECT_FALSE(form->footer->isHidden());
    ASSERT_EQ(form->navigation()->rightItems().size(), 1u);
    ASSERT_FALSE(form->navigation()->rightItems()[0]->isHidden());
    form->navigation()->rightItems()[0]->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(sent("otc/payment/delete").empty()) << "the opener deletes";

    typeInto(form->accountView, "Dana, Quay 4");
    confirmWithCodes(form);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitFor([&] { return !sent("otc/payment/update").empty(); }));
    // Lets the answer be handled, which starts the two-second delay. At about 1.5 seconds the form
    // must still be there; the further second takes it to about 2.5, past the delay, and it must
    // be gone.
    platform::RunLoop::runUntilQuiet(0.05);
    settle(1.5);
    EXPECT_TRUE(dropShown("common_tip_editSuccess"));
    EXPECT_EQ(nav->topViewController(), form) << "the update leaves after two seconds";
    settle(1);
    EXPECT_NE(nav->topViewController(), form);
    const auto updates = sent("otc/payment/update");
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(bindSent(updates[0], "id"), std::to_string(id));
    EXPECT_EQ(bindSent(updates[0], "remittanceInformation"), "Dana, Quay 4");
    EXPECT_EQ(bindSent(updates[0], "account"), "Dana, Quay 4");
    EXPECT_EQ(bindSent(updates[0], "qrcodeImg"), "") << "the old record's address goes back";
    const auto held = exchange.otc().paymentMethods(uid, false);
    EXPECT_EQ(held.back().remittanceInformation, "Dana, Quay 4");
}
