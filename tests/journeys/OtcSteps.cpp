/*
 * Carries out the steps of a P2P trade for the journeys, some through the app's screens and some
 * directly on the simulated exchange. Setup steps prepare the payee's adverts and the demo
 * account's rights; the screen steps then go from the P2P home to an advert or an order and hand
 * back the screen reached. State lives in the journey passed in, so the order of calls matters: a
 * step expects the screen the previous one left in front. Steps that return a screen report
 * failures without stopping the test and may return null, which the caller must check.
 */
#include "tests/journeys/OtcSteps.hpp"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <variant>

#include "exchange-sim/account/AccountEndpoints.hpp"
#include "exchange-sim/account/Accounts.hpp"
#include "exchange-sim/assets/AssetBalances.hpp"
#include "exchange-sim/otc/OtcDesk.hpp"
#include "exchange-sim/otc/OtcOrders.hpp"
#include "exchange-sim/security/Security.hpp"
#include "keelbase/ui/extensions/UIImageEx.hpp"
#include "platform/graphics/UIColor.hpp"
#include "platform/services/DeviceServices.hpp"
#include "platform/ui/UINavigationController.hpp"
#include "platform/ui/UIScrollView.hpp"
#include "tradehall/app/Application.hpp"
#include "tradehall/base/kit/fields/EXWithDrawAmountField.hpp"
#include "tradehall/base/kit/screens/EXNavigation.hpp"
#include "tradehall/base/kit/screens/NavController.hpp"
#include "tradehall/base/kit/views/alerts/EXConfirmPayAlert.hpp"
#include "tradehall/otc/EXOTCCreateOrderVC.hpp"
#include "tradehall/otc/EXOTCHistoryListVc.hpp"
#include "tradehall/otc/EXOTCHomeCell.hpp"
#include "tradehall/otc/EXOTCHomeContainerVc.hpp"
#include "tradehall/otc/EXOTCHomeVc.hpp"
#include "tradehall/otc/EXOTCManagerVC.hpp"
#include "tradehall/otc/EXOTCOrderDetailVC.hpp"
#include "tradehall/otc/EXOTCSearch.hpp"
#include "tradehall/otc/EXPublishAdvertiseMarkVc.hpp"
#include "tradehall/shell/startup/AppDelegate.hpp"

namespace journey::otc {

using ExchangeSim::Accounts;
using namespace Tradehall;

std::string uidOf(SweepJourney& j, std::string_view mail) {
    return j.exchange().accounts().model().uidOf(std::string(mail));
}

std::string demoUid(SweepJourney& j) {
    return uidOf(j, Accounts::kDemoEmail);
}

std::string payeeUid(SweepJourney& j) {
    return uidOf(j, Accounts::kPayeeEmail);
}

// Returns the desk's number for the advert as text. The payment method is put in place before the
// advert is added, so the advert never names a kind the payee lacks.
std::string payeeAdvert(SweepJourney& j, std::string_view side, std::string_view price, std::string_view payment,
                        std::string_view limitMinutes) {
    auto& desk = j.exchange().otc();
    const auto payee = payeeUid(j);
    ExchangeSim::OtcDesk::Advert a;
    a.owner = payee;
    a.side = std::string(side);
    a.coin = "USDT";
    a.payCoin = "CNY";
    a.price = std::string(price);
    a.volume = "500";
    a.minTrade = "100";
    a.maxTrade = "3000";
    a.limitTime = std::string(limitMinutes);
    a.payments = {std::string(payment)};
    // Adds a method only if the payee holds none of this kind. A second call with
    // "otc.payment.alipay" finds the first one and adds just the advert.
    const auto held = desk.paymentMethods(payee, true);
    if (std::none_of(held.begin(), held.end(), [&](const auto& m) { return m.payment == payment; }))
        desk.addPaymentMethod(payee, {0, std::string(payment), "Pat Payee", "pat@pay.example", true});
    return std::to_string(desk.add(a));
}

// The authenticator is bound only while the fund password is set, since that call needs its code.
// Afterwards the account is unbound but its profile still reports "1", so the app treats it as
// bound while the login asks for nothing.
void makeDemoASeller(SweepJourney& j) {
    auto& accounts = *j.exchange().accounts().sharedModel();
    const std::string demo(Accounts::kDemoEmail);
    // The fund password is set with the authenticator, which the login then does not ask for.
    accounts.setGoogleAuth(demo, true);
    // The result is a variant, and any outcome other than Done stops the setup here.
    ASSERT_TRUE(std::holds_alternative<ExchangeSim::Security::Done>(j.exchange().security().setFundPassword(
        demo, std::string(kFundPassword), "", std::string(Accounts::kGoogleCode))));
    accounts.setGoogleAuth(demo, false);
    accounts.setProfileField(demo, "googleStatus", R"("1")");
}

void makeDemoAMerchant(SweepJourney& j) {
    // This profile entry only makes the account a merchant; the right to sell comes from the
    // seller setup below, so both are needed.
    j.exchange().accounts().sharedModel()->setProfileField(std::string(Accounts::kDemoEmail), "otcCompanyInfo",
                                                           R"({"status": "0"})");
    makeDemoASeller(j);
}

// Checks here are non-fatal because a fatal assertion cannot be used in a function that returns a
// value. The caller gets null if the page never came.
std::shared_ptr<EXOTCHomeContainerVc> p2pHome(SweepJourney& j) {
    j.tap("Trade");
    EXPECT_TRUE(j.showsSoon("Open orders")) << j.screen();
    j.tap("P2P");
    auto home = j.frontSoon<EXOTCHomeContainerVc>();
    EXPECT_TRUE(home) << j.screen();
    return home;
}

// Needs a logged-out app: the assets tab must lead to the login screen, whose greeting is awaited
// before the mail is entered.
std::shared_ptr<EXOTCHomeContainerVc> openP2P(SweepJourney& j, std::string_view mail) {
    j.tap("Assets");
    EXPECT_TRUE(j.showsSoon("Welcome back👋")) << j.screen();
    j.logInAs(std::string(mail));
    return p2pHome(j);
}

std::shared_ptr<EXOTCCreateOrderVC> openFirstAdvert(SweepJourney& j, EXOTCHomeContainerVc& home, bool sell) {
    return openAdvertWhere(j, home, sell, [](const OTCSearchListItem&) { return true; });
}

// Compares the payment's key exactly; an advert without payments takes none.
bool takes(const OTCSearchListItem& advert, std::string_view payment) {
    return std::any_of(advert.payments.begin(), advert.payments.end(),
                       [&](const OTCPaymentModel& p) { return p.key == payment; });
}

// Only rows visible now are considered, without scrolling, so a matching advert further down
// counts as not found. Failures are fatal but only leave this function, so callers have to check
// for them.
void tapAdvertWhere(SweepJourney& j, EXOTCHomeContainerVc& home, bool sell,
                    const std::function<bool(const OTCSearchListItem&)>& take) {
    // The page's own tab: a row of the sell page reads "Sell" too.
    if (home.selectIndex != (sell ? 1 : 0)) j.tap(*home.otcPageTitle->titleBar->titleBtns.at(sell ? 1 : 0));
    auto page = sell ? home.sellVc : home.buyVc;
    // The page may still be loading after a tab change, and its table has no useful rows until the
    // adverts are in.
    ASSERT_TRUE(j.waitUntil([&] { return !page->searchModel.advertList.empty(); })) << j.screen();
    std::shared_ptr<EXOTCHomeCell> cell;
    for (const auto& path : page->homeTableView->indexPathsForVisibleRows()) {
        // The table's rows and the advert list can differ during a reload. With rows 0 to 4 on
        // screen and 3 adverts in the list, rows 3 and 4 are skipped instead of read past the end.
        const auto& list = page->searchModel.advertList;
        if (path.row < static_cast<int>(list.size()) && take(list[path.row])) {
            cell = std::dynamic_pointer_cast<EXOTCHomeCell>(page->homeTableView->cellForRowAtIndexPath(path));
            break;
        }
    }
    ASSERT_TRUE(cell) << "no such advert in sight:\n" << j.screen();
    // The sell page's checks wait for the balance and the payment methods.
    j.settle(1);
    j.tap(*cell->confirmBtn);
}

std::shared_ptr<EXOTCCreateOrderVC> openAdvertWhere(SweepJourney& j, EXOTCHomeContainerVc& home, bool sell,
                                                    const std::function<bool(const OTCSearchListItem&)>& take) {
    tapAdvertWhere(j, home, sell, take);
    // Stops before waiting for a screen that no tap has opened. It also returns null if the test
    // had already failed fatally earlier.
    if (::testing::Test::HasFatalFailure()) return nullptr;
    auto order = j.frontSoon<EXOTCCreateOrderVC>();
    EXPECT_TRUE(order) << j.screen();
    if (order) {
        // The screen appears before its advert has loaded, and later steps depend on the loaded
        // advert.
        EXPECT_TRUE(j.waitUntil([&] { return order->wantedModel.has_value(); })) << j.screen();
    }
    return order;
}

// Writes a 400 by 300 single-colour JPEG and names it as the album's picture. The process id keeps
// parallel test processes apart, but two of these alive in one process would share a file, so use
// one at a time.
LibraryPhoto::LibraryPhoto() {
    auto image = Keelbase::getImageWithColor(platform::UIColor::colorWithRed(0.9, 0.4, 0.2), {400, 300});
    const auto bytes = image->jpegData(0.9);
    path_ = (std::filesystem::temp_directory_path() / ("otc-photo-" + std::to_string(::getpid()) + ".jpg")).string();
    // The stream is a temporary, closed and flushed at the end of this statement, so the file is
    // complete before its path is handed on.
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    platform::DeviceStandIns::shared().libraryImage = path_;
}

// The overload with an error code does not throw on a file that is already gone, which matters in
// a destructor.
LibraryPhoto::~LibraryPhoto() {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
}

// Presses nothing if the home is already in front, and at most four times otherwise. From deeper
// in the stack the final wait ends in null.
std::shared_ptr<EXOTCHomeContainerVc> backHome(SweepJourney& j) {
    for (int i = 0; i < 4 && !j.front<EXOTCHomeContainerVc>(); ++i) {
        j.back();
        j.settle(1);
    }
    return j.frontSoon<EXOTCHomeContainerVc>();
}

// The tap gives the field the focus and nothing is cleared, so this expects an empty field.
void typeAmount(SweepJourney& j, EXOTCCreateOrderVC& order, std::string_view amount) {
    j.tap(*order.userInputField->input());
    j.type(amount);
    j.settle(0.3);
}

std::shared_ptr<EXOTCOrderDetailVC> openFromMyOrders(SweepJourney& j, EXOTCHomeContainerVc& home,
                                                     const std::string& sequence) {
    // "My orders" is the first item on the right of the navigation bar. An empty bar is reported
    // and ends the step, as front() on an empty list is undefined.
    const auto items = home.navigation()->rightItems();
    EXPECT_FALSE(items.empty()) << j.screen();
    if (items.empty()) return nullptr;
    j.tap(*items.front());
    return openFromTheList(j, sequence);
}

std::shared_ptr<EXOTCOrderDetailVC> openFromTheList(SweepJourney& j, const std::string& sequence, bool loaded) {
    auto list = j.frontSoon<EXOTCHistoryListVc>();
    EXPECT_TRUE(list) << j.screen();
    if (!list) return nullptr;
    // Searched anew on each poll because the list can load or reload meanwhile; -1 stands for not
    // there yet.
    const auto rowOf = [&]() -> int {
        const auto& orders = list->historyModel.orderList;
        for (std::size_t i = 0; i < orders.size(); ++i)
            if (orders[i].sequence == sequence) return static_cast<int>(i);
        return -1;
    };
    EXPECT_TRUE(j.waitUntil([&] { return rowOf() >= 0; })) << j.screen();
    const int row = rowOf();
    // Both a missing order and a row without a cell end up as null here, so one check below covers
    // the two cases.
    auto cell = row < 0 ? nullptr : list->historyTable->cellForRowAtIndexPath({row, 0});
    EXPECT_TRUE(cell) << "the order's row is in sight:\n" << j.screen();
    if (!cell) return nullptr;
    j.tap(*cell);
    auto detail = j.frontSoon<EXOTCOrderDetailVC>();
    EXPECT_TRUE(detail) << j.screen();
    // Pass false for loaded when the detail is meant to fail its load; waiting for the model would
    // then run into the timeout.
    if (detail && loaded) {
        EXPECT_TRUE(j.waitUntil([&] { return detail->orderDetailModel.has_value(); })) << j.screen();
    }
    return detail;
}

void confirmFundPassword(SweepJourney& j) {
    // The sheet comes up after the step that asks for it, so filling waits until its field is
    // there.
    ASSERT_TRUE(j.showsFieldSoon("Enter your fund password")) << j.screen();
    j.fill("Enter your fund password", kFundPassword);
    j.tap("Confirm");
}

namespace {

// The result of the assets call is dropped; the figures come from the ledger entry for this
// account, kind and coin.
ExchangeSim::Ledger::Balance otcBalance(SweepJourney& j, std::string_view account, std::string_view coin) {
    (void)j.exchange().assets().otc(std::string(account));
    auto& ledger = j.exchange().ledger();
    return ledger.balance(ledger.account(account, ExchangeSim::AccountKind::otc, coin));
}

}  // namespace

// Each call reads the ledger again, so a test can take the value before and after a step and
// compare. Available and frozen are separate parts of one balance.
Keelbase::Decimal otcAvailable(SweepJourney& j, std::string_view account, std::string_view coin) {
    return otcBalance(j, account, coin).available;
}

Keelbase::Decimal otcFrozen(SweepJourney& j, std::string_view account, std::string_view coin) {
    return otcBalance(j, account, coin).frozen;
}

// Waits up to five seconds and reports nothing itself; null means no alert came, and the caller
// decides whether that is a failure.
std::shared_ptr<EXConfirmPayAlert> payAlert(SweepJourney& j) {
    std::shared_ptr<EXConfirmPayAlert> alert;
    j.waitUntil([&] { return (alert = j.onScreen<EXConfirmPayAlert>()) != nullptr; }, 5);
    return alert;
}

// Empty until the order has loaded, so it can be polled against an expected status from the moment
// the screen opens.
std::string statusOf(const EXOTCOrderDetailVC& detail) {
    return detail.orderDetailModel ? detail.orderDetailModel->status : std::string();
}

// Empty too when the table has no footer or one of another class, so a missing message is no
// crash.
std::string tipOf(const EXOTCOrderDetailVC& detail) {
    auto footer = std::dynamic_pointer_cast<EXOTCOrderDetailMsgFooter>(detail.orderDetailTable->tableFooterView());
    return footer ? footer->msgLabel->text() : std::string();
}

// The entry shows only for a merchant, so the demo account must have been made one first. The wait
// for "Buy adverts" makes sure the manager's content is up.
std::shared_ptr<EXOTCManagerVC> openMyAds(SweepJourney& j) {
    EXPECT_TRUE(j.showsSoon("My ads")) << j.screen();
    j.tap("My ads");
    auto manager = j.frontSoon<EXOTCManagerVC>();
    EXPECT_TRUE(manager) << j.screen();
    EXPECT_TRUE(j.showsSoon("Buy adverts")) << j.screen();
    return manager;
}

// Compares positions in the scroll view's content and keeps a margin of 20. With height 600 and
// offset 0, a view from 700 to 750 is below 580, so the finger drags up; at offset 300 it fits
// between 320 and 880. A view taller than the band never fits, and after 16 drags the function
// returns without a failure.
void bringIntoView(SweepJourney& j, EXPublishAdvertiseMarkVc& form, const platform::UIView& view) {
    for (int i = 0; i < 16; ++i) {
        const auto f = view.convertRectToView(view.bounds(), form.baseScr.get());
        const double top = form.baseScr->contentOffset().y;
        const double height = form.baseScr->bounds().size.height;
        if (f.origin.y >= top + 20 && f.origin.y + f.size.height <= top + height - 20) return;
        if (f.origin.y > top) {
            j.drag({8, 600}, {8, 450}, 1.0);
        } else {
            j.drag({8, 300}, {8, 450}, 1.0);
        }
        j.settle(1);
    }
}

// The number of presses is fixed before the first one: a row holding "12.5" gets four backspaces
// and an empty row none. The row is scrolled into view first, because the tap needs it on screen.
void typeInto(SweepJourney& j, EXPublishAdvertiseMarkVc& form, EXWithDrawAmountField& field, std::string_view text) {
    bringIntoView(j, form, field);
    j.tap(*field.input());
    // What the row held goes first, a key at a time.
    for (std::size_t i = field.input()->text().size(); i > 0; --i)
        j.press({platform::UIKeyboardHIDUsage::keyboardDeleteOrBackspace, 0, {}});
    j.type(text);
    j.settle(0.3);
}

// An empty list when the app or its navigation controller is not there, so a search through the
// stack then finds nothing instead of failing.
std::vector<std::shared_ptr<platform::UIViewController>> stack(SweepJourney& j) {
    auto delegate = j.app ? j.app->delegate() : nullptr;
    if (!delegate || !delegate->navController) return {};
    return delegate->navController->viewControllers();
}

// Returned by value: a snapshot, so ask again after an order moves on to see new figures.
ExchangeSim::OtcDesk::Merchant advertiser(SweepJourney& j, const OTCSearchListItem& advert) {
    return j.exchange().otc().merchant(advert.userId);
}

}  // namespace journey::otc
