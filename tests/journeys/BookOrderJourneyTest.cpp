/*
 * Opens the spot, margin and contract screens and checks that their order books put the best
 * prices against the spread. The fixture's readers turn visible rows into a ShownBook, telling
 * asks from bids by cell type, by height against the latest-price cell, or by which label of a
 * shared row holds the price. expectBestAgainstSpread polls such a reader until both sides are
 * deep enough, then hands that same reading to testsupport::bestPricesAgainstSpread. The tests
 * supply the navigation, and must have the wanted screen up before they pass a reader in.
 */
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/UITextField.hpp"
#include "swap/marketdetail/EXSTransactionRows.hpp"
#include "swap/markets/EXSHomePageTC.hpp"
#include "swap/markets/EXSwapKLineDetailVC.hpp"
#include "swap/trading/EXSwapMarketPriceCells.hpp"
#include "tests/journeys/ContractJourney.hpp"
#include "tests/journeys/steps/ContractSteps.hpp"
#include "tests/support/BookOrder.hpp"
#include "tradehall/base/kit/navigation/EXTradeHeaderView.hpp"
#include "tradehall/trade/EXOrderNowCell.hpp"
#include "tradehall/trade/EXTransactionCell.hpp"

namespace journey {

namespace {

using testsupport::ShownLevel;

// One reading of a book. Each side keeps the order in which its rows were visited; nothing is
// sorted here, so a wrongly ordered screen stays visible to the check.
struct ShownBook {
    std::vector<ShownLevel> asks, bids;
};

// Every book of the program, as a person sees it: spot and contract, on the
// trading screens and the details, and on the margin tab.
class BookOrderJourney : public ContractJourney {
protected:
    // Uses the onScreen search as a visitor: the predicate collects each view it is offered, and
    // the search's own result is dropped.
    template <typename T>
    std::vector<std::shared_ptr<T>> allShown() const {
        std::vector<std::shared_ptr<T>> found;
        onScreen<T>([&](const T& view) {
            // The predicate sees a const view, so shared_from_this gives a pointer to const; that
            // is cast away first, then narrowed to T, which the view is already known to be.
            found.push_back(
                std::static_pointer_cast<T>(std::const_pointer_cast<platform::UIView>(view.shared_from_this())));
            // Refusing each view keeps the search going; returning true would accept the first one
            // as the match.
            return false;
        });
        return found;
    }
    // A label that yields no level is left out, so it does not count towards the depth a caller
    // waits for.
    static void add(std::vector<ShownLevel>& side, const platform::UILabel& price) {
        if (auto level = testsupport::shownLevel(price)) side.push_back(*level);
    }
    // The spot trading screen's book, either layout: a portrait row is an ask
    // over the latest price and a bid under it.
    ShownBook spotTradeBook() const {
        ShownBook book;
        auto now = onScreen<Tradehall::EXOrderNowCell>();
        // Without the latest-price cell, vertical rows fall to the bids below, so a portrait book
        // shows no asks and the wait reads again.
        const double middle = now ? frameOnScreen(*now).origin.y : 0;
        for (const auto& row : allShown<Tradehall::EXTransactionCell>()) {
            // Horizontal rows carry their side in their type, vertical ones only in their place:
            // with the latest price at y 400, a vertical row at 360 is an ask and one at 440 a
            // bid.
            const bool ask = row->type == Tradehall::EXTransactionCellType::horizontalsell ||
                             (row->type == Tradehall::EXTransactionCellType::vertical && now &&
                              frameOnScreen(*row).origin.y < middle);
            add(ask ? book.asks : book.bids, *row->priceLabel());
        }
        return book;
    }
    ShownBook contractTradeBook() const {
        ShownBook book;
        auto middle = onScreen<Swap::EXSwapMarketPriceMiddleTC>();
        // An empty book fails the depth test, so the caller's wait simply tries again.
        if (!middle) return book;
        const double y = frameOnScreen(*middle).origin.y;
        for (const auto& row : allShown<Swap::EXSwapMarketPriceTC>())
            add(frameOnScreen(*row).origin.y < y ? book.asks : book.bids, *row->priceLabel);
        return book;
    }
    // Here one row holds both sides, so no dividing cell is needed and ten filled rows give ten
    // levels a side.
    ShownBook contractDetailBook() const {
        ShownBook book;
        for (const auto& row : allShown<Swap::EXSTransactionDepthTC>()) {
            add(book.asks, *row->sellPriceLabel);
            add(book.bids, *row->buyPriceLabel);
        }
        return book;
    }
    // Waits for a book with at least `levels` a side, then checks its order.
    void expectBestAgainstSpread(const std::function<ShownBook()>& read, std::size_t levels, const char* which) {
        // Kept outside the wait so that the order is judged on the very reading that passed the
        // depth test, not on a later one of a moving book.
        ShownBook book;
        ASSERT_TRUE(waitUntil([&] {
            book = read();
            return book.asks.size() >= levels && book.bids.size() >= levels;
        })) << which
            << " shows no live book:\n"
            << screen();
        EXPECT_TRUE(testsupport::bestPricesAgainstSpread(book.asks, book.bids)) << which;
    }
};

}  // namespace

// The spot tab's book in both layouts, and the margin tab's book of the same
// pair, live beside it: its latest price, the buy price it suggests and the
// pair's multiple in its title.
TEST_F(BookOrderJourney, TheSpotAndMarginBooksPutTheBestPricesAgainstTheSpread) {
    tap("Trade");
    ASSERT_TRUE(showsSoon("Open orders")) << screen();
    expectBestAgainstSpread([&] { return spotTradeBook(); }, 5, "the portrait spot book");

    auto header = onScreen<Tradehall::EXTradeHeaderView>();
    ASSERT_TRUE(header) << screen();
    tap(*header->moreBtn());
    ASSERT_TRUE(showsSoon("Landscape layout")) << screen();
    tap("Landscape layout");
    // spotTradeBook accepts either layout, so leftover portrait rows could satisfy the next wait;
    // the pause lets the switch take effect first.
    settle(1);
    expectBestAgainstSpread([&] { return spotTradeBook(); }, 5, "the landscape spot book");

    tap("Margin");
    ASSERT_TRUE(showsSoon("Risk rate")) << screen();
    expectBestAgainstSpread([&] { return spotTradeBook(); }, 5, "the margin book");
    auto now = onScreen<Tradehall::EXOrderNowCell>();
    ASSERT_TRUE(now) << screen();
    // Both "--" and an empty label count as no price yet.
    EXPECT_TRUE(waitUntil([&] { return now->priceNow->text() != "--" && !now->priceNow->text().empty(); }))
        << "the margin tab's latest price stays empty:\n"
        << screen();
    auto buyPrice =
        onScreen<platform::UITextField>([](const platform::UITextField& f) { return f.placeholder() == "Buy price"; });
    ASSERT_TRUE(buyPrice) << screen();
    EXPECT_TRUE(waitUntil([&] { return !buyPrice->text().empty(); })) << "no buy price suggested:\n" << screen();
    EXPECT_TRUE(shows("BTC/USDT 5X")) << "the title names the margin multiple:\n" << screen();
    // A title with a blank multiple would read "BTC/USDT X"; in "5X" no space stands before the X.
    EXPECT_FALSE(shows(" X", true)) << screen();
}

TEST_F(BookOrderJourney, TheContractBooksPutTheBestPricesAgainstTheSpread) {
    openContractsTab();
    expectBestAgainstSpread([&] { return contractTradeBook(); }, 5, "the contract trading book");

    contract::openContractMarkets(*this);
    // A fatal assertion inside a helper returns only from that helper, so the test has to stop
    // itself here.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(showsSoon("BTC-USDT")) << screen();
    settle(1);
    auto row =
        onScreen<Swap::EXSHomePageTC>([](const Swap::EXSHomePageTC& r) { return r.nameLabel->text() == "BTC-USDT"; });
    ASSERT_TRUE(row) << screen();
    tap(*row);
    ASSERT_TRUE(waitUntil([&] { return front<Swap::EXSwapKLineDetailVC>() != nullptr; })) << screen();
    settle(2);
    // An upward drag of 500 points scrolls the detail towards its book, whose rows must be on
    // screen to be read.
    drag({187, 650}, {187, 150});
    settle(1);
    expectBestAgainstSpread([&] { return contractDetailBook(); }, 10, "the contract detail book");
}

}  // namespace journey
