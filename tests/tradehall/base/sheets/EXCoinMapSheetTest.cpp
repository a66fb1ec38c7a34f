/*
 * Drives the coin and market sheet as a user would: type a coin, unfold the market grid, tap a
 * market, then confirm or reset. The open helper fills the filter model, loads the sheet and
 * presents it, and reported pairs collect in results while messages and dismissals go to the
 * presenter's log. The confirm button follows coinSymbol and coinMarket, so the tests check it
 * after each kind of choice.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/base/kit/sheets/EXCoinMapSheet.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

EXFilterItemPtr market(const std::string& value, const std::string& text) {
    auto item = EXFilterItem::create();
    item->valueKey = value;
    item->text = text;
    return item;
}

class CoinMapSheet : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        // The two words for everything differ, so an assertion tells which key fed which field:
        // the first fills the coin input, the second the market field.
        presenter.ui->texts = {{"common_text_allDay", "All"},
                               {"common_action_sendall", "Everything"},
                               {"filter_input_coinsymbol", "Enter a coin"}};
    }
    // The sheet as order filters open it: the pair section, no market yet.
    std::shared_ptr<EXCoinMapSheet> open(std::vector<EXFilterItemPtr> markets, bool hiddenAll, std::string start = {}) {
        auto sheet = EXCoinMapSheet::create();
        sheet->filterModel = EXFilterDataModel::makeInputFilterSection("Pair", "coin", "market", "Coin", markets);
        sheet->filterModel->itemListHiddenAll = hiddenAll;
        sheet->coinMarket = start;
        // The model, its itemListHiddenAll flag and the starting market must be in place before
        // this call, which fills the fields from them.
        sheet->reloadItems();
        sheet->onCoinMapCallback = [this](const std::string& pair) { results.push_back(pair); };
        presenter.present(sheet);
        return sheet;
    }
    void tap(const std::shared_ptr<UIView>& view) {
        // Half a second between taps keeps two of them from counting as a double tap.
        RunLoop::advance(0.5);
        presenter.tap(view);
    }
    void type(const std::shared_ptr<EXCoinMapSheet>& sheet, const std::string& text) {
        tap(sheet->input->input());
        UIWindow::sendText(text);
    }
    sheettest::FakePresenter presenter;
    std::vector<std::string> results;
};

const std::vector<EXFilterItemPtr> kMarkets = {market("usdt", "USDT"), market("btc", "BTC"),
                                               market(kFilterForceAll, "All pairs")};

}  // namespace

TEST_F(CoinMapSheet, TypedCoinAndTappedMarketAreReportedInUpperCase) {
    auto sheet = open(kMarkets, true);
    // With itemListHiddenAll set and no starting market the field shows this word, yet coinMarket
    // is still empty, so a typed coin alone cannot enable confirm.
    EXPECT_EQ(sheet->selectionField->input()->text(), "Everything");
    EXPECT_FALSE(sheet->confirmBtn->isEnabled());
    type(sheet, "btc");
    EXPECT_FALSE(sheet->confirmBtn->isEnabled()) << "no market chosen yet";
    tap(sheet->selectionField);
    ASSERT_EQ(sheet->btnsAry.size(), 3u);
    for (auto& button : sheet->btnsAry) EXPECT_FALSE(button->isSelected());
    tap(sheet->btnsAry[0]);
    EXPECT_FALSE(sheet->isExpand);
    EXPECT_EQ(sheet->selectionField->input()->text(), "USDT");
    EXPECT_TRUE(sheet->confirmBtn->isEnabled());
    tap(sheet->confirmBtn);
    EXPECT_EQ(results, std::vector<std::string>{"BTC/USDT"});
    EXPECT_EQ(presenter.log, std::vector<std::string>{"dismiss"});
}

TEST_F(CoinMapSheet, AllPairsFillsAndLocksTheCoinAndReportsAnEmptyPair) {
    auto sheet = open(kMarkets, true);
    tap(sheet->selectionField);
    // Index 2 is the kFilterForceAll market. Choosing it fills the coin by itself, so confirm
    // turns on without typing, and the report is an empty string instead of a coin/market pair.
    tap(sheet->btnsAry[2]);
    EXPECT_EQ(sheet->input->input()->text(), "All");
    EXPECT_EQ(sheet->coinSymbol, "All");
    EXPECT_FALSE(sheet->input->isUserInteractionEnabled());
    EXPECT_TRUE(sheet->confirmBtn->isEnabled());
    tap(sheet->confirmBtn);
    EXPECT_EQ(results, std::vector<std::string>{""});
}

TEST_F(CoinMapSheet, ConfirmStaysOffForBlankCoinsAndAnEmptyCoinIsRefusedWithAMessage) {
    auto sheet = open(kMarkets, false);
    EXPECT_EQ(sheet->selectionField->input()->text(), "USDT") << "the first market is the default";
    type(sheet, "   ");
    EXPECT_FALSE(sheet->confirmBtn->isEnabled());
    // Setting the fields and calling the action directly goes past the disabled button and reaches
    // the check inside confirmBtnAction, which must report no pair and leave the sheet open.
    sheet->coinMarket = "usdt";
    sheet->coinSymbol.clear();
    sheet->confirmBtnAction();
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(presenter.log, std::vector<std::string>{"fail:Enter a coin"});
}

TEST_F(CoinMapSheet, ResetForgetsTheChoiceAndReturnsToAllPairs) {
    auto sheet = open(kMarkets, true);
    type(sheet, "eth");
    tap(sheet->selectionField);
    tap(sheet->btnsAry[1]);
    tap(sheet->resetBtn);
    EXPECT_EQ(sheet->input->input()->text(), "");
    EXPECT_EQ(sheet->coinSymbol, "");
    EXPECT_FALSE(sheet->lastRightValue);
    // Reset does not return to the empty market the sheet opened with: it stores kFilterForceAll,
    // while the coin stays empty and unlocked for typing.
    EXPECT_EQ(sheet->coinMarket, kFilterForceAll);
    EXPECT_EQ(sheet->selectionField->input()->text(), "Everything");
}

TEST_F(CoinMapSheet, GridHeightFollowsTheMarketCount) {
    std::vector<EXFilterItemPtr> seven;
    for (int i = 0; i < 7; ++i) seven.push_back(market("m" + std::to_string(i), "M" + std::to_string(i)));
    auto sheet = open(seven, false);
    // The folded market area is 46 high in a sheet of 202. Unfolded with seven markets it is 204,
    // and the last button, 36 high, starts at 168 so that it ends exactly there. An unfolded grid
    // without markets still takes 51.
    EXPECT_EQ(sheet->coinMapHeight(), 46);
    EXPECT_EQ(sheet->frame().size.height, 202);
    tap(sheet->selectionField);
    EXPECT_EQ(sheet->coinMapHeight(), 204);
    EXPECT_TRUE(sheet->btnsAry[0]->isSelected());
    EXPECT_EQ(sheet->btnsAry[6]->frame().origin.y + 36, 204);
    // Unfolding again shows one grid, not two.
    tap(sheet->selectionField);
    tap(sheet->selectionField);
    EXPECT_EQ(sheet->btnsAry.size(), 7u);
    std::size_t buttons = 0;
    // btnsAry alone could hold seven while older buttons stay attached to the view, so the
    // subviews are counted as well.
    for (auto& view : sheet->coinMapView->subviews()) buttons += std::dynamic_pointer_cast<EXTextButton>(view) ? 1 : 0;
    EXPECT_EQ(buttons, 7u);

    auto bare = open({}, false);
    bare->toggleGrid();
    EXPECT_EQ(bare->coinMapHeight(), 51);
    EXPECT_TRUE(bare->btnsAry.empty());
}
