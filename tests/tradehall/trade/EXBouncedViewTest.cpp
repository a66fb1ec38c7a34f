/*
 * Tests the pop-up menu: how actions compare, how entries become rows, and how a tap goes from a
 * row through its list to the host's clickViewBlock. reloadRows replaces the rows and numbers both
 * the entries and their rows, so a list can be filled again while in use. A row may also be tapped
 * when there is no handler, or after its list is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/ui/UILabel.hpp"
#include "platform/ui/UIStackView.hpp"
#include "tests/tradehall/trade/TradeBookTestSupport.hpp"
#include "tradehall/trade/EXBouncedView.hpp"

using namespace Tradehall;
using Action = EXBouncedModelAction;

namespace {

// An empty image name makes a row without an icon. The tag is left alone, as reloadRows assigns
// it.
std::shared_ptr<EXBouncedModel> bouncedEntry(const std::string& name, Action action, const std::string& img = {}) {
    auto entry = EXBouncedModel::create();
    entry->name = name;
    entry->action = action;
    entry->img = img;
    return entry;
}

}  // namespace

TEST(BouncedMenu, ActionsEqualOnlyWithTheSameCaseAndPayload) {
    EXPECT_EQ(Action::changeCoinMap("BTC/USDT"), Action::changeCoinMap("BTC/USDT"));
    EXPECT_NE(Action::changeCoinMap("BTC/USDT"), Action::changeCoinMap("BTC/ETH"));
    // The same payload under two kinds is still two different actions.
    EXPECT_NE(Action::changeCoinMap("X"), Action::changeOrderType("X"));
    EXPECT_EQ(Action(Action::Kind::transfer), Action(Action::Kind::transfer));
    auto entry = EXBouncedModel::create();
    EXPECT_EQ(entry->action, Action(Action::Kind::none));
    EXPECT_EQ(entry->tag, -1);
}

TEST(BouncedMenu, RowsTakeTagsAndHeightAndReportTheEntryActionOnce) {
    booktest::BookWindow w;
    auto list = EXBouncedView::create({20, 100, 180, 150});
    std::vector<Action> reported;
    list->clickViewBlock = [&](const Action& action) { reported.push_back(action); };
    std::vector<std::shared_ptr<EXBouncedModel>> entries{
        bouncedEntry("Limit", Action::Kind::tradeOrderWayLimit),
        bouncedEntry("Market", Action::Kind::tradeOrderWayMarket),
        bouncedEntry("Deposit", Action::Kind::recharge, "transaction_enter"),
    };
    list->reloadRows(entries, 50);
    w.hold(list, {20, 100, 180, 150});
    const auto& rows = list->struckView->arrangedSubviews();
    ASSERT_EQ(rows.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->tag(), 1000 + i);
        // The tag is written back to the caller's entry as well, as 1000 plus its position,
        // replacing the initial -1.
        EXPECT_EQ(entries[static_cast<std::size_t>(i)]->tag, 1000 + i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->frame().size.height, 50);
    }
    auto withoutImage = std::static_pointer_cast<EXBouncedDetailView>(rows[1]);
    auto withImage = std::static_pointer_cast<EXBouncedDetailView>(rows[2]);
    // Without an image the label moves left into the icon's place, from 45 to 12.
    EXPECT_EQ(withoutImage->label->frame().origin.x, 12);
    EXPECT_EQ(withImage->label->frame().origin.x, 45);
    EXPECT_TRUE(withImage->seprator->isHidden());
    EXPECT_TRUE(withImage->arrowIcon->isHidden());
    w.tap(*rows[1]);
    // Comparing the whole vector also shows that one tap reports once.
    EXPECT_EQ(reported, (std::vector<Action>{Action::Kind::tradeOrderWayMarket}));
    // A refill keeps nothing of the previous one.
    list->reloadRows({bouncedEntry("BTC/ETH", Action::changeCoinMap("BTC/ETH"))}, 50);
    EXPECT_EQ(list->struckView->arrangedSubviews().size(), 1u);
}

TEST(BouncedMenu, TapWithoutAHostHandlerOrListDoesNothing) {
    auto list = EXBouncedView::create({0, 0, 180, 50});
    list->reloadRows({bouncedEntry("Limit", Action::Kind::tradeOrderWayLimit)}, 50);
    // This pointer keeps the row alive after the list is released, so the second tap really runs
    // with no list to report to.
    auto row = std::static_pointer_cast<EXBouncedDetailView>(list->struckView->arrangedSubviews().front());
    row->clickView();  // no handler on the list
    list.reset();
    row->clickView();  // the list is gone
    // Reaching this point is the check: neither tap may crash.
    SUCCEED();
}
