/*
 * Checks the trade page's header in its portrait and landscape forms: its height and layout, the
 * ETF token bar, the margin risk bar, and how prices pass from the order book into the order
 * forms. The fixture lists one plain pair and two BTC tokens in the shared market store, where the
 * token bar finds the tokens a pair names. Most tests then build a header, put it in the test
 * window so that it is laid out, feed its book or pair, and read frames and label texts back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "keelbase/foundation/ThemeColorTables.hpp"
#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "platform/ui/UITextField.hpp"
#include "tests/support/ColorCompare.hpp"
#include "tests/support/QuietSeams.hpp"
#include "tests/tradehall/base/stores/StoreTestSupport.hpp"
#include "tests/tradehall/trade/TradeBookTestSupport.hpp"
#include "tradehall/base/core/stores/EXAppMarketManager.hpp"
#include "tradehall/base/kit/fields/EXStepField.hpp"
#include "tradehall/base/kit/navigation/EXScreenNavigator.hpp"
#include "tradehall/trade/EXLeverTradeTopBar.hpp"
#include "tradehall/trade/EXRecommendETFBar.hpp"
#include "tradehall/trade/EXTradeHeaderH.hpp"
#include "tradehall/trade/EXTradeHeaderV.hpp"
#include "tradehall/trade/TradeCommonOrderArea.hpp"
#include "tradehall/trade/TradeDepthArea.hpp"
#include "tradehall/trade/TradeDepthAreaH.hpp"

using namespace Tradehall;
using testsupport::sameColor;

namespace {

// Takes the navigator's place, so a tapped chip leaves a line such as "btc3susdt:buy" instead of
// opening a page.
class SpotTradeRecorder : public QuietScreenNavigator {
public:
    void openSpotTrade(const std::string& symbol, const std::string& action) override {
        opened.push_back(symbol + ":" + action);
    }
    std::vector<std::string> opened;
};

// Base BTC and multiple 3 are fixed here, so the symbol passed in has to match the side:
// "btc3lusdt" with "L" gives the coin name "BTC3L".
CoinMapEntity etfToken(const std::string& symbol, const std::string& side) {
    CoinMapEntity token = booktest::bookPair(symbol, "BTC3" + side, {2}, "1");
    token.etfBase = "BTC";
    token.etfMultiple = "3";
    token.etfSide = side;
    return token;
}

class TradeHeaders : public ::testing::Test {
protected:
    void SetUp() override {
        storetest::freshDataFolder("tradeheaders");
        auto vm = EXAppMarketManager::shared()->marketVm;
        for (const auto& pair : {btc, etfToken("btc3lusdt", "L"), etfToken("btc3susdt", "S")})
            vm->marketList.push_back(std::make_shared<CoinMapEntity>(pair));
        // The pairs are pushed straight into the list, so the indexes must be rebuilt before a
        // lookup can find them.
        vm->rebuildIndexes();
    }
    static std::string priceText(const TradeCommonOrderArea& form) { return form.priceField->input()->text(); }

    booktest::MarkedTexts texts;
    booktest::BookWindow w;
    CoinMapEntity btc = booktest::bookPair("btcusdt", "BTC", {2}, "0");
};

}  // namespace

TEST_F(TradeHeaders, HeightsFollowOrderTypeLayoutAndPair) {
    auto tokens = btc;
    tokens.etfUpAndDown = {"btc3lusdt"};
    auto unknown = btc;
    unknown.etfUpAndDown = {"nosuchusdt"};
    auto etf = etfToken("btc3lusdt", "L");
    // The notes' height is measured rather than written down. 376 is the plain portrait height of
    // 362 plus 14, the same 14 that separates the two portrait margin rows below, 415 and 429.
    const auto notes =
        EXTradeHeaderBase::headerHeight(EXTradeOrderType::exchange, EXTradeHeaderLayout::vertical, etf) - 376;
    EXPECT_GT(notes, 45);
    using L = EXTradeHeaderLayout;
    using T = EXTradeOrderType;
    // The rows add up from two bases, 362 in portrait and 510 in landscape. Named tokens add 48
    // (362 + 48 = 410) and margin trading adds 53 (362 + 53 = 415, 510 + 53 = 563). The notes
    // count only for spot orders, and the extra 14 only in portrait.
    for (const auto& [layout, type, pair, height] : std::vector<std::tuple<L, T, CoinMapEntity, double>>{
             {L::vertical, T::exchange, btc, 362},
             {L::horizontal, T::exchange, btc, 510},
             {L::vertical, T::exchange, tokens, 410},
             {L::vertical, T::exchange, unknown, 410},
             {L::horizontal, T::exchange, etf, 510 + notes},
             {L::vertical, T::leverage, btc, 415},
             {L::vertical, T::leverage, etf, 429},
             {L::horizontal, T::leverage, etf, 563},
         }) {
        EXPECT_DOUBLE_EQ(EXTradeHeaderBase::headerHeight(type, layout, pair), height);
    }
    // Unknown tokens take the bar's height but show no bar: the areas start at the top.
    auto header = EXTradeHeaderV::create(unknown, EXTradeOrderType::exchange);
    w.hold(header, header->frame());
    EXPECT_EQ(header->frame().size.height, 410);
    EXPECT_TRUE(!header->etfJumpBar()->superview() || header->etfJumpBar()->isHidden());
    EXPECT_EQ(header->orderArea()->frame().origin.y, 0);
    EXPECT_EQ(header->depthArea()->frame().origin.y, 0);
    // The book starts after a 15 point margin, an order form of 375 * 0.54667, about 205 points,
    // and a 15 point gap, so at about 235.
    EXPECT_NEAR(header->depthArea()->frame().origin.x, 15 + 375 * 0.54667 + 15, 0.01);
    EXPECT_TRUE(header->cmFooter()->isHidden());
}

TEST_F(TradeHeaders, KnownTokensShowTheJumpBarAboveTheAreasAndFooterFollowsEtfOpen) {
    auto pair = btc;
    // Matching ignores case: "BTC3LUSDT" finds the listed "btc3lusdt". The unknown name is
    // dropped, which leaves two chips.
    pair.etfUpAndDown = {"BTC3LUSDT", "nosuchusdt", "btc3susdt"};
    pair.etfOpen = "2";
    auto header = EXTradeHeaderH::create(pair, EXTradeOrderType::exchange);
    w.hold(header, header->frame());
    EXPECT_EQ(header->frame().size.height, 558);
    EXPECT_FALSE(header->etfJumpBar()->isHidden());
    EXPECT_EQ(header->etfJumpBar()->frame(), (platform::CGRect{15, 0, 345, 38}));
    // The bar's 38 points and a gap of 10 push the areas down by 48, which is also what the header
    // grows by: 510 + 48 = 558.
    EXPECT_EQ(header->depthArea()->frame().origin.y, 48);
    // In landscape the forms sit below the book: 48 for the bar, 182 for the book and a gap of 12
    // give 242.
    EXPECT_EQ(header->orderArea()->frame().origin.y, 48 + 182 + 12);
    EXPECT_EQ(header->etfJumpBar()->etfItems.size(), 2u);
    // Neither "0" nor "1": the footer shows, without extra height.
    EXPECT_FALSE(header->cmFooter()->isHidden());
    // A pair without tokens hides the bar again.
    header->updateEtfNotesFooter(btc);
    w.layout();
    EXPECT_TRUE(header->etfJumpBar()->isHidden());
    EXPECT_EQ(header->depthArea()->frame().origin.y, 0);
    EXPECT_EQ(header->frame().size.height, 510);
}

TEST_F(TradeHeaders, TappedLevelWritesTheFormPriceAndSuggestionsFillOncePerSide) {
    auto header = EXTradeHeaderV::create(btc, EXTradeOrderType::exchange);
    w.hold(header, header->frame());
    auto& form = *header->orderCommonArea();
    auto depth = header->depthArea();
    // The first list holds the sell levels and the second the buy levels, so the best sell is
    // 100.5 and the best buy 99.5.
    depth->updateDepth(booktest::depthOf({{"100.5", "1"}}, {{"99.5", "1"}}));
    depth->priceNow = "100";
    depth->suggestBuyFromFirstSell();
    EXPECT_EQ(priceText(form), "100.50");
    EXPECT_EQ(form.suggestBuyStr, "100.50");
    // A second suggestion for the same side waits for a side switch.
    depth->updateDepth(booktest::depthOf({{"100.7", "1"}}, {{"99.5", "1"}}));
    depth->suggestBuyFromFirstSell();
    EXPECT_EQ(priceText(form), "100.50");
    // The sell side has had no suggestion yet, so it takes one on the switch, from the best buy of
    // 99.5.
    header->orderArea()->clickOrderActionBlock(EXTradeOrderAction::sell);
    EXPECT_EQ(priceText(form), "99.50");
    // A tapped level always overwrites.
    ASSERT_TRUE(depth->clickDepthBlock);
    // Row 4 holds the book's only sell level, 100.7. The form is on its sell side with 99.50
    // filled in, and the tap replaces it all the same.
    depth->clickDepthBlock(depth->rowDatas[4]);
    EXPECT_EQ(priceText(form), "100.70");
    // The field keeps its value apart from the text in its input, and a tap has to change both or
    // they would disagree.
    EXPECT_EQ(form.priceField->inputText, "100.70");
}

TEST_F(TradeHeaders, PairSwitchEmptiesSuggestionsAndTheBookOfThePreviousPair) {
    auto header = EXTradeHeaderV::create(btc, EXTradeOrderType::exchange);
    w.hold(header, header->frame());
    auto depth = header->depthArea();
    depth->updateDepth(booktest::simulatorDepth("btcusdt"));
    depth->priceNow = depth->firstSell;
    depth->suggestBuyFromFirstSell();
    ASSERT_FALSE(header->orderCommonArea()->suggestBuyStr.empty());
    // The old suggestion and book must go together with the pair, or a BTC price could end up in
    // an ETH order.
    header->updateEtfNotesFooter(booktest::bookPair("ethusdt", "ETH", {2}));
    EXPECT_TRUE(header->orderCommonArea()->suggestBuyStr.empty());
    EXPECT_FALSE(depth->firstSell);
    EXPECT_EQ(depth->rowDatas[4]->price, "--");
    EXPECT_EQ(header->orderArea()->entity.symbol, "ethusdt");
}

TEST_F(TradeHeaders, LandscapeTapFillsBothFormsAndSuggestionsGoToTheirSide) {
    auto header = EXTradeHeaderH::create(btc, EXTradeOrderType::exchange);
    w.hold(header, header->frame());
    auto depth = header->depthArea();
    depth->updateDepth(booktest::depthOf({{"100.5", "1"}}, {{"99.5", "1"}}));
    depth->priceNow = "100";
    // Each form gets the best price of the opposite side of the book: selling takes the best buy,
    // 99.5, and buying the best sell, 100.5.
    depth->suggestSellPrice();
    depth->suggestBuyFromFirstSell();
    EXPECT_EQ(priceText(*header->orderSellArea()), "99.50");
    EXPECT_EQ(priceText(*header->orderBuyArea()), "100.50");
    // This is the best buy level, 99.5. The sell form already shows that price, so it is the buy
    // form's change from 100.50 that proves the tap reaches both.
    depth->clickDepthBlock(depth->tableViewRowDatas1[0]);
    EXPECT_EQ(priceText(*header->orderSellArea()), "99.50");
    EXPECT_EQ(priceText(*header->orderBuyArea()), "99.50");
}

// The risk bar's three items share one line of the header: captions take a
// second line before anything is cut or drawn over the loan button.
TEST(LeverRiskBar, KeepsItsItemsWholeAndApart) {
    // From the bare placeholder to a price far longer than usual, so the layout is tried at both
    // ends.
    for (const char* burst : {"--", "3888.25", "1234567.8912"}) {
        SCOPED_TRACE(burst);
        auto bar = EXLeverTradeTopBar::create();
        // The same frame the margin header gives this bar in the risk rate test, so the widths
        // tried here are the real ones.
        bar->setFrame({15, 0, 345, 53});
        bar->riskRateV->valueLabel->setText("1999.99%");
        bar->loseCutV->valueLabel->setText(burst);
        bar->layoutIfNeeded();
        for (const auto& item : {bar->riskRateV, bar->loseCutV})
            for (const auto& label : {item->titleLabel, item->valueLabel})
                EXPECT_FALSE(label->isTextCut()) << label->text() << " in " << label->bounds().size.width;
        EXPECT_FALSE(bar->loanBtn->titleLabel()->isTextCut());
        // Strictly less: items that merely touch would fail too.
        EXPECT_LT(bar->riskRateV->frame().maxX(), bar->loseCutV->frame().minX());
        EXPECT_LT(bar->loseCutV->frame().maxX(), bar->loanBtn->frame().minX());
    }
}

TEST_F(TradeHeaders, RiskRateShowsFromOneHundredAndTenPercent) {
    auto header = EXTradeHeaderV::create(btc, EXTradeOrderType::leverage);
    w.hold(header, header->frame());
    int panels = 0;
    header->onLeverPanelCallback = [&] { ++panels; };
    EXPECT_EQ(header->topBar()->frame(), (platform::CGRect{15, 0, 345, 53}));
    EXPECT_EQ(header->orderArea()->frame().origin.y, 53);
    // The limit itself counts: 109.99 still shows the placeholder and 110 shows the rate. Text
    // that is not a number is treated like a rate below the limit. The colour goes from fail at
    // 110 to success at 200.
    for (const auto& [rate, text, colour] : std::vector<std::tuple<std::string, std::string, platform::UIColorPtr>>{
             {"109.99", "--", Keelbase::ThemeLabel::colorMedium()},
             {"110", "110%", Keelbase::ThemeState::fail()},
             {"200", "200%", Keelbase::ThemeState::success()},
             {"abc", "--", Keelbase::ThemeLabel::colorMedium()},
         }) {
        EXLeverFinanceBalanceModel balance;
        balance.riskRate = rate;
        balance.burstPrice = "25000.1";
        header->setRiskRate(balance);
        EXPECT_EQ(header->topBar()->riskRateV->valueLabel->text(), text) << rate;
        EXPECT_TRUE(sameColor(header->topBar()->riskRateV->valueLabel->textColor(), colour)) << rate;
        // The burst price is shown whatever the rate, even when the rate itself is only "--".
        EXPECT_EQ(header->topBar()->loseCutV->valueLabel->text(), "25000.1");
    }
    header->resetRiskRate();
    EXPECT_EQ(header->topBar()->loseCutV->valueLabel->text(), "--");
    w.tap(*header->topBar());
    EXPECT_EQ(panels, 1);
}

TEST_F(TradeHeaders, EtfBarBuildsOneChipPerKnownTokenAndOpensItsSpotTrade) {
    auto navigator = std::make_shared<SpotTradeRecorder>();
    ScopedScreenNavigator scope(navigator);
    auto pair = btc;
    pair.etfUpAndDown = {"BTC3LUSDT", "nosuchusdt", "btc3susdt"};
    auto bar = EXRecommendETFBar::create();
    w.hold(bar, {15, 0, 345, 38});
    bar->configure(pair);
    // Configuring twice with the same pair must replace the chips, not add to them; otherwise
    // there would be four.
    bar->configure(pair);
    w.layout();
    ASSERT_EQ(bar->etfItems.size(), 2u);
    // The bar's own list and the stack's views are counted apart, since a chip dropped from the
    // list could still be on screen.
    EXPECT_EQ(bar->stackContainer->arrangedSubviews().size(), 2u);
    EXPECT_EQ(bar->etfItems[0]->frame().size.width, bar->etfItems[1]->frame().size.width);
    EXPECT_EQ(bar->etfItems[0]->titleLabel->text(), "BTC3L");
    EXPECT_EQ(bar->etfItems[0]->mutibleLabel->text(), "[3L:etf_multipleL]");
    EXPECT_TRUE(sameColor(bar->etfItems[0]->mutibleLabel->textColor(), Keelbase::ThemeState::success()));
    EXPECT_TRUE(sameColor(bar->etfItems[1]->mutibleLabel->textColor(), Keelbase::ThemeState::fail()));
    w.tap(*bar->etfItems[1]);
    // The command carries the token's own listed symbol, and the side is buy even for the short
    // token.
    EXPECT_EQ(navigator->opened, (std::vector<std::string>{"btc3susdt:buy"}));
    bar->configure(btc);
    EXPECT_TRUE(bar->etfItems.empty());
}
