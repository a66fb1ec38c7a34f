/*
 * Checks the grid of currency buttons that can be folded and unfolded, and what it reports to its
 * owner. The view asks the paycoins callback for its coins when it is rebuilt, so a test fills the
 * list first and then calls reloadButtons. Taps come back through two separate callbacks, one for
 * a chosen currency and one for the fold toggle.
 */
#include <gtest/gtest.h>

#include "platform/core/RunLoop.hpp"
#include "tests/tradehall/base/sheets/SheetTestSupport.hpp"
#include "tradehall/otc/EXFiatFilterView.hpp"

using namespace Tradehall;
using namespace platform;

namespace {

class FiatFilter : public testing::Test {
protected:
    void SetUp() override {
        presenter.install();
        view = EXFiatFilterView::create();
        view->setFrame({0, 100, 375, 300});
        presenter.window->addSubview(view);
        // Reads the fixture's list at the time of the call, so coins set after this setup are
        // still seen.
        view->paycoins = [this] { return coins; };
        view->onFiatCallback = [this](const std::string& key) { chosen.push_back(key); };
        view->showMoreCallback = [this](bool open) { unfolds.push_back(open); };
    }
    void tap(const std::shared_ptr<UIView>& v) {
        RunLoop::advance(0.5);
        presenter.tap(v);
    }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (auto& b : view->btnsAry) out.push_back(b->currentTitle().value_or(""));
        return out;
    }
    sheettest::FakePresenter presenter;
    std::shared_ptr<EXFiatFilterView> view;
    std::vector<EXFiatPayCoin> coins;
    std::vector<std::string> chosen;
    std::vector<bool> unfolds;
};

}  // namespace

TEST_F(FiatFilter, FoldedAndUnfoldedGridsAndTheirHeights) {
    // The last value decides where a coin appears: "0" in both grids, "1" when unfolded, and "2"
    // in neither.
    coins = {{"cny", "CNY", "0"}, {"usd", "USD", "0"}, {"eur", "EUR", "0"}, {"jpy", "JPY", "0"},
             {"krw", "KRW", "1"}, {"vnd", "VND", "1"}, {"odd", "ODD", "2"}};
    view->reloadButtons(false);
    EXPECT_EQ(titles(), (std::vector<std::string>{"CNY", "USD", "EUR", "JPY", "common_action_showMore"}));
    EXPECT_EQ(view->contentHeight(), 146);
    view->reloadButtons(true);
    EXPECT_EQ(titles(), (std::vector<std::string>{"CNY", "USD", "EUR", "JPY", "KRW", "VND", "common_action_hideMore"}));
    EXPECT_EQ(view->contentHeight(), 197);
    // The fourth button starts the second row, so a row holds three. Five buttons need two rows
    // and seven need three, and the extra row adds 51: 146 becomes 197.
    EXPECT_EQ(view->btnsAry[3]->frame().origin.y, 51);
}

TEST_F(FiatFilter, NoPayCoinsLeavesOnlyTheToggleSelected) {
    view->reloadButtons(false);
    ASSERT_EQ(view->btnsAry.size(), 1u);
    EXPECT_TRUE(view->btnsAry[0]->isSelected());
    EXPECT_EQ(view->selectLabel->text(), "common_action_showMore");
}

TEST_F(FiatFilter, TogglingKeepsTheChosenCurrencyAndReportsNoChoice) {
    coins = {{"cny", "CNY", "0"}, {"usd", "USD", "0"}, {"krw", "KRW", "1"}};
    view->reloadButtons(false);
    tap(view->btnsAry[1]);
    EXPECT_EQ(chosen, std::vector<std::string>{"usd"});
    EXPECT_EQ(view->selectLabel->text(), "USD");
    // The toggle is the last button in either state.
    tap(view->btnsAry.back());
    EXPECT_EQ(unfolds, std::vector<bool>{true});
    EXPECT_EQ(chosen, std::vector<std::string>{"usd"});
    // Three coins and the toggle. The buttons were rebuilt, so the selection must have been
    // carried over to the new USD button.
    ASSERT_EQ(view->btnsAry.size(), 4u);
    EXPECT_TRUE(view->btnsAry[1]->isSelected());
    EXPECT_FALSE(view->btnsAry[0]->isSelected());
    tap(view->btnsAry[2]);
    EXPECT_EQ(chosen, (std::vector<std::string>{"usd", "krw"}));
}
