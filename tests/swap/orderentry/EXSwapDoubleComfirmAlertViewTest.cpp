/*
 * Fills the card that asks the user to confirm an order and checks what it shows for each kind of
 * order, where its parts sit, how it is drawn in two themes and what its buttons do. An order
 * model goes in through config(), which sets the heading, the colour and the rows; the alert layer
 * then shows the card, and taps reach it through its window. The card reads the shared contract
 * list to name the contract and convert sizes, and it reads and writes the stored setting that
 * says whether to ask at all. Both are therefore set up anew for every test.
 */
#include "swap/orderentry/EXSwapDoubleComfirmAlertView.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <filesystem>

#include "keelbase/foundation/EXTheme.hpp"
#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "swap/models/EXStoreData.hpp"
#include "swap/models/EXSwapPublicInfo.hpp"
#include "swap/ui/EXAlert.hpp"
#include "tests/support/GoldenImage.hpp"
#include "tests/swap/orderentry/OrderEntryContracts.hpp"
#include "tests/support/ShownView.hpp"
#include "tests/swap/ui/SwapUIFixture.hpp"

namespace {

using namespace Swap;
using platform::RunLoop;

// Must be the id under which SetUp registers the contract; with another id the card finds no name
// and no units.
constexpr std::int64_t kCardContract = 7;

// Expected texts are looked up by key as well, so the tests do not depend on the wording of a
// language.
std::string cardKey(const char* key) {
    return EXLanguageTools::getString(key);
}

class ConfirmationCard : public swapui::SwapUIFixture {
protected:
    void SetUp() override {
        SwapUIFixture::SetUp();
        EXSwapPublicInfo::shared().setSwapInfo({orderentrytest::linearContract(kCardContract)});
        // A leftover "0" here would mean that confirmations are already off, and a leftover unit
        // setting could change how sizes are shown.
        platform::UserDefaults::standard().removeObject("swapComfirmAlert");
        platform::UserDefaults::standard().removeObject("EXS_UNIT_VOL");
    }
    void TearDown() override {
        // Closes a card that a test left open and lets the closing finish before the base fixture
        // takes its window down.
        EXAlert::dismiss();
        RunLoop::advance(1);
        SwapUIFixture::TearDown();
    }
    // Supplies what all the orders have in common: the contract, 20x leverage and the margin mode
    // that the card names before the leverage. Prices and sizes are left to the caller.
    static EXContractOrderModel order(BTContractOrderWay side, BTContractOrderCategory category) {
        EXContractOrderModel o;
        o.instrument_id = kCardContract;
        o.side = side;
        o.category = category;
        o.leverage = "20";
        o.position_type = static_cast<int>(BTPositionOpenType::allType);
        return o;
    }
};

// What a user sees of one row, so that both texts and the visibility are compared in a single
// expectation.
struct CardRow {
    std::string left, right;
    bool hidden;
};
CardRow cardRow(SLSwapHorDetailView& view) {
    return {view.leftLabel()->text(), view.rightLabel()->text(), view.isHidden()};
}
bool operator==(const CardRow& a, const CardRow& b) {
    return a.left == b.left && a.right == b.right && a.hidden == b.hidden;
}
// Lets a failed comparison print the row's texts instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const CardRow& r) {
    return out << "{" << r.left << " | " << r.right << (r.hidden ? " | hidden}" : "}");
}

TEST_F(ConfirmationCard, RowsForEachKindOfOrder) {
    const std::string contracts = cardKey("cp_overview_text9");
    struct Case {
        const char* name;
        EXContractOrderModel model;
        std::string heading;
        // Selects the heading's colour: true expects the "down" colour, used here for orders that
        // sell, and false the "up" colour for orders that buy.
        bool falls;
        CardRow first, second, third;
    };
    std::vector<Case> cases;
    {
        // One model is changed step by step and copied into the list at every push, so a field set
        // for one case stays set for the next unless it is reset.
        auto o = order(BTContractOrderWay::buy_OpenLong, BTContractOrderCategory::normal);
        o.px = "25000";
        o.qty = "10";
        cases.push_back({"limit long", o, cardKey("cp_overview_text13"), false,
                         {cardKey("cp_overview_text6"), "25000 USDT", false},
                         {cardKey("cp_overview_text8"), "10 " + contracts, false},
                         {"", "", true}});
        // A percentage takes the place of the size: 0.3 is shown as 30% although qty still says
        // 10.
        o.currentPercent = "0.3";
        cases.push_back({"limit long at a percentage", o, cardKey("cp_overview_text13"), false,
                         {cardKey("cp_overview_text6"), "25000 USDT", false},
                         {cardKey("cp_overview_text8"), "30%", false},
                         {"", "", true}});
        // Without this the next case would go on showing 30% instead of the contracts.
        o.currentPercent.clear();
        // With an opponent price chosen, its description is shown instead of px, which is still
        // 25000.
        o.opponentType = EXOpponentPriceType::one;
        cases.push_back({"opponent price", o, cardKey("cp_overview_text13"), false,
                         {cardKey("cp_overview_text6"), introduce(EXOpponentPriceType::one), false},
                         {cardKey("cp_overview_text8"), "10 " + contracts, false},
                         {"", "", true}});
        o.opponentType = EXOpponentPriceType::none;
        // The size is now an amount of money and is shown as coin at the order's price: 500 /
        // 25000 = 0.02 BTC.
        o.openOrderType = EXOpenOrderType::value;
        o.qty = "500";
        cases.push_back({"entered as a value", o, cardKey("cp_overview_text13"), false,
                         {cardKey("cp_overview_text6"), "25000 USDT", false},
                         {cardKey("cp_overview_text8"), "0.02 BTC", false},
                         {"", "", true}});
    }
    {
        auto o = order(BTContractOrderWay::sell_OpenShort, BTContractOrderCategory::market);
        // A market order that opens takes its size as a value, so the row has another label and
        // the unit USDT, and the fraction stays. The px set below is not shown, since the price
        // row says market instead.
        o.qty = "150.5";
        o.px = "25000";
        cases.push_back({"market open", o, cardKey("cp_overview_text14"), true,
                         {cardKey("cp_overview_text6"), cardKey("cp_overview_text53"), false},
                         {cardKey("cp_extra_text9"), "150.5 USDT", false},
                         {"", "", true}});
        // Closing counts in contracts even for a market order, so the label and unit go back to
        // those of a limit order.
        o.side = BTContractOrderWay::sell_CloseLong;
        o.closePosition = true;
        o.qty = "7";
        cases.push_back({"market close", o, cardKey("cp_extra_text5"), true,
                         {cardKey("cp_overview_text6"), cardKey("cp_overview_text53"), false},
                         {cardKey("cp_overview_text8"), "7 " + contracts, false},
                         {"", "", true}});
    }
    {
        auto o = order(BTContractOrderWay::buy_CloseShort, BTContractOrderCategory::FOK);
        // The price type decides the price text here, not the category; no px is set at all. The
        // heading is that of an ordinary closing order.
        o.priceType = EXSwapMarketOrderPriceType::oppositeSideOptimal;
        o.qty = "3";
        cases.push_back({"optimal price", o, cardKey("cp_extra_text4"), false,
                         {cardKey("cp_overview_text6"), cardKey("cp_order_text45"), false},
                         {cardKey("cp_overview_text8"), "3 " + contracts, false},
                         {"", "", true}});
    }
    // Plan orders keep the heading of the order they will place, with this prefix in front.
    const std::string plan = cardKey("cp_overview_text55") + " ";
    {
        auto o = order(BTContractOrderWay::buy_OpenLong, BTContractOrderCategory::plan);
        // A plan with an execution price needs three rows: trigger price, execution price and
        // size. The size therefore moves to the third row, which is hidden for ordinary orders.
        o.triggerPrice = "26000";
        o.exec_px = "25900";
        o.px = "25900";
        o.qty = "10";
        cases.push_back({"limit plan", o, plan + cardKey("cp_overview_text13"), false,
                         {cardKey("cp_overview_text29"), "26000 USDT", false},
                         {cardKey("cp_overview_text30"), "25900 USDT", false},
                         {cardKey("cp_overview_text8"), "10 " + contracts, false}});
        o.openOrderType = EXOpenOrderType::value;
        // The conversion uses the execution price: 518 / 25900 = 0.02 BTC, whereas the trigger
        // price of 26000 would give slightly less.
        o.qty = "518";
        // Unlike in the limit order above, the percentage does not replace the size here; the
        // converted value is shown.
        o.currentPercent = "0.5";
        cases.push_back({"limit plan as a value", o, plan + cardKey("cp_overview_text13"), false,
                         {cardKey("cp_overview_text29"), "26000 USDT", false},
                         {cardKey("cp_overview_text30"), "25900 USDT", false},
                         {cardKey("cp_overview_text8"), "0.02 BTC", false}});
        // No execution price: laid out as an ordinary order, then headed as a plan.
        o = order(BTContractOrderWay::buy_OpenLong, BTContractOrderCategory::plan);
        // In the two-row layout the price row shows this trigger price, not the 25000 in px.
        o.triggerPrice = "26000";
        o.exec_px = "0";
        o.px = "25000";
        o.qty = "10";
        cases.push_back({"plan without execution price", o, plan + cardKey("cp_overview_text13"), false,
                         {cardKey("cp_overview_text6"), "26000 USDT", false},
                         {cardKey("cp_overview_text8"), "10 " + contracts, false},
                         {"", "", true}});
    }
    {
        auto o = order(BTContractOrderWay::sell_OpenShort, BTContractOrderCategory::planMarket);
        o.triggerPrice = "24000";
        // A market plan shows the market text for its execution price even though a number is set
        // here.
        o.exec_px = "25000";
        o.qty = "100";
        cases.push_back({"market plan open", o, plan + cardKey("cp_overview_text14"), true,
                         {cardKey("cp_overview_text29"), "24000 USDT", false},
                         {cardKey("cp_overview_text30"), cardKey("cp_overview_text53"), false},
                         {cardKey("cp_extra_text9"), "100 USDT", false}});
        // The size unit follows the side again: 100 USDT when opening, 4 contracts when closing.
        // Buying back a short also turns the colour to "up".
        o.side = BTContractOrderWay::buy_CloseShort;
        o.qty = "4";
        cases.push_back({"market plan close", o, plan + cardKey("cp_extra_text4"), false,
                         {cardKey("cp_overview_text29"), "24000 USDT", false},
                         {cardKey("cp_overview_text30"), cardKey("cp_overview_text53"), false},
                         {cardKey("cp_overview_text8"), "4 " + contracts, false}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new card for every case, so rows hidden or filled by an earlier config() cannot affect
        // the result.
        auto card = EXSwapDoubleComfirmAlertView::create();
        card->config(c.model);
        EXPECT_EQ(card->typeLabel()->text(), c.heading);
        EXPECT_EQ(*card->typeLabel()->textColor(),
                  *(c.falls ? Keelbase::ThemekLine::down() : Keelbase::ThemekLine::up()));
        EXPECT_EQ(card->nameLabel()->text(), "BTCUSDT");
        EXPECT_EQ(card->contractTypeLabel()->text(), cardKey("cp_contract_setting_text1") + " 20X");
        EXPECT_EQ(cardRow(*card->priceValueView()), c.first);
        EXPECT_EQ(cardRow(*card->orderVolumeView()), c.second);
        // For a hidden third row only the visibility counts; its texts are not compared.
        if (c.third.hidden)
            EXPECT_TRUE(card->thirdView()->isHidden());
        else
            EXPECT_EQ(cardRow(*card->thirdView()), c.third);
        // None of the orders in the table sets a take-profit or stop-loss trigger, so both of
        // these rows must stay hidden.
        EXPECT_TRUE(card->stopProfitV()->isHidden());
        EXPECT_TRUE(card->stopLossV()->isHidden());
    }
}

TEST_F(ConfirmationCard, TakeProfitRowAndUnknownContract) {
    auto o = order(BTContractOrderWay::buy_OpenLong, BTContractOrderCategory::normal);
    o.px = "25000";
    o.qty = "10";
    // Only this trigger is set, so its row appears while the stop-loss row stays hidden.
    o.takerProfitTrigger = "27000";
    auto card = EXSwapDoubleComfirmAlertView::create();
    card->config(o);
    EXPECT_EQ(cardRow(*card->stopProfitV()), (CardRow{cardKey("cp_overview_text15"), "27000 USDT", false}));
    EXPECT_TRUE(card->stopLossV()->isHidden());
    // The margin mode is named only for display; an unknown one shows none.
    o.position_type = static_cast<int>(BTPositionOpenType::unKnow);
    // No contract has this id. The name is then empty and the value cannot be converted, which
    // leaves a zero at two decimals followed by the space before a missing unit.
    o.instrument_id = 99;
    o.openOrderType = EXOpenOrderType::value;
    card = EXSwapDoubleComfirmAlertView::create();
    card->config(o);
    EXPECT_EQ(card->contractTypeLabel()->text(), "20X");
    EXPECT_EQ(card->nameLabel()->text(), "");
    EXPECT_EQ(card->orderVolumeView()->rightLabel()->text(), "0.00 ");
}

TEST_F(ConfirmationCard, CardGeometry) {
    auto o = order(BTContractOrderWay::buy_OpenLong, BTContractOrderCategory::normal);
    o.px = "25000";
    o.qty = "10";
    o.takerProfitTrigger = "27000";
    auto card = EXSwapDoubleComfirmAlertView::create();
    card->config(o);
    // The card gets its final size only when the alert shows it, so the frames are read after
    // this, once the run loop has moved on and the layout is done.
    EXAlert::showAlert(card, 0, true);
    RunLoop::advance(1);
    card->layoutIfNeeded();
    const auto width = card->bounds().width();
    // The checks below are relative to the width, so a card that was never laid out must stop the
    // test here.
    ASSERT_GT(width, 200);
    EXPECT_EQ(card->typeLabel()->frame().origin.x, 20);
    EXPECT_EQ(card->typeLabel()->frame().origin.y, 18);
    EXPECT_EQ(card->nameLabel()->frame().origin.y, card->typeLabel()->frame().maxY() + 5);
    const auto price = card->priceValueView()->frame();
    EXPECT_EQ(price.origin.x, 5);
    // An inset of 5 on each side.
    EXPECT_EQ(price.size.width, width - 10);
    EXPECT_EQ(price.origin.y, card->nameLabel()->frame().maxY() + 16);
    EXPECT_EQ(price.size.height, 30);
    // The rows follow each other without a gap, so the size row starts exactly where the price row
    // ends.
    EXPECT_EQ(card->orderVolumeView()->frame().origin.y, price.maxY());
    // Only the take-profit row shows in the container; hidden rows take no space.
    EXPECT_EQ(card->containerView()->frame().size.height, 30);
    const auto tick = card->tipsBtn()->frame();
    EXPECT_EQ(tick.size.width, 35);
    EXPECT_EQ(tick.origin.x, 10);
    EXPECT_EQ(tick.origin.y, card->containerView()->frame().maxY() + 5);
    const auto confirm = card->confirmButton()->frame();
    const auto cancel = card->cancelButton()->frame();
    // No gap between the tick box and the buttons; the tick box's own height keeps them apart from
    // the rows.
    EXPECT_EQ(confirm.origin.y, tick.maxY());
    EXPECT_EQ(confirm.size.height, 44);
    EXPECT_EQ(confirm.maxX(), width - 20);
    EXPECT_EQ(confirm.maxY(), card->bounds().height() - 20);
    EXPECT_EQ(cancel.origin.x, 20);
    // Both buttons share what the margins leave: 20 + w + 16 + w + 20 is the card's width, so a
    // card 300 wide would give each button 122.
    EXPECT_EQ(cancel.size.width, confirm.size.width);
    EXPECT_EQ(confirm.origin.x - cancel.maxX(), 16);
    // The margin mode and leverage label follows the contract name, so its position depends on how
    // wide that name is.
    EXPECT_EQ(card->contractTypeLabel()->frame().origin.x, card->nameLabel()->frame().maxX() + 8);
}

TEST_F(ConfirmationCard, DrawsAPlanOrderInBothThemes) {
    // Found from this source file's path, so the reference images do not depend on the directory
    // the test is started in.
    const auto goldenDir = std::filesystem::path(__FILE__).parent_path() / "golden";
    // Fixes the pixels per point, because the size of the rendered image depends on it and must
    // match the stored one.
    platform::UIScreen::mainScreen().setScale(2);
    auto o = order(BTContractOrderWay::sell_OpenShort, BTContractOrderCategory::plan);
    o.triggerPrice = "26000";
    o.exec_px = "25900";
    o.px = "25900";
    o.qty = "10";
    for (const auto& [suffix, theme] : {std::pair{"day", &Keelbase::EXTheme::light()},
                                        std::pair{"night", &Keelbase::EXTheme::dark()}}) {
        SCOPED_TRACE(suffix);
        // The theme is switched before the card is created, so the card is built and configured
        // under the colours it is drawn with.
        theme->active();
        auto card = EXSwapDoubleComfirmAlertView::create();
        card->config(o);
        EXAlert::showAlert(card, 0, true);
        RunLoop::advance(1);
        card->layoutIfNeeded();
        // The quantity row shows in the container, full width.
        const auto third = card->thirdView()->frame();
        EXPECT_EQ(third.size.width, card->containerView()->frame().size.width);
        EXPECT_EQ(third.size.height, 30);
        // A row with a proper frame could still have squeezed its value to nothing, which this
        // rules out before the picture is compared.
        EXPECT_GT(card->thirdView()->rightLabel()->frame().size.width, 0);
        testsupport::expectMatchesGolden(swapui::renderSwapUi(*card), goldenDir,
                                         std::string("confirmation_card_") + suffix);
        // Ends this card's alert before the next theme is activated and another card is shown.
        EXAlert::dismiss();
        RunLoop::advance(1);
    }
}

// The three rounds share the stored setting and their order matters. The first two must leave it
// unset; the last one stores "0", after which the card would no longer be asked for.
TEST_F(ConfirmationCard, TickBoxTurnsFurtherConfirmationsOff) {
    auto o = order(BTContractOrderWay::buy_OpenLong, BTContractOrderCategory::normal);
    o.px = "25000";
    o.qty = "10";
    // Cancel with the box ticked stores nothing and submits nothing.
    {
        auto card = EXSwapDoubleComfirmAlertView::create();
        card->config(o);
        int submitted = 0;
        card->confimModelCallBack = [&] { ++submitted; };
        EXAlert::showAlert(card, 0, true);
        RunLoop::advance(1);
        // Selecting the box changes only the button for now; the choice is stored on confirming.
        ASSERT_TRUE(testsupport::tapInItsWindow(*card->tipsBtn()));
        EXPECT_TRUE(card->tipsBtn()->isSelected());
        ASSERT_TRUE(testsupport::tapInItsWindow(*card->cancelButton()));
        RunLoop::advance(1);
        EXPECT_EQ(submitted, 0);
        // Nothing is stored at all, and a missing value counts as "keep asking".
        EXPECT_FALSE(EXStoreData::storeObject("swapComfirmAlert"));
        EXPECT_TRUE(EXStoreData::getOnComfirmSwapAlert());
        EXPECT_FALSE(testsupport::shownView<EXSwapDoubleComfirmAlertView>());
    }
    // Confirm without the tick keeps asking.
    {
        auto card = EXSwapDoubleComfirmAlertView::create();
        card->config(o);
        int submitted = 0;
        // A count rather than a flag, so an order submitted twice by one tap would show up.
        card->confimModelCallBack = [&] { ++submitted; };
        EXAlert::showAlert(card, 0, true);
        RunLoop::advance(1);
        ASSERT_TRUE(testsupport::tapInItsWindow(*card->confirmButton()));
        RunLoop::advance(1);
        EXPECT_EQ(submitted, 1);
        EXPECT_TRUE(EXStoreData::getOnComfirmSwapAlert());
    }
    // Ticked: "0" is stored before the order is submitted.
    {
        auto card = EXSwapDoubleComfirmAlertView::create();
        card->config(o);
        std::vector<bool> askingWhenSubmitted;
        // Reads the setting at the moment of submission, not afterwards. The single false expected
        // below therefore proves both the order of the two steps and that the order was submitted
        // once.
        card->confimModelCallBack = [&] { askingWhenSubmitted.push_back(EXStoreData::getOnComfirmSwapAlert()); };
        EXAlert::showAlert(card, 0, true);
        RunLoop::advance(1);
        ASSERT_TRUE(testsupport::tapInItsWindow(*card->tipsBtn()));
        ASSERT_TRUE(testsupport::tapInItsWindow(*card->confirmButton()));
        RunLoop::advance(1);
        EXPECT_EQ(askingWhenSubmitted, std::vector<bool>{false});
        EXPECT_EQ(EXStoreData::stirngObject("swapComfirmAlert"), "0");
        EXPECT_FALSE(testsupport::shownView<EXSwapDoubleComfirmAlertView>());
    }
}

}  // namespace
