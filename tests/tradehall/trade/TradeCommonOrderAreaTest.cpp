/*
 * Checks how the order form derives its maximum, amount, total and fiat line from the pair, the
 * balances and the typed price. Each test builds a form with the same balances, 100 USDT and 0.005
 * BTC, then types or slides and reads the labels. Tests that need a logged-in user store a token
 * before building the form, because the form's titles and behaviour depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "keelbase/ui/extensions/RepeatButton.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UISlider.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"

using namespace Tradehall;

namespace {

class OrderAreaTest : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("orderarea");
        ui.install();
    }
    // Price and volume are counts of decimals, not amounts: "2" and "3" mean prices to 0.01 and
    // amounts to 0.001.
    static CoinMapEntity pair(const std::string& price, const std::string& volume) {
        CoinMapEntity p;
        p.symbol = "btcusdt";
        p.coinName = "BTC";
        p.marketName = "USDT";
        p.price = price;
        p.volume = volume;
        return p;
    }
    std::shared_ptr<TradeCommonOrderArea> form(EXTradeOrderAction action, const CoinMapEntity& p) {
        auto area = TradeCommonOrderArea::create(p, EXTradeOrderType::exchange, EXTradeHeaderLayout::vertical, action);
        area->entrustEntity.countCoinBalance = "100";
        area->entrustEntity.baseCoinBalance = "0.005";
        // Comes after the balances so that the form works with them: a sell form then has 0.005 as
        // its maximum without further input.
        area->setEntity(p);
        return area;
    }
    static void type(const std::shared_ptr<EXStepField>& field, const std::string& text) {
        field->setInputText(text);  // reports the edit as typing does
    }
    // Stands in for a drag: the value is set first, then the change is reported, so the form's
    // handler reads the new position.
    static void slide(TradeCommonOrderArea& area, float percent) {
        area.slider->setValue(percent);
        area.slider->sendActionsForControlEvents(platform::UIControlEventValueChanged);
    }

    nettest::UIRecorder ui;
};

}  // namespace

TEST_F(OrderAreaTest, LoggedOutFormAsksForLoginAndShowsNoBalance) {
    auto area = form(EXTradeOrderAction::sell, pair("2", "3"));
    area->updateAvailableLabel();
    EXPECT_EQ(area->orderCreateBtn->titleForState(platform::UIControlStateNormal), "L:login_action_login");
    EXPECT_EQ(area->availableValue->text(), "--");
    type(area->priceField, "20");
    // Typing a price while logged out asks for the login, once for this one edit.
    EXPECT_EQ(ui.logins, 1);
    EXPECT_EQ(area->totalValue->text(), "--");
}

TEST_F(OrderAreaTest, LimitBuyPriceSetsTheMaximumAndTheSliderFillsAmountAndTotal) {
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("t"), "token"));
    auto area = form(EXTradeOrderAction::buy, pair("2", "3"));
    EXPECT_EQ(area->orderCreateBtn->titleForState(platform::UIControlStateNormal), "L:contract_action_buy BTC");
    EXPECT_EQ(area->volumeField->decimal, "3");
    type(area->priceField, "20");
    // 100 USDT at a price of 20 buys at most 5 BTC.
    EXPECT_EQ(area->percentMax, "5");
    EXPECT_FALSE(area->rmbLabel->isHidden());
    slide(*area, 33);
    // 33 % of 5 is 1.65, and 1.65 at 20 costs 33, shown with the price's two decimals.
    EXPECT_EQ(area->volumeField->input()->text(), "1.65");
    EXPECT_EQ(area->totalValue->text(), "33.00 USDT");
    area->updateAvailableLabel();
    EXPECT_EQ(area->availableValue->text(), "100 USDT");

    // A market buy counts quote money at the price's decimals, all of it at 100 %.
    area->orderWay = EXTradeOrderWay::market;
    // Setting the pair again makes the form take up the changed order way. The maximum is now the
    // full 100 USDT instead of 5 BTC.
    area->setEntity(pair("2", "3"));
    EXPECT_EQ(area->volumeField->decimal, "2");
    EXPECT_EQ(area->percentMax, "100");
}

TEST_F(OrderAreaTest, SliderKeepsASmallBalanceAtThePairsVolumeDecimals) {
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("t"), "token"));
    auto area = form(EXTradeOrderAction::sell, pair("2", "4"));
    EXPECT_EQ(area->percentMax, "0.005");
    slide(*area, 100);
    EXPECT_EQ(area->volumeField->input()->text(), "0.005");
    slide(*area, 50);
    // Half of 0.005 needs all four of the pair's decimals. Cut to three, it would read 0.002.
    EXPECT_EQ(area->volumeField->input()->text(), "0.0025");
}

TEST_F(OrderAreaTest, FiatLineFollowsThePriceTheFormIsResetTo) {
    ASSERT_TRUE(XUserDefault::setObject(platform::Value("t"), "token"));
    // At a rate of 1 the fiat figure equals the price, so a typed 20 must read $20. The market
    // manager is shared, so this map replaces the one other code sees.
    EXAppMarketManager::shared()->marketVm->currentRateMap =
        *platform::json::parse(R"({"lang_logo": "$", "coin_precision": "2", "USDT": 1})")->object();
    auto area = form(EXTradeOrderAction::buy, pair("2", "3"));
    type(area->priceField, "20");
    const std::string typed = area->rmbLabel->text();
    ASSERT_EQ(typed, "≈$20");

    // Reset to a price from the book, as after an order.
    area->suggestBuyStr = "30";
    // Puts the suggested price in place of the typed one. The fiat line must follow to 30 although
    // no edit was typed.
    area->configurePriceField();
    EXPECT_EQ(area->rmbLabel->text(), "≈$30");
    EXPECT_FALSE(area->rmbLabel->isHidden());

    // Reset to no price: a limit form shows no fiat line.
    area->suggestBuyStr.clear();
    area->configurePriceField();
    EXPECT_TRUE(area->rmbLabel->isHidden());
}
