#include <memory>
#include <string>

#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/ledger/Ledger.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "keelbase/foundation/NSStringCaculate.hpp"
#include "libs/emptydata/EmptyDataSet.hpp"
#include "platform/ui/UIImageView.hpp"
#include "tests/journeys/OtcSteps.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/screens/NavCustomView.hpp"
#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/otc/EXCountDownBtnFooter.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCHomeVc.hpp"
#include "tradehall/otc/EXOTCOrderAppealVc.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/OTCTalkDetailsView.hpp"
#include "tradehall/otc/OTCTalkVC.hpp"

namespace journey {

namespace {

using namespace Tradehall;
using ExchangeSim::Accounts;

using otc::kBank;

// P2P trades against the desk's merchants, who take their turn a minute
// after theirs comes or, as some people do, never keep their side, and
// against the payee, whose turns the desk plays.
class OtcTradeFlowsJourney : public SweepJourney {
protected:
    Keelbase::Decimal decimal(const std::string& text) { return Keelbase::Decimal::parse(text); }
    // The desk's turn comes a minute on; the order shows it at its next 30-s reload.
    void deskTakesItsTurn(const EXOTCOrderDetailVC& detail, const char* status) {
        exchange().otcOrders().moveClock(ExchangeSim::OtcOrders::kMerchantActsAfterMs + 1'000);
        settle(EXOTCOrderDetailVC::kRefreshSeconds + 1);
        ASSERT_TRUE(waitUntil([&] { return otc::statusOf(detail) == status; })) << screen();
    }
    // The sale of 100 CNY to the first advert `take` takes, placed with the fund password: its order opens.
    std::shared_ptr<EXOTCOrderDetailVC> sellTo(EXOTCHomeContainerVc& home,
                                               const std::function<bool(const OTCSearchListItem&)>& take) {
        auto order = otc::openAdvertWhere(*this, home, true, take);
        if (!order) return nullptr;
        otc::typeAmount(*this, *order, "100");
        settle(1.1);
        tap("Place order");
        otc::confirmFundPassword(*this);
        auto detail = frontSoon<EXOTCOrderDetailVC>();
        EXPECT_TRUE(detail && waitUntil([&] { return detail->orderDetailModel.has_value(); })) << screen();
        return detail;
    }
    // The seller's release: the footer's button, the confirmation, the fund password.
    void release(EXOTCOrderDetailVC& detail) {
        ASSERT_TRUE(showsSoon("Release coin")) << screen();
        settle(1.1);
        tap(*detail.countDownFooter->rightBtn);
        auto alert = otc::payAlert(*this);
        ASSERT_TRUE(alert) << screen();
        EXPECT_TRUE(shows("Release only after the money has arrived in your account.")) << screen();
        // The seller is told what the payment is, not asked to pay it.
        EXPECT_TRUE(shows("Payment amount")) << screen();
        EXPECT_FALSE(shows("Amount to pay")) << screen();
        look();
        tap(*alert->positiveBtn);
        otc::confirmFundPassword(*this);
    }
    // The order's appeal for its first reason, `reason`, with a photo from the
    // album; back on the order, which is under appeal.
    void appealWithAPhoto(EXOTCOrderDetailVC& detail, const std::string& reason) {
        tap("Appeal");
        auto appeal = frontSoon<EXOTCOrderAppealVc>();
        ASSERT_TRUE(appeal) << screen();
        EXPECT_TRUE(shows(reason)) << "the side's reasons:\n" << screen();
        EXPECT_TRUE(showsSoon("Nickname  ", 10, true)) << "the other party's caption: " << screen();
        otc::LibraryPhoto photo;
        tap(*appeal->photoImg->tapBtn);
        ASSERT_TRUE(showsSoon("Choose from album")) << screen();
        tap("Choose from album");
        ASSERT_TRUE(waitUntil([&] { return appeal->imgUrl.has_value(); })) << screen();
        settle(1);
        look();
        tap("Submit");
        ASSERT_TRUE(showsSoon("Submit this appeal?")) << screen();
        tap("Confirm");
        ASSERT_TRUE(waitUntil([&] { return front<EXOTCOrderDetailVC>().get() == &detail; })) << screen();
        const auto problem = received("question/create_problem").back();
        EXPECT_EQ(sentParam(problem, "imageDataStr"), *appeal->imgUrl);
        EXPECT_EQ(sentParam(problem, "rqDescribe"), reason);
        EXPECT_EQ(sentParam(received("otc/complain_order").back(), "sequence"), *detail.sequenceId);
        ASSERT_TRUE(waitUntil([&] { return otc::statusOf(detail) == "5"; })) << screen();
        EXPECT_TRUE(showsSoon("Under appeal")) << screen();
    }
    // Before five minutes have passed since the payment, the appeal is refused.
    void tooEarlyToAppeal() {
        settle(1.1);
        tap("Appeal");
        EXPECT_TRUE(toastSoon("You can appeal 5 minutes after the payment.")) << screen();
        EXPECT_FALSE(front<EXOTCOrderAppealVc>());
        settle(3);
    }
    // The desk takes its while over the appeal; then the order, reopened from
    // "My orders", shows its decision.
    std::shared_ptr<EXOTCOrderDetailVC> decidedAndReopened(const std::string& sequence) {
        settle(ExchangeSim::OtcOrders::kDeskDecidesAfterMs / 1000 + 1);
        auto home = otc::backHome(*this);
        EXPECT_TRUE(home) << screen();
        return home ? otc::openFromMyOrders(*this, *home, sequence) : nullptr;
    }
    // From the appealed order, its chat with customer service: a photo of
    // the receipt from the album goes as a picture entry.
    void sendTheReceiptToCustomerService(EXOTCOrderDetailVC& detail) {
        ASSERT_TRUE(detail.chatBtn) << screen();
        tap(*detail.chatBtn);
        auto talk = frontSoon<OTCTalkVC>();
        ASSERT_TRUE(talk) << screen();
        EXPECT_EQ(talk->type, OTCTalkType::service);
        ASSERT_TRUE(showsSoon("Customer service")) << screen();
        auto& input = *talk->talkDetailsView()->talkInputView;
        ASSERT_FALSE(input.imgBtn->isHidden()) << "the appeal's chat takes pictures";
        // Typing first: the source sheet still rises from the bottom edge.
        fill("Type a message", "My bank receipt");
        otc::LibraryPhoto photo;
        mark();
        tap(*input.imgBtn);
        ASSERT_TRUE(showsSoon("Choose from album")) << screen();
        settle(1);
        const auto album = find("Choose from album").front().frame;
        EXPECT_GT(album.origin.y, 812 / 2.0) << "the sheet lies at the bottom:\n" << screen();
        look();
        tap("Choose from album");
        const auto& rows = talk->talkDetailsView()->serviceTableViewRowDatas;
        ASSERT_TRUE(waitUntil([&] { return !rows.empty() && rows.back().contentType == "2"; })) << screen();
        EXPECT_EQ(sentParam(received("question/reply_create").back(), "contentType"), "2");
        settle(1);
        tap(*talk->navCustomView()->popBtn());
        ASSERT_TRUE(waitUntil([&] { return front<EXOTCOrderDetailVC>().get() == &detail; })) << screen();
    }
};

}  // namespace

// A user without P2P orders opens "My orders": the list says so under the
// empty-list picture, both centred.
TEST_F(OtcTradeFlowsJourney, MyOrdersWithoutAnOrderShowTheEmptyListPicture) {
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    tap(*home->navigation()->rightItems().front());
    auto list = frontSoon<EXOTCHistoryListVc>();
    ASSERT_TRUE(list) << screen();
    ASSERT_TRUE(waitUntil([&] { return !received("order/otc/bystatus_v4").empty(); })) << screen();
    settle(1);
    ASSERT_TRUE(showsSoon("No records")) << screen();
    auto empty = emptydata::emptyDataSetView(*list->historyTable);
    ASSERT_TRUE(empty && empty->imageView()->image()) << "the list's placeholder shows its picture";
    const auto picture = frameOnScreen(*empty->imageView());
    const auto text = find("No records").front().frame;
    EXPECT_GT(picture.size.width, 40);
    EXPECT_GT(picture.size.height, 40);
    EXPECT_LT(picture.maxY(), text.origin.y) << "the text under the picture";
    const double middle = 375.0 / 2;
    EXPECT_NEAR(picture.origin.x + picture.size.width / 2, middle, 1);
    EXPECT_NEAR(text.origin.x + text.size.width / 2, middle, 1);
    look();
}

// A buyer pays 200 CNY for BTC to the cheapest merchant: the quantity is the
// amount cut to the coin's decimals and the desk takes it; a refusal is the
// desk's own message and leaves the form. The order lists the merchant's bank
// details, the confirmation names the method, payee and amount, and the
// merchant releases a minute after the payment: the coin is the buyer's.
TEST_F(OtcTradeFlowsJourney, ABuyerPaysAMerchantWhoReleasesTheCoin) {
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto buy = home->buyVc;
    ASSERT_TRUE(waitUntil([&] { return !buy->searchModel.advertList.empty(); })) << screen();
    tap(*buy->otcHeader->fiatBtn);
    ASSERT_TRUE(showsSoon("BTC")) << screen();
    tap("BTC");
    ASSERT_TRUE(waitUntil([&] {
        return !buy->searchModel.advertList.empty() && buy->otcHeader->fiatBtn->titleLabel->text() == "BTC";
    })) << screen();
    settle(1);
    // Every advertiser's dot shows, whether online or not.
    auto row = std::dynamic_pointer_cast<EXOTCHomeCell>(buy->homeTableView->cellForRowAtIndexPath({0, 0}));
    ASSERT_TRUE(row) << screen();
    EXPECT_FALSE(row->avatarView->onlineDot->isHidden());
    auto order = otc::openAdvertWhere(*this, *home, false, [&](const OTCSearchListItem& a) {
        return otc::takes(a, kBank) && otc::advertiser(*this, a).releases;
    });
    ASSERT_TRUE(order);
    const auto advert = order->wantedModel->advertId;
    EXPECT_TRUE(showsSoon("Coins bought on P2P can be withdrawn 24 hours after the order is completed.")) << screen();
    otc::typeAmount(*this, *order, "200");
    const auto quantity = order->caculateResult;
    ASSERT_EQ(quantity.size() - quantity.find('.'), 5u) << quantity << ": BTC's 4 decimals";
    look();

    // The desk refuses the first try: its message shows, and the form stays.
    settle(1.1);
    exchange().script({.path = "v4/otc/buy_order_save", .code = "10001", .msg = "This advert is being edited"});
    mark();
    tap("Place order");
    ASSERT_TRUE(showsSoon("This advert is being edited", 5)) << "a refusal is never silent:\n" << screen();
    EXPECT_EQ(front<EXOTCCreateOrderVC>(), order);
    EXPECT_TRUE(order->footerBtn->rightBtn->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !shows("This advert is being edited"); }, 15)) << screen();
    tap("Place order");
    auto detail = frontSoon<EXOTCOrderDetailVC>();
    ASSERT_TRUE(detail) << screen();
    ASSERT_TRUE(waitUntil([&] { return detail->orderDetailModel.has_value(); })) << screen();
    const auto sent = received("v4/otc/buy_order_save");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sentParam(sent.back(), "advertId"), advert);
    EXPECT_EQ(sentParam(sent.back(), "totalPrice"), "200");
    EXPECT_EQ(sentParam(sent.back(), "volume"), quantity);
    const auto& record = *detail->orderDetailModel;
    EXPECT_EQ(decimal(record.volume), decimal(quantity));

    // The merchant's bank details: who and where to pay.
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    ASSERT_FALSE(record.payment.empty()) << "the order lists the payee's methods";
    const auto payee = record.payment.front();
    EXPECT_EQ(payee.payment, kBank);
    for (const auto* field : {&payee.userName, &payee.account, &payee.bankName, &payee.bankOfDeposit}) {
        EXPECT_FALSE(field->empty());
        EXPECT_TRUE(shows(*field)) << *field << ":\n" << screen();
    }
    EXPECT_TRUE(shows("Card holder") && shows("Card number") && shows("Bank") && shows("Branch")) << screen();
    look();

    settle(1.1);
    tap("I have paid");
    auto alert = otc::payAlert(*this);
    ASSERT_TRUE(alert) << screen();
    EXPECT_TRUE(shows("Bank transfer")) << "the method paid by:\n" << screen();
    EXPECT_TRUE(shows(payee.userName)) << screen();
    EXPECT_TRUE(shows("Payment amount")) << screen();
    look();
    tap(*alert->positiveBtn);
    ASSERT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "2"; })) << screen();
    const auto paid = received("v4/otc/order_payed");
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(sentParam(paid.back(), "payment"), kBank);
    EXPECT_TRUE(showsSoon("Waiting for the coin")) << screen();

    const auto before = otc::otcAvailable(*this, Accounts::kDemoEmail, "BTC");
    deskTakesItsTurn(*detail, "3");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsSoon("Completed")) << screen();
    EXPECT_EQ(otc::otcAvailable(*this, Accounts::kDemoEmail, "BTC"), before.add(decimal(quantity)));
    look();

    // Back from the completed order: the P2P home, as its back button goes,
    // not the placing form with the order's amount still in it.
    back();
    ASSERT_TRUE(waitUntil([&] { return front<EXOTCHomeContainerVc>() == home; })) << screen();
    EXPECT_FALSE(otc::inStack<EXOTCCreateOrderVC>(*this)) << "the form is gone with its order";
    EXPECT_FALSE(shows("Place order")) << screen();
    look();
}

// 200 CNY of USDT at the best price, 7.08: the quantity, cut to the decimals
// USDT is shown with, is worth a little less than 200, and the desk, which
// judges it with those decimals, takes it.
TEST_F(OtcTradeFlowsJourney, TwoHundredCnyAtTheBestPriceArePlaced) {
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto order =
        otc::openAdvertWhere(*this, *home, false, [](const OTCSearchListItem& a) { return a.price == "7.08"; });
    ASSERT_TRUE(order);
    otc::typeAmount(*this, *order, "200");
    EXPECT_EQ(order->userInputField->bottomLeftLabel->text(), "≈28.2485 USDT");
    EXPECT_TRUE(order->footerBtn->rightBtn->isEnabled());
    settle(1.1);
    tap("Place order");
    auto detail = frontSoon<EXOTCOrderDetailVC>();
    ASSERT_TRUE(detail) << screen();
    ASSERT_TRUE(waitUntil([&] { return detail->orderDetailModel.has_value(); })) << screen();
    const auto sent = received("v4/otc/buy_order_save");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sentParam(sent.back(), "totalPrice"), "200");
    EXPECT_EQ(sentParam(sent.back(), "volume"), "28.2485");
    EXPECT_EQ(sentParam(sent.back(), "price"), "7.08");
    EXPECT_EQ(decimal(detail->orderDetailModel->totalPrice), decimal("200"));
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    look();
}

// An advert closed while its placing screen is open: the desk's refusal
// shows, the screen closes and the list it came from asks for the adverts
// again, without the closed one.
TEST_F(OtcTradeFlowsJourney, AnAdvertClosedWhilePlacingClosesTheScreenAndReloadsTheList) {
    const auto advert = otc::payeeAdvert(*this, "sell");
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto order =
        otc::openAdvertWhere(*this, *home, false, [&](const OTCSearchListItem& a) { return a.advertId == advert; });
    ASSERT_TRUE(order);
    otc::typeAmount(*this, *order, "100");
    ASSERT_TRUE(exchange().otc().close(otc::payeeUid(*this), std::stoll(advert)).code.empty());
    const auto searches = received("otc/search").size();
    settle(1.1);
    tap("Place order");
    ASSERT_TRUE(showsSoon("advert is closed", 5)) << "the refusal is the desk's own words:\n" << screen();
    ASSERT_TRUE(waitUntil([&] { return front<EXOTCHomeContainerVc>() == home; })) << screen();
    EXPECT_FALSE(front<EXOTCOrderDetailVC>());
    EXPECT_EQ(received("v4/otc/buy_order_save").size(), 1u);
    ASSERT_TRUE(waitUntil([&] { return received("otc/search").size() > searches; })) << "the list asks again";
    auto buy = home->buyVc;
    ASSERT_TRUE(waitUntil([&] { return !buy->searchModel.advertList.empty(); })) << screen();
    for (const auto& a : buy->searchModel.advertList) EXPECT_NE(a.advertId, advert);
    look();
}

// A seller sells 100 CNY of USDT to a buying merchant: the placing screen
// shows what the OTC account holds, the fund password places the order, the
// merchant pays a minute later and the seller releases the coin.
TEST_F(OtcTradeFlowsJourney, ASellerIsPaidByAMerchantAndReleasesTheCoin) {
    otc::makeDemoASeller(*this);
    ASSERT_FALSE(HasFatalFailure());
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto order = otc::openAdvertWhere(*this, *home, true, [&](const OTCSearchListItem& a) {
        return otc::takes(a, kBank) && a.userId != otc::payeeUid(*this) &&
               otc::advertiser(*this, a).paying == ExchangeSim::OtcDesk::Paying::pays;
    });
    ASSERT_TRUE(order);
    const auto held = otc::otcAvailable(*this, Accounts::kDemoEmail, "USDT");
    ASSERT_TRUE(showsSoon("Available: ", 5, true)) << "the seller's balance:\n" << screen();
    EXPECT_TRUE(shows(Keelbase::DecimalString1(held.toString(), 4) + " USDT", true)) << screen();
    EXPECT_FALSE(shows("Coins bought on P2P can be withdrawn 24 hours after the order is completed."));
    otc::typeAmount(*this, *order, "100");
    settle(1.1);
    tap("Place order");
    otc::confirmFundPassword(*this);
    ASSERT_FALSE(HasFatalFailure());
    auto detail = frontSoon<EXOTCOrderDetailVC>();
    ASSERT_TRUE(detail) << screen();
    ASSERT_TRUE(waitUntil([&] { return detail->orderDetailModel.has_value(); })) << screen();
    EXPECT_EQ(sentParam(received("v4/otc/sell_order_save").back(), "capitalPword"), std::string(otc::kFundPassword));
    const auto volume = decimal(detail->orderDetailModel->volume);
    EXPECT_EQ(otc::otcFrozen(*this, Accounts::kDemoEmail, "USDT"), volume) << "the sold coin is held";
    ASSERT_TRUE(showsSoon("Waiting for payment")) << screen();
    look();

    deskTakesItsTurn(*detail, "2");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(showsSoon("Release the coin")) << screen();
    EXPECT_EQ(detail->orderDetailModel->payKey, kBank) << "paid into the seller's own method";
    EXPECT_TRUE(shows("Your payment details")) << screen();
    release(*detail);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "3"; })) << screen();
    EXPECT_TRUE(showsSoon("Completed")) << screen();
    EXPECT_EQ(otc::otcAvailable(*this, Accounts::kDemoEmail, "USDT"), held.subtract(volume));
    EXPECT_TRUE(otc::otcFrozen(*this, Accounts::kDemoEmail, "USDT").isZero());
    look();
}

// The seller sells to a merchant who marks the order paid a minute later;
// the money never arrives, so five minutes on the seller appeals with a
// photo, and the desk, which finds no payment, cancels the sale: the coin
// comes back. Another order, which the payee cancels unpaid, ends cancelled
// by the buyer with the coin back too.
TEST_F(OtcTradeFlowsJourney, ASellerWhoseBuyerNeverPaidAppealsAndTheDeskGivesTheCoinBack) {
    otc::makeDemoASeller(*this);
    ASSERT_FALSE(HasFatalFailure());
    const auto advert = otc::payeeAdvert(*this, "buy", "7.50", kBank);
    const auto held = otc::otcAvailable(*this, Accounts::kDemoEmail, "USDT");
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto detail = sellTo(*home, [&](const OTCSearchListItem& a) {
        return otc::takes(a, kBank) && otc::advertiser(*this, a).paying == ExchangeSim::OtcDesk::Paying::falsely;
    });
    ASSERT_TRUE(detail && !HasFatalFailure());
    const auto sequence = *detail->sequenceId;
    ASSERT_TRUE(showsSoon("Waiting for payment")) << screen();
    // The buyer says it has paid: the order asks the seller to release.
    ASSERT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "2"; }, 100)) << screen();
    ASSERT_TRUE(showsSoon("Release the coin")) << screen();
    tooEarlyToAppeal();
    settle(ExchangeSim::OtcOrders::kAppealAfterMs / 1000 + 1);
    EXPECT_EQ(otc::statusOf(*detail), "2") << "nobody released meanwhile";

    appealWithAPhoto(*detail, "The buyer has not paid");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(otc::otcFrozen(*this, Accounts::kDemoEmail, "USDT").isZero()) << "held while the desk looks";

    // The desk finds no payment; the reopened order says how it ended.
    detail = decidedAndReopened(sequence);
    ASSERT_TRUE(detail);
    EXPECT_EQ(otc::statusOf(*detail), "9");
    EXPECT_TRUE(showsSoon("Cancelled by the appeal")) << screen();
    EXPECT_EQ(otc::otcAvailable(*this, Accounts::kDemoEmail, "USDT"), held);
    EXPECT_TRUE(otc::otcFrozen(*this, Accounts::kDemoEmail, "USDT").isZero());
    look();

    // Another sale, which the payee cancels before paying.
    home = otc::backHome(*this);
    ASSERT_TRUE(home) << screen();
    detail = sellTo(*home, [&](const OTCSearchListItem& a) { return a.advertId == advert; });
    ASSERT_TRUE(detail && !HasFatalFailure());
    EXPECT_FALSE(otc::otcFrozen(*this, Accounts::kDemoEmail, "USDT").isZero());
    ASSERT_TRUE(exchange().otcOrders().cancel(otc::payeeUid(*this), *detail->sequenceId).ok());
    settle(EXOTCOrderDetailVC::kRefreshSeconds + 1);
    ASSERT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "4"; })) << screen();
    EXPECT_TRUE(showsSoon("Cancelled by the buyer")) << screen();
    EXPECT_TRUE(otc::otcFrozen(*this, Accounts::kDemoEmail, "USDT").isZero());
    EXPECT_EQ(otc::otcAvailable(*this, Accounts::kDemoEmail, "USDT"), held);
    look();
}

// The buyer pays a merchant who keeps the coin; five minutes on the buyer
// appeals with a photo, sends customer service a picture of the receipt from
// the appeal's chat, and the desk, which finds the payment, releases the coin
// to the buyer: the order, shown again, says how it ended.
TEST_F(OtcTradeFlowsJourney, ABuyerWhoseSellerKeepsTheCoinAppealsAndTheDeskReleasesIt) {
    const auto held = otc::otcAvailable(*this, Accounts::kDemoEmail, "USDT");
    auto home = otc::openP2P(*this);
    ASSERT_TRUE(home);
    auto order = otc::openAdvertWhere(*this, *home, false, [&](const OTCSearchListItem& a) {
        return otc::takes(a, kBank) && !otc::advertiser(*this, a).releases;
    });
    ASSERT_TRUE(order);
    otc::typeAmount(*this, *order, "200");
    settle(1.1);
    tap("Place order");
    auto detail = frontSoon<EXOTCOrderDetailVC>();
    ASSERT_TRUE(detail) << screen();
    ASSERT_TRUE(showsSoon("Pay the seller")) << screen();
    const auto sequence = *detail->sequenceId;
    const auto volume = decimal(detail->orderDetailModel->volume);
    ASSERT_TRUE(detail->orderDetailModel->seller);
    const auto seller = detail->orderDetailModel->seller->uid;
    settle(1.1);
    tap("I have paid");
    auto alert = otc::payAlert(*this);
    ASSERT_TRUE(alert) << screen();
    tap(*alert->positiveBtn);
    ASSERT_TRUE(waitUntil([&] { return otc::statusOf(*detail) == "2"; })) << screen();
    tooEarlyToAppeal();
    settle(ExchangeSim::OtcOrders::kAppealAfterMs / 1000 + 1);
    EXPECT_EQ(otc::statusOf(*detail), "2") << "the seller has not released";

    appealWithAPhoto(*detail, "I paid but the seller has not released the coin");
    ASSERT_FALSE(HasFatalFailure());
    sendTheReceiptToCustomerService(*detail);
    ASSERT_FALSE(HasFatalFailure());

    detail = decidedAndReopened(sequence);
    ASSERT_TRUE(detail);
    EXPECT_EQ(otc::statusOf(*detail), "8");
    EXPECT_EQ(otc::tipOf(*detail), "The coin is in your OTC account.");
    EXPECT_EQ(otc::otcAvailable(*this, Accounts::kDemoEmail, "USDT"), held.add(volume));
    auto& ledger = exchange().ledger();
    EXPECT_TRUE(ledger.balance(ledger.account(seller, ExchangeSim::AccountKind::otc, "USDT")).frozen.isZero())
        << "the seller's held coin went to the buyer";
    look();
}

}  // namespace journey
