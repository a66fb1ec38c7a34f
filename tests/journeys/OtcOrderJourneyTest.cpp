/*
 * Drives the phone's P2P buying screens against a simulated exchange, then checks three things:
 * what the screens show, what the exchange received and what its ledger holds. Each test puts up
 * an advert for the payee, buys from it through the shared order helper and takes the open order
 * to a different end: release, cancellation, timeout or appeal. The phone plays the buyer by taps,
 * while the payee's moves are calls straight into the exchange, so the phone learns of them only
 * when it loads the order again. Time is advanced by settling, and the order of steps matters:
 * balances and request counts are read before the action they are compared with.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCOrderAppealVc.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/EXReconfirmAlertView.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey {

namespace {

using namespace Tradehall;
using ExchangeSim::Accounts;

std::string orderSent(const ExchangeSim::ReceivedRequest& request, const char* key) {
    const auto* object = request.params.if_object();
    const auto* value = object ? object->if_contains(key) : nullptr;
    if (!value) return "<none>";
    if (value->is_string()) return std::string(value->as_string());
    return "<other>";
}

// The demo account buys from the payee's selling advert; the payee acts
// through the exchange's control of the other party.
class OtcOrderJourney : public Journey {
protected:
    // The path is empty unless the test stored a photo. The error code overload keeps a failed
    // removal from throwing, so the base teardown still runs.
    void TearDown() override {
        std::error_code ec;
        if (!photo_.empty()) std::filesystem::remove(photo_, ec);
        Journey::TearDown();
    }

    std::string payeeUid() { return exchange().accounts().model().uidOf(std::string(Accounts::kPayeeEmail)); }
    std::string demoUid() { return exchange().accounts().model().uidOf(std::string(Accounts::kDemoEmail)); }
    // The payee's OTC USDT, available and held for orders.
    ExchangeSim::Ledger::Balance otcUsdt(std::string_view account) {
        (void)exchange().assets().otc(std::string(account));
        return exchange().ledger().balance(exchange().ledger().account(account, ExchangeSim::AccountKind::otc, "USDT"));
    }

    // The payee sells USDT below every other advert, paid by Alipay.
    std::string payeeAdvert(const char* limitMinutes = "15") {
        // The limits must admit the 100 CNY that the order helper types: it sits exactly on the
        // minimum trade. At 6.90 it takes about 14.49 of the 500 USDT on offer.
        ExchangeSim::OtcDesk::Advert a;
        a.owner = payeeUid();
        a.side = "sell";
        a.coin = "USDT";
        a.payCoin = "CNY";
        a.price = "6.90";
        a.volume = "500";
        a.minTrade = "100";
        a.maxTrade = "3000";
        a.limitTime = limitMinutes;
        a.payments = {"otc.payment.alipay"};
        // The method belongs to the same owner as the advert and carries the same key as its
        // payments list. The tests rely on both: the order's rows show this payee name, and the
        // paid request must carry this key.
        exchange().otc().addPaymentMethod(payeeUid(), {0, "otc.payment.alipay", "Pat Payee", "pat@pay.example", true});
        // The id goes out as text because the screen's models and the recorded requests are
        // compared with it as strings.
        return std::to_string(exchange().otc().add(a));
    }

    // From the root: logged in, the P2P buy page, the payee's advert, 100 CNY, placed.
    std::shared_ptr<EXOTCOrderDetailVC> placeBuyOrder(const std::string& advertId) {
        // The checks here are EXPECT because a fatal ASSERT cannot be used in a function that
        // returns a value. Where a missing screen or cell would leave a null pointer, the helper
        // returns null instead, so callers must assert on the result before using it.
        tap("Assets");
        EXPECT_TRUE(showsSoon("Welcome back👋")) << screen();
        logInAsDemo();
        tap("Trade");
        EXPECT_TRUE(showsSoon("Open orders")) << screen();
        tap("P2P");
        auto home = frontSoon<EXOTCHomeContainerVc>();
        if (!home) return nullptr;
        auto buy = home->buyVc;
        EXPECT_TRUE(waitUntil([&] { return !buy->searchModel.advertList.empty(); })) << screen();
        EXPECT_EQ(buy->searchModel.advertList.front().advertId, advertId) << "the cheapest advert is first";
        // The first row stands for the first advert in the list, the one just compared with the
        // payee's. The cast gives null when there is no cell or it is of another type.
        auto cell = std::dynamic_pointer_cast<EXOTCHomeCell>(buy->homeTableView->cellForRowAtIndexPath({0, 0}));
        EXPECT_TRUE(cell) << screen();
        if (!cell) return nullptr;
        tap(*cell->confirmBtn);
        auto order = frontSoon<EXOTCCreateOrderVC>();
        EXPECT_TRUE(order) << screen();
        if (!order) return nullptr;
        EXPECT_TRUE(waitUntil([&] { return order->wantedModel.has_value(); })) << screen();
        const auto checked = received("otc/validateAdvert_v4");
        EXPECT_EQ(checked.size(), 1u) << "the gate asks the exchange first";
        if (!checked.empty()) {
            // The request names the side from the buyer's view: "buy", although the advert itself
            // was entered as "sell".
            EXPECT_EQ(orderSent(checked.back(), "advertType"), "buy");
        }
        look();
        fill("Amount to pay", "100");
        // 100 / 6.90 is 14.49275..., cut down to four places; rounding to nearest would give
        // 14.4928. The same quantity must appear in the request and in the payee's held coin.
        EXPECT_EQ(order->userInputField->bottomLeftLabel->text(), "≈14.4927 USDT");
        EXPECT_TRUE(order->footerBtn->rightBtn->isEnabled());
        tap("Place order");
        auto detail = frontSoon<EXOTCOrderDetailVC>();
        EXPECT_TRUE(detail) << screen();
        if (!detail) return nullptr;
        // The detail screen can be in front before its order has loaded, and the model stays empty
        // until then.
        EXPECT_TRUE(waitUntil([&] { return detail->orderDetailModel.has_value(); })) << screen();
        const auto sent = received("v4/otc/buy_order_save");
        EXPECT_EQ(sent.size(), 1u) << "one order for one tap";
        if (!sent.empty()) {
            EXPECT_EQ(orderSent(sent.back(), "advertId"), advertId);
            EXPECT_EQ(orderSent(sent.back(), "totalPrice"), "100");
            EXPECT_EQ(orderSent(sent.back(), "volume"), "14.4927");
            EXPECT_EQ(orderSent(sent.back(), "type"), "price");
        }
        return detail;
    }

    // The message under the order's rows, which may lie below the visible rows.
    std::string tip(const EXOTCOrderDetailVC& detail) {
        // Without a footer of this type the result is empty text, so a comparison fails with a
        // readable message instead of dereferencing null.
        auto footer = std::dynamic_pointer_cast<EXOTCOrderDetailMsgFooter>(detail.orderDetailTable->tableFooterView());
        return footer ? footer->msgLabel->text() : std::string();
    }

    // Gives empty text while no order is loaded, so a wait can poll it from the start. The tests
    // meet "2" once paid, "3" once released, "4" once cancelled or timed out and "5" under appeal.
    std::string status(const EXOTCOrderDetailVC& detail) {
        return detail.orderDetailModel ? detail.orderDetailModel->status : std::string();
    }

    // A failed ASSERT leaves only this helper, not the test that called it, so callers check
    // HasFatalFailure() before going on.
    void markPaid(EXOTCOrderDetailVC& detail) {
        tap("I have paid");
        ASSERT_TRUE(showsSoon("Confirm your payment")) << screen();
        look();
        tap("Confirm");
        ASSERT_TRUE(waitUntil([&] { return status(detail) == "2"; })) << screen();
        const auto paid = received("v4/otc/order_payed");
        ASSERT_EQ(paid.size(), 1u);
        EXPECT_EQ(orderSent(paid.back(), "payment"), "otc.payment.alipay");
    }

    void putPhotoInLibrary() {
        // One flat colour makes the photo recognisable later: 0.9, 0.4 and 0.2 of 255 are about
        // 230, 102 and 51, the values the appeal test looks for in the tile.
        auto image = Keelbase::getImageWithColor(platform::UIColor::colorWithRed(0.9, 0.4, 0.2), {400, 300});
        ASSERT_TRUE(image);
        const auto bytes = image->jpegData(0.9);
        // The process id keeps test processes running side by side from writing the same file. The
        // path is stored before the write, so teardown also removes a file that was only partly
        // written.
        photo_ = std::filesystem::temp_directory_path() / ("otc-appeal-" + std::to_string(::getpid()) + ".jpg");
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the library is pointed at the file.
        std::ofstream(photo_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        platform::DeviceStandIns::shared().libraryImage = photo_;
    }

    // Empty until a test puts a photo in the library; teardown uses that to tell whether there is
    // a file to remove.
    std::filesystem::path photo_;
};

}  // namespace

// The demo account buys 100 CNY of USDT from the payee's advert: the payee's
// coin is held, the buyer marks the order paid with the advert's payment
// method, the payee releases and both OTC balances move by the quantity.
TEST_F(OtcOrderJourney, ABuyOrderIsPaidReleasedAndBothBalancesMove) {
    const auto advertId = payeeAdvert();
    // Must be read before the order is placed, since the final check is this balance plus the
    // quantity bought.
    const auto buyerBefore = otcUsdt(Accounts::kDemoEmail);
    auto detail = placeBuyOrder(advertId);
    ASSERT_TRUE(detail);
    const auto sequence = *detail->sequenceId;
    // Compares the payee's whole frozen balance, so it also shows that nothing else of the payee's
    // is held.
    EXPECT_EQ(otcUsdt(Accounts::kPayeeEmail).frozen, Keelbase::Decimal::parse("14.4927"));
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    EXPECT_EQ(tip(*detail), "Pay the seller within the time left, then tap I have paid.");
    EXPECT_TRUE(shows("Pat Payee")) << "the payee's rows: " << screen();
    EXPECT_TRUE(shows("Alipay account")) << screen();
    EXPECT_TRUE(detail->countDownFooter->isCounting());
    look();
    docsPicture("tradehall-otc-order-detail.png");

    markPaid(*detail);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(tip(*detail), "Waiting for the seller to release the coin.");
    EXPECT_FALSE(detail->countDownFooter->isCounting()) << "the countdown stops once paid";
    look();

    // This acts on the exchange alone. The open screen still shows the order as paid until its
    // next refresh.
    ASSERT_TRUE(exchange().otcOrders().release(payeeUid(), sequence).ok());
    // The buyer's paid order refreshes every 30 s.
    settle(31);
    ASSERT_TRUE(waitUntil([&] { return status(*detail) == "3"; })) << screen();
    EXPECT_EQ(tip(*detail), "The coin is in your OTC account.");
    EXPECT_TRUE(detail->countDownFooter->isHidden());
    look();
    const auto moved = Keelbase::Decimal::parse("14.4927");
    EXPECT_EQ(otcUsdt(Accounts::kDemoEmail).available, buyerBefore.available.add(moved));
    EXPECT_TRUE(otcUsdt(Accounts::kPayeeEmail).frozen.isZero());
    // The coin left the available balance when it was held, and the release must not return it:
    // the payee ends at the starting amount less 14.4927, with nothing frozen.
    EXPECT_EQ(otcUsdt(Accounts::kPayeeEmail).available,
              Keelbase::Decimal::parse(ExchangeSim::AssetBalances::kStartingOtcUsdt).subtract(moved));
}

// The buyer cancels an unpaid order after ticking that nothing was paid: the
// payee's coin comes back and the order shows why it ended.
TEST_F(OtcOrderJourney, TheBuyerCancelsAnUnpaidOrder) {
    auto detail = placeBuyOrder(payeeAdvert());
    ASSERT_TRUE(detail);
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    tap(*detail->countDownFooter->leftBtn);
    ASSERT_TRUE(showsSoon("I have not paid the seller")) << screen();
    // Polls for up to five seconds and keeps the alert it finds. On a timeout it yields null,
    // which the next line turns into a failure.
    auto alert = [&]() -> std::shared_ptr<EXReconfirmAlertView> {
        std::shared_ptr<EXReconfirmAlertView> found;
        waitUntil([&] { return (found = onScreen<EXReconfirmAlertView>()) != nullptr; }, 5);
        return found;
    }();
    ASSERT_TRUE(alert) << screen();
    EXPECT_FALSE(alert->positiveBtn->isEnabled()) << "confirm waits for the tick";
    look();
    tap(*alert->checkCondition);
    EXPECT_TRUE(alert->positiveBtn->isEnabled());
    tap(*alert->positiveBtn);
    ASSERT_TRUE(waitUntil([&] { return status(*detail) == "4"; })) << screen();
    EXPECT_EQ(received("otc/order_cancel").size(), 1u);
    // A timed-out order also ends in status "4", so this text is what tells the buyer's
    // cancellation from a missed payment.
    EXPECT_TRUE(showsSoon("Cancelled by the buyer")) << screen();
    EXPECT_TRUE(detail->countDownFooter->isHidden());
    EXPECT_TRUE(otcUsdt(Accounts::kPayeeEmail).frozen.isZero());
    look();
}

// An order left unpaid runs out: the countdown reaches 0s on the virtual
// clock, the order reloads once and the exchange has cancelled it.
TEST_F(OtcOrderJourney, AnUnpaidOrderTimesOut) {
    auto detail = placeBuyOrder(payeeAdvert("1"));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    // The limit was given as 1 minute and is read back here as seconds left. The range of 51 to 60
    // leaves room for the few seconds spent opening the order.
    const auto left = std::stoi(detail->orderDetailModel->limitTime);
    EXPECT_GT(left, 50);
    EXPECT_LE(left, 60) << "one minute from milliseconds to seconds";
    // Counted before the clock moves, because opening the order has already loaded it. The later
    // check asks for at least one load more than this.
    const auto loads = received("v4/otc/order_detail").size();
    // One second past the longest time that can be left, 60.
    settle(61);
    ASSERT_TRUE(waitUntil([&] { return status(*detail) == "4"; })) << screen();
    EXPECT_GE(received("v4/otc/order_detail").size(), loads + 1);
    EXPECT_TRUE(showsSoon("Not paid in time")) << screen();
    EXPECT_TRUE(otcUsdt(Accounts::kPayeeEmail).frozen.isZero());
    look();
}

// A paid order can be appealed only after five minutes: then the appeal
// files a problem report with a photo from the library and names it in the
// complaint; the appellant takes the appeal back from the order.
TEST_F(OtcOrderJourney, AnAppealWithAPhotoAfterFiveMinutesIsCancelledAgain) {
    auto detail = placeBuyOrder(payeeAdvert());
    ASSERT_TRUE(detail);
    markPaid(*detail);
    ASSERT_FALSE(HasFatalFailure());
    tap("Appeal");
    EXPECT_TRUE(showsSoon("You can appeal 5 minutes after the payment.")) << screen();
    EXPECT_FALSE(front<EXOTCOrderAppealVc>());
    // The phone and the desk count the five minutes on one clock.
    settle(301);
    // Five minutes are 300 seconds, and the 301 just settled go one past that, so the same tap now
    // opens the appeal screen.
    tap("Appeal");
    auto appeal = frontSoon<EXOTCOrderAppealVc>();
    ASSERT_TRUE(appeal) << screen();
    EXPECT_TRUE(shows("I paid but the seller has not released the coin")) << screen();
    look();
    // The photo has to be in place before the album is chosen below, since that is where the
    // picked image comes from.
    putPhotoInLibrary();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(shows("Upload evidence")) << screen();
    EXPECT_TRUE(shows("Notes")) << "the explanation's heading:\n" << screen();
    // Kept from before the upload, to show afterwards that the upload did not overwrite this
    // label.
    const auto explanation = appeal->tipMsgContentLabel->text();
    tap(*appeal->photoImg->tapBtn);
    ASSERT_TRUE(showsSoon("Choose from album")) << screen();
    tap("Choose from album");
    ASSERT_TRUE(waitUntil([&] { return appeal->imgUrl.has_value(); })) << screen();
    EXPECT_EQ(appeal->tipMsgContentLabel->text(), explanation) << "an upload leaves the explanation";
    // The tile shows the chosen photo, then the exchange's copy of it once that arrives.
    const auto tile = appeal->photoImg->iconView->image();
    // Both images must exist before a pixel is read through the pointer.
    ASSERT_TRUE(tile && appeal->selectedImg);
    // The centre pixel stays clear of whatever the tile's edges show. The tolerance of 12 absorbs
    // the small colour shifts of JPEG compression.
    const auto middle = tile->pixelAt(tile->pixelWidth() / 2, tile->pixelHeight() / 2);
    EXPECT_NEAR(middle.r, 230, 12) << "the tile shows the photo";
    EXPECT_NEAR(middle.g, 102, 12) << "the tile shows the photo";
    EXPECT_NEAR(middle.b, 51, 12) << "the tile shows the photo";
    look();
    // The upload's cover fades out after the address lands; it takes taps until gone.
    settle(1);
    tap("Submit");
    ASSERT_TRUE(showsSoon("Submit this appeal?")) << screen();
    tap("Confirm");
    // Compares pointers: the appeal must return to the very detail screen it came from, not open a
    // second one, because the checks below go on reading that object.
    ASSERT_TRUE(waitUntil([&] { return front<EXOTCOrderDetailVC>() == detail; })) << screen();
    const auto problems = received("question/create_problem");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(orderSent(problems.back(), "rqType"), "7");
    EXPECT_EQ(orderSent(problems.back(), "rqDescribe"), "I paid but the seller has not released the coin");
    // The report carries the address the upload returned, not the image's bytes.
    EXPECT_EQ(orderSent(problems.back(), "imageDataStr"), *appeal->imgUrl);
    const auto complaints = received("otc/complain_order");
    ASSERT_EQ(complaints.size(), 1u);
    // The complaint needs the id kept on the appeal screen, which ties it to the problem report
    // filed before it.
    EXPECT_EQ(orderSent(complaints.back(), "complainId"), *appeal->complainId);
    ASSERT_TRUE(waitUntil([&] { return status(*detail) == "5"; })) << screen();
    EXPECT_TRUE(showsSoon("Appeal under review")) << screen();
    look();
    tap("Cancel appeal");
    ASSERT_TRUE(showsSoon("Cancel your appeal?")) << screen();
    tap("Confirm");
    // Taking the appeal back returns the order to paid, not to cancelled, so the seller's release
    // is still awaited.
    ASSERT_TRUE(waitUntil([&] { return status(*detail) == "2"; })) << screen();
    EXPECT_EQ(received("otc/complain_cancel").size(), 1u);
}

}  // namespace journey
