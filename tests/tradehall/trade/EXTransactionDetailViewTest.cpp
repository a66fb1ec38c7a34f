/*
 * Exercises the parts of the transaction panel one at a time: the tab bar, the order form and the
 * depth chooser. Each is held in a test window, gets its pair and balances through fields, and
 * reports the user's choice through a callback that the tests record. Setting fields is not enough
 * by itself: applySide or refresh brings the views up to date. Sheets and the submit button depend
 * on elapsed time, so the run loop has to be advanced between steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/core/RunLoop.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/tradehall/base/network/NetworkTestSupport.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/trade/TradeBookTestSupport.hpp"
#include "tradehall/base/core/settings/XUserDefault.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXPersentageField.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/sheets/EXActionSheetView.hpp"
#include "tradehall/base/kit/views/buttons/EXButton.hpp"
#include "tradehall/base/kit/views/controls/EXDirectionButton.hpp"
#include "tradehall/trade/EXTransactionDetailView.hpp"

using namespace Tradehall;
using testsupport::sameColor;
using Params = std::map<std::string, std::string>;

namespace {

class TransactionPanel : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("transactionpanel");
        ui.install();
    }
    // A failed ASSERT leaves this helper but not the calling test, which would then go on logged
    // out.
    static void logIn() { ASSERT_TRUE(XUserDefault::setObject(platform::Value("t"), "token")); }
    // The cast is unchecked, so the index must point at a button row of the sheet; an index past
    // the end throws.
    static void pick(const std::shared_ptr<EXActionSheetView>& sheet, int index) {
        auto row = std::static_pointer_cast<EXActionSheetButtonItem>(
            sheet->contentStacks->arrangedSubviews().at(static_cast<std::size_t>(index)));
        row->actionBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
        platform::RunLoop::advance(0.5);  // the choice follows the sheet's closing
    }
    // Balances, pair and side are set before applySide, which the form needs to show them. The 100
    // is in the quote coin, spent when buying, and the 0.5 in the base coin.
    std::shared_ptr<EXTransactionTradingV> form(const CoinMapEntity& pair, bool buying) {
        auto f = EXTransactionTradingV::create();
        w.hold(f, {0, 100, 375, 360});
        f->currentEntity.countCoinBalance = "100";
        f->currentEntity.baseCoinBalance = "0.5";
        f->entity = pair;
        f->buy = buying;
        f->applySide();
        return f;
    }

    booktest::MarkedTexts texts;
    booktest::BookWindow w;
    nettest::UIRecorder ui;
    CoinMapEntity btc = booktest::bookPair("btcusdt", "BTC", {2, 4});
};

}  // namespace

TEST_F(TransactionPanel, UnlockTabAsksForLoginFirstThenTurnsTheIndicatorToFall) {
    auto bar = EXTransactionToolView::create();
    w.hold(bar, {0, 100, 375, 60});
    bar->unlockBtn->setHidden(false);
    std::vector<std::pair<bool, int>> reported;
    bar->clickBtnBlock = [&](bool buy, int tag) { reported.push_back({buy, tag}); };
    // The tabs' titles run past a narrow screen: the taps go to the buttons themselves.
    bar->unlockBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // The refused tap must leave the buy tab selected and report nothing, although it did open the
    // login.
    EXPECT_EQ(ui.logins, 1);
    EXPECT_TRUE(bar->buyBtn->isSelected());
    EXPECT_TRUE(reported.empty());
    logIn();
    bar->unlockBtn->sendActionsForControlEvents(platform::UIControlEventTouchUpInside);
    // The indicator's position is settled by layout, so this must run before the centres are
    // compared.
    w.layout();
    EXPECT_TRUE(bar->unlockBtn->isSelected());
    EXPECT_FALSE(bar->buyBtn->isSelected());
    EXPECT_TRUE(sameColor(bar->lineV->backgroundColor(), Keelbase::ThemekLine::down()));
    // The unlock tab reports false for buy along with its own tag, and the refused first tap has
    // left no entry.
    EXPECT_EQ(reported, (std::vector<std::pair<bool, int>>{{false, 1002}}));
    EXPECT_NEAR(bar->lineV->center().x, bar->unlockBtn->center().x, 0.5);
    EXPECT_EQ(bar->buyBtn->titleForState(platform::UIControlStateNormal), "L:contract_action_buy");
}

TEST_F(TransactionPanel, PriceReadOutIsOfferedOnlyOnceThereIsAPrice) {
    auto bar = EXTransactionToolView::create();
    w.hold(bar, {0, 100, 375, 60});
    std::vector<std::string> offered;
    bar->clickPriceBlock = [&](const std::string& p) { offered.push_back(p); };
    bar->priceLabel->setText("27000.10");
    w.layout();
    // The label has text but the price field is still empty, so this tap offers nothing. The
    // single entry expected at the end comes from the second tap.
    w.tap(*bar->priceLabel);
    bar->price = "27000.10";
    w.tap(*bar->priceLabel);
    EXPECT_EQ(offered, (std::vector<std::string>{"27000.10"}));
}

TEST_F(TransactionPanel, LimitBuyMaximumFollowsTheVolumePrecision) {
    logIn();
    // A balance of 100 at a price of 20000 buys 0.005, which four decimals can hold and which is
    // shown without the trailing zero. A precision that is no number gives a maximum of 0.
    for (const auto& [precision, maximum] :
         std::vector<std::pair<std::string, std::string>>{{"4", "0.005"}, {"x", "0"}}) {
        auto pair = btc;
        pair.volume = precision;
        auto f = form(pair, true);
        f->upTextField->setInputText("20000");
        EXPECT_EQ(f->downTextField->maxValue, maximum) << precision;
    }
    auto f = form(btc, true);
    // Without a price there is nothing to divide the balance by, and the maximum has to be 0.
    f->upTextField->setInputText("");
    f->updateMaxVolume();
    EXPECT_EQ(f->downTextField->maxValue, "0");
}

TEST_F(TransactionPanel, SubmitSendsTheOrderOnceASecondWithTheTypesParameters) {
    logIn();
    std::vector<Params> sent;
    auto f = form(btc, true);
    f->clickTradBlock = [&](const Params& p) { sent.push_back(p); };
    auto sheet = f->priceTypeSheet();
    pick(sheet, 1);  // market
    // This field holds the chosen row of the type sheet, not an amount: 1 is market and 0 is
    // limit.
    EXPECT_EQ(f->price, 1);
    EXPECT_FALSE(f->upLabel->isHidden());
    EXPECT_EQ(f->chargeBtn->titleLabel->text(), "L:contract_action_marketPrice");
    f->downTextField->setInputText("50");
    w.tap(*f->tradingBtn);
    w.tap(*f->tradingBtn);  // within the second: nothing
    // Moves past the one-second pause, or the sell order below would be swallowed like the second
    // tap.
    platform::RunLoop::advance(1.1);
    f->buy = false;
    f->applySide();
    pick(f->priceTypeSheet(), 0);  // limit
    f->upTextField->setInputText("27000.5");
    f->downTextField->setInputText("0.1");
    w.tap(*f->tradingBtn);
    // Two orders from three taps. The market order carries price 0, while the limit order carries
    // the price and volume as typed.
    EXPECT_EQ(sent, (std::vector<Params>{{{"side", "BUY"}, {"type", "2"}, {"volume", "50"}, {"price", "0"}},
                                         {{"side", "SELL"}, {"type", "1"}, {"volume", "0.1"}, {"price", "27000.5"}}}));
    EXPECT_EQ(f->tradingBtn->titleForState(platform::UIControlStateNormal), "L:contract_action_sell");
    EXPECT_TRUE(sameColor(f->tradingBtn->color(), Keelbase::ThemekLine::down()));
}

TEST_F(TransactionPanel, LoggedOutSubmitAsksForLoginAndSendsNothing) {
    auto f = form(btc, true);
    int sent = 0;
    f->clickTradBlock = [&](const Params&) { ++sent; };
    w.tap(*f->tradingBtn);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(ui.logins, 1);
    // The form was given a balance of 100, but a logged-out user sees dashes instead.
    EXPECT_EQ(f->availableLabel->text(), "L:assets_text_available --");
}

TEST_F(TransactionPanel, AvailableTurnoverAndNetValueFollowTheSideAndPair) {
    logIn();
    auto f = form(btc, true);
    EXPECT_EQ(f->availableLabel->text(), "L:assets_text_available 100USDT");
    f->upTextField->setInputText("20");
    f->downTextField->setInputText("0.1234");
    f->updateTurnover();
    // 20 times 0.1234 is 2.468, and the sum is cut to two decimals, not rounded to 2.47.
    EXPECT_EQ(f->turnoverLabel->text(), "L:transaction_text_tradeSum 2.46 USDT");
    EXPECT_TRUE(f->networthLabel->isHidden());
    auto etf = btc;
    etf.etfOpen = "1";
    // The net value line appears for a leveraged pair once refresh has run, and shows dashes until
    // a value is there.
    f->entity = etf;
    f->refresh();
    EXPECT_FALSE(f->networthLabel->isHidden());
    EXPECT_EQ(f->networthLabel->text(), "L:etf_text_networth--");
}

TEST_F(TransactionPanel, DepthChoiceRetitlesTheButtonAndReportsTheIndex) {
    auto panel = EXTransactionDepthV::create();
    w.hold(panel, {0, 100, 375, 300});
    // No pair is set yet, so this is the button's initial title.
    EXPECT_EQ(panel->depthBtn->titleLabel->text(), "L:kline_action_depth8");
    panel->entity = btc;
    std::vector<int> chosen;
    panel->clickDepthBtnBlock = [&](int i) { chosen.push_back(i); };
    // Row 1 gives depth 4, the second of the two numbers the fixture's pair was built with. The
    // callback gets the row's index, not the depth.
    pick(panel->depthSheet(), 1);
    EXPECT_EQ(panel->depthBtn->titleLabel->text(), "L:kline_action_depth4");
    EXPECT_EQ(panel->depth(), "4");
    EXPECT_EQ(chosen, (std::vector<int>{1}));
}
