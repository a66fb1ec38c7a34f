/*
 * Drives the contract order form as a user would, by touches and typing, and checks both what the
 * form shows and what reaches the simulated server. Set-up logs in, puts the form in a window,
 * gives it a model with the simulator's current price, and connects its blocks to counters and to
 * the order request. A tap on the buy button therefore runs through the form's own checks, perhaps
 * a confirmation card, then the trade block and the network. Most tests follow that path and stop
 * it at a chosen point; others call form methods directly to check layout, conversion or price
 * limits. The confirmation preference lives in shared user defaults, so tear-down clears it.
 */
#include <gtest/gtest.h>
#include "tests/support/PlainMoneyAction.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "keelbase/foundation/TextTemplate.hpp"
#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "libs/progresshud/ProgressHUD.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NotificationCenter.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/Bundle.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "platform/ui/UIViewController.hpp"
#include "platform/ui/UIWindow.hpp"
#include "swap/info/EXSLoginView.hpp"
#include "swap/maths/EXSDecimalText.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/orderentry/EXContractMakeOrderView.hpp"
#include "swap/orderentry/EXOrderTypeShowAlert.hpp"
#include "swap/orderentry/EXSliderInputView.hpp"
#include "swap/orderentry/EXSwapDoubleComfirmAlertView.hpp"
#include "swap/orderentry/EXSwapMarkOrderViewModel.hpp"
#include "swap/orders/EXContractOrderRequests.hpp"
#include "swap/trading/EXAvailableView.hpp"
#include "swap/ui/EXSBorderField.hpp"
#include "swap/ui/EXSBouncedView.hpp"
#include "swap/ui/EXSButton.hpp"
#include "swap/ui/EXSDirectionButton.hpp"
#include "swap/ui/EXSStepInputView.hpp"
#include "swap/ui/SLSwapDetailViews.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/core/ContractTouchFixture.hpp"
#include "tests/swap/core/FakeSwapPlatformHost.hpp"

using platform::RunLoop;

namespace {

constexpr const char* kToken = "order-form-token";
constexpr std::int64_t kBtc = 1;

std::string text(const char* key) {
    return Swap::EXLanguageTools::getString(key);
}

// The order form in a window against the simulator, wired as the trading
// screen's header wires it, and driven by touches and typing.
class ContractOrderFormTouchTest : public contractclienttest::ContractTouchFixture {
protected:
    void SetUp() override {
        ContractTouchFixture::SetUp();
        // A fatal assertion ends only the function it stands in, so a failed base set-up or login
        // has to be looked for here. Without the check the form would be built with no window or
        // account behind it.
        if (HasFatalFailure()) return;
        logInWithAccount(kToken);
        if (HasFatalFailure()) return;

        form = Swap::EXContractMakeOrderView::create({0, 120, Swap::exs_proportion_width(), 520});
        window->rootViewController()->view()->addSubview(form);
        // The blocks are connected before the model arrives, so a callback raised while the form
        // takes in its model already finds its handler.
        wireAsTheHeaderDoes();
        auto model = std::make_shared<Swap::EXSwapMarkOrderViewModel>();
        Swap::EXSwapItemModel item{kBtc, "BTC-USDT"};
        // The last price comes from the simulator, so the form measures typed prices against the
        // same market that the server quotes. The tests rely on 26000 being near that price and
        // 30000 being too far above it.
        item.last_px = users->price(kBtc);
        model->itemModel = item;
        model->leverage = "10";
        form->setMakeOrderViewModel(model);
        form->refreshBtnTitle();
        settle();
    }
    void TearDown() override {
        // The form goes first, because its blocks hold a pointer to this fixture and the window
        // belongs to the base class, which is torn down last.
        form.reset();
        platform::UserDefaults::standard().removeObject("swapComfirmAlert");
        ContractTouchFixture::TearDown();
    }

    // The header's part: the side it is asked for, and each order sent as
    // the contract API's order submission with the liquidation check on.
    void wireAsTheHeaderDoes() {
        // The block is stored in the form itself, so a shared pointer captured here would keep the
        // form alive for good. The weak one is locked on each call and does nothing once the form
        // is gone.
        std::weak_ptr<Swap::EXContractMakeOrderView> weak = form;
        form->updateTransactionShowTypeBlock = [weak](Swap::EXSwapTransationViewShowType side) {
            auto self = weak.lock();
            if (!self) return;
            // The side is stored before the two reloads, so that both run with the new value.
            self->_transactionShowType = side;
            self->reloadTransationTypeView();
            self->reloadMakeOrderData();
        };
        form->clickTradeBlock = [this](const Swap::EXContractOrderModel& order) {
            // Counted before anything is sent: this number tells whether the form let the order
            // out, while placed and refused tell how the server answered. A test can thus tell a
            // check in the form from a refusal by the server.
            ++handedOver;
            // The order arrives as a const reference, so the liquidation flag is set on a copy.
            auto sent = order;
            sent.isCheckLiq = 1;
            Swap::EXContractNetwork::creatOrder(
                *testsupport::plainMoneyAction("creatOrder"), Swap::EXContractOrderRequests::generateOrderBy(sent),
                [this] { ++placed; }, [this](const std::optional<Swap::EXSError>&) { ++refused; });
        };
        form->moneyShortCallBack = [this] { ++moneyShort; };
    }

    void chooseType(const std::string& name) { chooseOrderType(*form, name); }
    template <typename Found>
    static std::shared_ptr<Found> findView(const std::function<bool(const Found&)>& match) {
        return testsupport::shownView<Found>(match);
    }
    // The failure message on screen, once it has had time to appear.
    std::string shownToast() {
        // The clock is moved before the lookup because the message needs time to appear. With no
        // HUD showing the result is an empty string, so expecting "" means expecting that no
        // message came up.
        RunLoop::advance(1.3);
        auto hud = progresshud::ProgressHUD::HUDForView(window->rootViewController()->view());
        return hud && hud->isShowing() ? hud->label()->text() : std::string();
    }
    void clearToast() {
        // Waits long enough for the message to go away, so that the next case cannot read the
        // previous one's text.
        RunLoop::advance(4);
        settle();
    }
    std::shared_ptr<platform::UITextField> volumeInput() { return form->volumeTextField->stepInput()->input; }
    std::shared_ptr<platform::UITextField> priceInput() { return form->priceTextField->input(); }

    std::shared_ptr<Swap::EXContractMakeOrderView> form;
    // Running totals for one test; the fixture is built anew for each test, so they start at zero.
    // A test that loops over cases has to compare differences or expect the total to stay at zero.
    int handedOver = 0;
    int placed = 0;
    int refused = 0;
    int moneyShort = 0;
};

TEST_F(ContractOrderFormTouchTest, ValidLimitOrderReachesTheSimulatorOnce) {
    // With the confirmation turned off, the tap on the buy button leads straight to the trade
    // block.
    Swap::EXStoreData::setComfirmSwapAlertStatus(false);
    chooseType(text("cp_overview_text3"));
    EXPECT_FALSE(form->priceTextField->isHidden());
    EXPECT_TRUE(priceInput()->text().empty()) << "a new type starts empty";
    type(priceInput(), "26000");
    type(volumeInput(), "5");
    tapIn(*form->buyBtn);
    // Waits for either answer, so a refused order ends the wait at once and then fails on the
    // placed count below instead of running into the time limit.
    ASSERT_TRUE(RunLoop::runUntil([&] { return placed + refused > 0; }, testsupport::kWait));
    settle();
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(placed, 1);
    EXPECT_EQ(users->openOrderCount(kToken, kBtc), 1u) << "one resting order";
    const auto request = api->lastRequest("order/order_create");
    // Checked fatally because the lines below dereference it.
    ASSERT_TRUE(request);
    EXPECT_EQ(request->numberParam("contractId", 0), kBtc);
    EXPECT_EQ(request->textParam("side"), "BUY");
    EXPECT_EQ(request->textParam("open"), "OPEN");
    EXPECT_EQ(request->numberParam("type", 0), 1) << "a limit order";
    EXPECT_EQ(request->textParam("price"), "26000");
    EXPECT_EQ(request->textParam("volume"), "5");
    // The fallback of -1 differs from the expected 1, so a request without this parameter fails.
    // The fallbacks of 0 above serve the same purpose.
    EXPECT_EQ(request->numberParam("isCheckLiq", -1), 1);
}

TEST_F(ContractOrderFormTouchTest, ConfirmationCardShowsWhatTheSimulatorThenUses) {
    platform::UserDefaults::standard().removeObject("swapComfirmAlert");  // asked by default
    chooseType(text("cp_overview_text3"));
    type(priceInput(), "26000");
    type(volumeInput(), "7");
    tapIn(*form->buyBtn);
    auto card = findView<Swap::EXSwapDoubleComfirmAlertView>([](const auto&) { return true; });
    ASSERT_TRUE(card) << "the card asks first";
    // Until the card is confirmed, nothing may have left the form: neither the trade block nor the
    // server has seen an order.
    EXPECT_EQ(handedOver, 0);
    EXPECT_FALSE(api->lastRequest("order/order_create"));
    // The texts are copied now because the card is closed by the time the request can be compared
    // with them.
    const std::string shownPrice = card->priceValueView()->rightLabel()->text();
    const std::string shownVolume = card->orderVolumeView()->rightLabel()->text();
    EXPECT_NE(shownPrice.find("26000"), std::string::npos) << shownPrice;
    EXPECT_NE(shownVolume.find("7"), std::string::npos) << shownVolume;

    tapIn(*card->confirmButton());
    ASSERT_TRUE(RunLoop::runUntil([&] { return placed + refused > 0; }, testsupport::kWait));
    settle();
    EXPECT_EQ(handedOver, 1);
    EXPECT_EQ(placed, 1);
    const auto request = api->lastRequest("order/order_create");
    ASSERT_TRUE(request);
    // The shown value is cut at the first space to drop its unit, so "26000 USDT" would be
    // compared as "26000". With no space, find gives npos and the whole text is compared.
    EXPECT_EQ(shownPrice.substr(0, shownPrice.find(' ')), request->textParam("price"));
    EXPECT_EQ(shownVolume.substr(0, shownVolume.find(' ')), request->textParam("volume"));
    EXPECT_FALSE(findView<Swap::EXSwapDoubleComfirmAlertView>([](const auto&) { return true; })) << "closed";
}

// One row of the refusal table. The price and volume serve twice: they are typed in, and they must
// still be in the inputs after the refusal.
struct Refusal {
    const char* what;
    const char* typeKey;
    std::string price;    // "" leaves the price input empty
    std::string volume;   // typed into the quantity input
    std::string message;  // the toast; "" when another path answers
    bool focusesPrice = false;
    bool moneyShort = false;
};

TEST_F(ContractOrderFormTouchTest, EachRefusedInputShowsItsMessageAndKeepsTheForm) {
    // The card is turned off so that a refusal can only show itself through a message, a focus
    // change or the transfer callback.
    Swap::EXStoreData::setComfirmSwapAlertStatus(false);
    const std::string far = Keelbase::formatWithArguments(text("cp_content_text13"), {"1"});
    const std::vector<Refusal> cases = {
        {"limit without a price", "cp_overview_text3", "", "5", "", true},
        {"buy far above the market", "cp_overview_text3", "30000", "5", text("cp_content_text12")},
        // Typing already warned; the button asks the host for a transfer instead of a message.
        {"more margin than the balance", "cp_overview_text3", "26000", "100000", text("cp_str_insufficient"), false,
         true},
        {"post-only without a price", "cp_extra_text149", "", "5", text("cp_overview_text50")},
        {"market value below the minimum", "cp_overview_text4", "", "1",
         Keelbase::formatWithArguments(text("cp_content_text10"), {"5USDT"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseType(text(c.typeKey));
        priceInput()->setText("");
        if (!c.price.empty()) type(priceInput(), c.price);
        type(volumeInput(), c.volume);
        // The counter keeps growing over the cases, so each one is judged by the difference its
        // own tap makes.
        const int shortBefore = moneyShort;
        tapIn(*form->buyBtn);
        EXPECT_EQ(shownToast(), c.message);
        // Not reset between cases: one order let through by an early case makes this fail in the
        // later ones too.
        EXPECT_EQ(handedOver, 0);
        EXPECT_FALSE(api->lastRequest("order/order_create")) << "nothing reached the simulator";
        EXPECT_EQ(priceInput()->text(), c.price) << "the form keeps its inputs";
        EXPECT_EQ(volumeInput()->text(), c.volume);
        if (c.focusesPrice) {
            // Without a price, a limit order answers by moving the focus to the price input rather
            // than with a message, which is why that row expects an empty toast. A post-only order
            // without a price does show one.
            EXPECT_TRUE(priceInput()->isFirstResponder());
        }
        EXPECT_EQ(moneyShort - shortBefore, c.moneyShort ? 1 : 0);
        clearToast();
        // Back to a fresh type for the next case.
        chooseType(text("cp_overview_text5"));
    }
    (void)far;
}

TEST_F(ContractOrderFormTouchTest, ValueEntriesAreCheckedForTheirPriceToo) {
    Swap::EXStoreData::setComfirmSwapAlertStatus(false);
    chooseType(text("cp_extra_text149"));
    priceInput()->setText("");
    // From here the quantity is an amount of money rather than a number of contracts. The price is
    // the same 30000 that the refusal table rejects for an order counted in contracts, so the
    // deviation check has to hold for both units.
    form->volumeTextField->selectedOpenType(Swap::EXOpenOrderType::value);  // as the unit menu picks it
    ASSERT_EQ(form->openOrderType, Swap::EXOpenOrderType::value);
    type(priceInput(), "30000");
    type(volumeInput(), "100");
    tapIn(*form->buyBtn);
    EXPECT_EQ(shownToast(), text("cp_content_text12")) << "a value order's price stays near the market too";
    EXPECT_EQ(handedOver, 0);
}

TEST_F(ContractOrderFormTouchTest, ConversionLineFollowsTheUnitAndNeverDividesByZero) {
    chooseType(text("cp_overview_text3"));
    type(priceInput(), "20000");
    type(volumeInput(), "3");
    EXPECT_FALSE(form->entrustLabel->isHidden());
    // In contracts the line multiplies: 3 × 0.001 BTC = 0.003 BTC, with no part played by the
    // price of 20000.
    EXPECT_EQ(form->entrustLabel->text(), "≈ 0.003 BTC") << "three contracts of 0.001 BTC";

    form->volumeTextField->selectedOpenType(Swap::EXOpenOrderType::value);  // as the unit menu picks it
    type(volumeInput(), "1000");
    // In value the line divides by the typed price: 1000 / 20000 = 0.05 BTC.
    EXPECT_EQ(form->entrustLabel->text(), "≈ 0.05 BTC") << "1000 USDT at 20000";
    // The price is emptied and then set to "0", which would make it a zero divisor. The line has
    // to show dashes in place of a quotient.
    priceInput()->setText("");
    type(priceInput(), "0");
    EXPECT_EQ(form->entrustLabel->text(), "≈ -- BTC") << "no price, no conversion";
}

TEST_F(ContractOrderFormTouchTest, CloseTabSwitchesTheSideOnceAndShowsWhatCanBeClosed) {
    std::vector<Swap::EXSwapTransationViewShowType> asked;
    auto forward = form->updateTransactionShowTypeBlock;
    // The recorder wraps the block from set-up instead of replacing it. The form asks for a side
    // but leaves the switch to its owner, so without the forwarding call the labels and titles
    // checked below would not change.
    form->updateTransactionShowTypeBlock = [&](Swap::EXSwapTransationViewShowType side) {
        asked.push_back(side);
        forward(side);
    };
    // The form starts on the open tab, so this tap must not ask for anything.
    tapIn(*form->orderBuyBtn);
    EXPECT_TRUE(asked.empty()) << "the open tab was already chosen";
    tapIn(*form->orderSellBtn);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), Swap::EXSwapTransationViewShowType::showClose);
    EXPECT_TRUE(form->orderSellBtn->isSelected());
    EXPECT_FALSE(form->orderBuyBtn->isSelected());
    EXPECT_TRUE(form->canOpenMoreLabel->isHidden());
    EXPECT_FALSE(form->canCloseMoreLabel->isHidden()) << "shown a moment later";
    EXPECT_EQ(form->canCloseMoreLabel->leftLabel()->text(), text("cp_overview_text18")) << "next to close-short";
    EXPECT_EQ(form->canCloseShortLabel->leftLabel()->text(), text("cp_overview_text17"));
    EXPECT_EQ(form->canCloseMoreLabel->rightLabel()->text(), "0 " + text("cp_overview_text9")) << "no position";
    // The same two buttons serve both tabs; on the close tab they carry the closing titles, while
    // their roles as buy and sell stay.
    EXPECT_EQ(form->buyBtn->attributedTitleForState(platform::UIControlStateNormal)->string(), text("cp_extra_text4"));
    EXPECT_EQ(form->sellBtn->attributedTitleForState(platform::UIControlStateNormal)->string(), text("cp_extra_text5"));
    EXPECT_DOUBLE_EQ(form->buyButtonGap(), 39);
    // Repeating the tap shows that the form compares with the current side before it asks, so the
    // list still holds a single entry.
    tapIn(*form->orderSellBtn);
    EXPECT_EQ(asked.size(), 1u) << "the close tab again changes nothing";
}

TEST_F(ContractOrderFormTouchTest, LoggedOutTapsAskForTheLoginAndBuildNoOrder) {
    // The account is dropped before the titles are refreshed, because that refresh is what makes
    // the form notice the logout and uncover its mask.
    Swap::EXSwapPlatformSDK::shared().activeAccount.reset();
    auto host = swaphosttest::FakeSwapPlatformHost::install();
    form->refreshBtnTitle();
    settle();
    EXPECT_FALSE(form->logoutMaskView->isHidden());
    // The touch is aimed at the price field but lands on the mask above it. So the host gets one
    // login request and the price input does not gain the focus.
    tapIn(*form->priceTextField);
    EXPECT_EQ(host->logins, 1) << "the masked inputs lead to the login";
    EXPECT_FALSE(priceInput()->isFirstResponder());
    EXPECT_EQ(handedOver, 0);
}

TEST_F(ContractOrderFormTouchTest, TheTypeIndicatorExplainsTheCurrentType) {
    chooseType(text("cp_extra_text161"));
    tapIn(*form->orderTypeBtn->indicatorBtn());
    auto sheet = findView<Swap::EXOrderTypeShowAlert>([](const auto&) { return true; });
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(sheet->type);
    // The sheet must receive the type the form holds at this moment; the start index below follows
    // from it and picks the page to open on.
    EXPECT_TRUE(*sheet->type == form->defineOrderType);
    EXPECT_EQ(sheet->startIndex(), 4) << "the immediate-or-cancel page";
    // The indicator sits within the order type button, so its tap must not also open the menu of
    // types.
    EXPECT_FALSE(findView<Swap::EXSBouncedDetailView>([](const auto&) { return true; })) << "no type menu";
}

TEST_F(ContractOrderFormTouchTest, PlanTypeShowsItsInputsAndKeepsItsExecutionChoice) {
    chooseType(text("cp_overview_text5"));
    EXPECT_FALSE(form->triggerTextField->isHidden());
    EXPECT_FALSE(form->performTextField->isHidden());
    EXPECT_TRUE(form->priceTextField->isHidden());
    EXPECT_TRUE(form->stopPLButtonContentView->isHidden()) << "no take-profit / stop-loss on plans";
    // The plan inputs take space of their own, and the quantity field has to hang 8 points below
    // the last of them, not keep the place it has for other types.
    EXPECT_DOUBLE_EQ(form->volumeTextField->frame().minY(), form->performTextField->frame().maxY() + 8);

    tapIn(*form->marketPerformBtn);
    // Rows of the menu are found by their visible text. The label is tested first because a row
    // may have none.
    auto atMarket = findView<Swap::EXSBouncedDetailView>(
        [&](const Swap::EXSBouncedDetailView& r) { return r.label && r.label->text() == text("cp_overview_text53"); });
    ASSERT_TRUE(atMarket);
    tapIn(*atMarket);
    EXPECT_FALSE(form->marketLabel->isHidden());
    // Execution at market needs no price, so the input for it stops taking touches and the market
    // label is shown.
    EXPECT_FALSE(form->performTextField->input->isUserInteractionEnabled());
    // The argument true stands for execution at market; the price deviation table uses false for a
    // plan with its own execution price.
    EXPECT_TRUE(form->defineOrderType == Swap::EXSwapMarketOrderType::planOrder(true));

    // Leaving the plan type hides the market label, but the choice itself is kept: coming back
    // must restore both the label and the order type built from it.
    chooseType(text("cp_overview_text3"));
    EXPECT_TRUE(form->marketLabel->isHidden());
    chooseType(text("cp_overview_text5"));
    EXPECT_FALSE(form->marketLabel->isHidden()) << "the execution choice survives";
    EXPECT_TRUE(form->defineOrderType == Swap::EXSwapMarketOrderType::planOrder(true));
}

TEST_F(ContractOrderFormTouchTest, SliderShareAndTypedQuantityExcludeEachOther) {
    chooseType(text("cp_overview_text3"));
    type(priceInput(), "26000");
    const std::string capacity = form->makeOrderViewModel()->canOpenMore;
    // The share below is taken from this capacity; with zero, the product would be zero for any
    // percentage and the comparison would prove nothing.
    ASSERT_TRUE(Swap::greaterThan(capacity, "0")) << capacity;
    // The slider's callback is called directly. A level of 25 is kept as the ratio "0.25" and
    // shown as "25%"; the quantity is that ratio of the capacity, so a capacity of 400 would give
    // 100.
    form->sliderLevelChanged(25);
    EXPECT_EQ(form->_currentPercent, "0.25");
    EXPECT_EQ(volumeInput()->text(), "25%");
    EXPECT_EQ(form->openMoreQty(), Swap::bigMul(form->makeOrderViewModel()->canOpenMore, "0.25", 12, false));
    // Focusing the input drops the percentage and its text together. If the ratio stayed, the
    // typed number and the slider share would both claim to be the quantity.
    tapIn(*volumeInput());
    EXPECT_TRUE(form->_currentPercent.empty()) << "typing starts afresh";
    EXPECT_TRUE(volumeInput()->text().empty());
    // Sent one character at a time, as a keyboard does, so the limiter judges each digit. Of the
    // sixteen, the first ten stay and the rest are turned away.
    for (char digit : std::string("1234567890123456")) platform::UIWindow::sendText(std::string(1, digit));
    RunLoop::runPending();
    EXPECT_EQ(volumeInput()->text(), "1234567890") << "whole contracts: the limiter's ten digits";
}

TEST_F(ContractOrderFormTouchTest, TakeProfitAndStopLossNeedBothPrices) {
    Swap::EXStoreData::setComfirmSwapAlertStatus(false);
    chooseType(text("cp_overview_text3"));
    tapIn(*form->stopPLButton);
    settle();
    EXPECT_TRUE(form->stopPLButton->isSelected());
    EXPECT_FALSE(form->stopPLFieldContentView->isHidden());
    EXPECT_GT(form->stopProfitPriceField->frame().size.height, 0);
    // The open row also changes the gap above the buy button to 48; on the close tab it is 39.
    EXPECT_DOUBLE_EQ(form->buyButtonGap(), 48);
    type(priceInput(), "26000");
    type(volumeInput(), "5");
    // Only the take-profit is filled in. One price without the other must hold the order back,
    // with the focus sent to the empty input.
    type(form->stopProfitPriceField->input, "28000");
    tapIn(*form->buyBtn);
    EXPECT_TRUE(form->stopLossPriceField->input->isFirstResponder()) << "the missing stop-loss takes the focus";
    EXPECT_EQ(handedOver, 0);
    type(form->stopLossPriceField->input, "25000");
    RunLoop::advance(1.1);  // the order button lets one tap a second through
    tapIn(*form->buyBtn);
    ASSERT_TRUE(RunLoop::runUntil([&] { return placed + refused > 0; }, testsupport::kWait));
    const auto request = api->lastRequest("order/order_create");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->textParam("takerProfitTrigger"), "28000");
    EXPECT_EQ(request->textParam("stopLossTrigger"), "25000");
    // Folding the row must also empty its inputs, or prices no longer visible could go out with
    // the next order.
    tapIn(*form->stopPLButton);
    EXPECT_TRUE(form->stopProfitPriceField->input->text().empty()) << "turning it off empties both";
    EXPECT_TRUE(form->stopLossPriceField->input->text().empty());
}

TEST_F(ContractOrderFormTouchTest, ReduceOnlyBurstCountsOnceAndClosesTheSide) {
    // The single position mode, applied as the host applies it.
    form->positionType = Swap::SLPositionMode::single;
    form->onlySellBtn->setHidden(false);
    form->orderBuyBtn->setHidden(true);
    form->orderSellBtn->setHidden(true);
    form->reloadLayoutMargin();
    form->layoutOrderTypeBtn();
    form->updateOnlySellBtnLayout();
    settle();
    // With the open and close tabs hidden, nothing is left above the balance row.
    EXPECT_DOUBLE_EQ(form->avilabelView->frame().minY(), 0) << "the balance row moves to the top";
    std::vector<Swap::EXSwapTransationViewShowType> asked;
    auto forward = form->updateTransactionShowTypeBlock;
    form->updateTransactionShowTypeBlock = [&](Swap::EXSwapTransationViewShowType side) {
        asked.push_back(side);
        forward(side);
    };
    chooseType(text("cp_overview_text3"));
    type(priceInput(), "26000");
    // Three taps about 0.1 seconds apart go straight to the window. The button has to treat them
    // as one; if each counted, the reduce-only choice would flip on, off and on again.
    for (int i = 0; i < 3; ++i) {
        const auto f = form->onlySellBtn->convertRectToView(form->onlySellBtn->bounds(), window.get());
        window->tap({f.midX(), f.midY()});
        RunLoop::advance(0.1);
    }
    // The rest of the burst's waiting time passes before counting, so a late second request would
    // still be caught.
    RunLoop::advance(0.6);
    settle();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.front(), Swap::EXSwapTransationViewShowType::showClose);
    EXPECT_TRUE(form->onlySellBtn->isSelected());
    EXPECT_EQ(priceInput()->text(), "26000") << "the price stays";
    EXPECT_EQ(form->buyBtn->attributedTitleForState(platform::UIControlStateNormal)->string(), text("cp_extra_text4"));
}

// One row of the deviation table. A plain order is measured by px against last, a plan by exec
// against trigger. The range is a fraction, so "0.05" allows 5%, and an empty one turns the
// measuring off.
struct Deviation {
    const char* what;
    Swap::EXSwapMarketOrderType type;
    bool buy;
    const char* px;
    const char* last;
    const char* trigger;
    const char* exec;
    const char* range;
    bool tooFar;
};

TEST_F(ContractOrderFormTouchTest, PriceDeviationTable) {
    using Kind = Swap::EXSwapMarketOrderType::Kind;
    const Swap::EXSwapMarketOrderType limit{Kind::limited};
    // A buy at 106 against 100 is 6% too high and fails a range of 5%, while a sell at 106 passes,
    // since only the unfavourable direction counts. A sell at 94 is 6% too low. For plans, 104
    // against a trigger of 100 passes and 106 does not.
    const std::vector<Deviation> cases = {
        {"buy 6% above", limit, true, "106", "100", "", "", "0.05", true},
        {"sell at the same price", limit, false, "106", "100", "", "", "0.05", false},
        {"no range", limit, true, "106", "100", "", "", "", false},
        {"sell 6% below", Swap::EXSwapMarketOrderType{Swap::EXSwapMarketOrderType::Kind::immediateOrCance}, false, "94",
         "100", "", "", "0.05", true},
        {"no last price: nothing to measure", limit, true, "106", "0", "", "", "0.05", false},
        {"plan within range", Swap::EXSwapMarketOrderType::planOrder(false), true, "", "100", "100", "104", "0.05",
         false},
        {"plan beyond range", Swap::EXSwapMarketOrderType::planOrder(false), true, "", "100", "100", "106", "0.05",
         true},
        {"market plan is never measured", Swap::EXSwapMarketOrderType::planOrder(true), true, "", "100", "100", "200",
         "0.05", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The check reads the type from the form, not from the order, so it is set directly for
        // each row.
        form->defineOrderType = c.type;
        Swap::EXContractOrderModel order;
        order.px = c.px;
        order.triggerPrice = c.trigger;
        order.exec_px = c.exec;
        Swap::EXSwapItemModel item{kBtc, "BTC-USDT"};
        item.last_px = c.last;
        Swap::EXCoinResultVoModel limits;
        limits.priceRange = c.range;
        // The side is passed as the button that was pressed, so the check has to be given the
        // form's own buy or sell button.
        const auto& button = c.buy ? *form->buyBtn : *form->sellBtn;
        EXPECT_EQ(form->validateLimitPriceDeviationRatioFailure(button, order, item, limits), c.tooFar);
    }
}

}  // namespace

// The form lays out without giving up any of its constraints, whether the
// take-profit/stop-loss row is folded away or open and whatever the type.
TEST_F(ContractOrderFormTouchTest, FormLaysOutWithoutConflictsInEveryStateOfItsRows) {
    std::vector<std::string> warnings;
    // The sink is in place before the form is created, so constraints broken during construction
    // are recorded as well.
    auto previous = platform::setLogSink([&](platform::LogLevel, std::string_view line) {
        if (line.find("unable to satisfy") != std::string_view::npos) warnings.emplace_back(line);
    });
    auto fresh = Swap::EXContractMakeOrderView::create({0, 120, Swap::exs_proportion_width(), 520});
    window->rootViewController()->view()->addSubview(fresh);
    fresh->layoutIfNeeded();
    // Each pass opens the take-profit row and folds it again with a layout after each step. Coming
    // back to type 0 tests the change away from type 2 too.
    for (const int type : {0, 2, 0}) {
        fresh->updateUI(type);
        fresh->clickedStopPLBtn(*fresh->stopPLButton);
        fresh->layoutIfNeeded();
        fresh->clickedStopPLBtn(*fresh->stopPLButton);
        fresh->layoutIfNeeded();
    }
    settle();
    // Put back before the test ends, because the sink writes to a local vector. The settling above
    // comes first so that delayed layout passes are still recorded.
    platform::setLogSink(previous);
    fresh->removeFromSuperview();
    // The text after << is evaluated only when the expectation fails, so front() is reached only
    // with at least one warning in the list.
    EXPECT_TRUE(warnings.empty()) << warnings.size() << " warnings, the first: " << warnings.front();
}
