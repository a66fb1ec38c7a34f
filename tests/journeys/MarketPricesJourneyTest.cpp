#include <algorithm>
#include <string>
#include <vector>

#include "exchange-sim/market/MarketStream.hpp"
#include "platform/core/RunLoop.hpp"
#include "tests/journeys/Journey.hpp"
#include "tradehall/base/core/market/EXMarketReqVm.hpp"
#include "tradehall/markets/list/EXMarketListContainer.hpp"
#include "tradehall/markets/list/HomePageTC.hpp"

namespace journey {

namespace {

// Real seconds the exchange holds every stream frame once the review is
// asked for: longer than a journey lasts, so no list ticker ever arrives and
// a price on a row can only come from the review.
constexpr double kFramesHeldForGood = 120;
// Well inside the 3-second flush: a review shown this soon did not wait for one.
constexpr double kAtOnce = 0.5;

bool asksReview(const std::vector<std::string>& texts) {
    return std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
        return text.find("\"req\"") != std::string::npos && text.find("review") != std::string::npos;
    });
}

}  // namespace

// The markets tab at start-up: the review reply, asked for by the home page
// as the stream connects, fills the spot rows whether it lands before the
// rows are bound or after, without waiting for a flush.
class MarketPricesJourney : public Journey {
protected:
    // The prices the pair rows on screen show.
    std::vector<std::string> rowPrices() const {
        std::vector<std::string> prices;
        for (const auto& s : shown()) {
            for (auto v = s.view->superview(); v; v = v->superview()) {
                auto row = std::dynamic_pointer_cast<Tradehall::HomePageTC>(v);
                if (!row) continue;
                if (row->priceLabel() == s.view) prices.push_back(s.text);
                break;
            }
        }
        return prices;
    }
    // With the list's tickers held, only the review reply fills the program's
    // review for every listed pair; the home page's tickers fill a few before.
    static bool reviewArrived() {
        const auto review = Tradehall::EXMarketReqVm::shared()->rx_wsReviewData.value();
        const auto symbols = Tradehall::EXMarketListContainer::listedSymbols();
        return !symbols.empty() && std::all_of(symbols.begin(), symbols.end(), [&](const std::string& symbol) {
            return review->contains(symbol);
        });
    }
    bool rowsShowPrices() const {
        const auto prices = rowPrices();
        return !prices.empty() && std::none_of(prices.begin(), prices.end(), [](const std::string& price) {
            return price.empty() || price == "--";
        });
    }
    // Opens the markets tab with the review reply held `replyHeld` real
    // seconds; every later frame is held for good. The home page asks for the
    // review once the stream connects, so a held reply means a program started
    // again under the hold, whose markets tab, opened before the reply, asks too.
    void openMarketsWithReviewHeld(double replyHeld) {
        ASSERT_TRUE(waitUntil([&] { return exchange().market().sessionCount() > 0; }, 60)) << "no market stream";
        exchange().holdMarketFrames(replyHeld);
        if (replyHeld > 0) {
            restartProgram();
            ASSERT_FALSE(HasFatalFailure());
        }
        tap("Markets");
        ASSERT_TRUE(waitUntil([&] { return asksReview(exchange().market().receivedTexts()); })) << screen();
        // The reply left with its hold; the list's tickers will not.
        settle(0.1);
        exchange().holdMarketFrames(kFramesHeldForGood);
        ASSERT_TRUE(showsSoon("Spot")) << screen();
    }
    // Shown without a flush: the virtual clock moves only `kAtOnce`, then
    // stands while a loaded machine gets real time to finish the work.
    bool showsPricesAtOnce() {
        if (waitUntil([&] { return rowsShowPrices(); }, kAtOnce)) return true;
        return platform::RunLoop::runUntil([&] { return rowsShowPrices(); }, 10);
    }
    void TearDown() override {
        // The held frames keep their connections; end them so the next program finds its own.
        exchange().dropStreams();
        for (int i = 0; i < 5 && shows("Got it"); ++i) tapAt({187, 600});
        Journey::TearDown();
    }
};

TEST_F(MarketPricesJourney, AReviewBeforeTheRowsAreBoundShowsOnThemAtOnce) {
    // Asked for from the home tab, before anyone opens the markets.
    ASSERT_TRUE(waitUntil([&] { return asksReview(exchange().market().receivedTexts()); })) << screen();
    ASSERT_TRUE(waitUntil([&] { return reviewArrived(); })) << screen();
    openMarketsWithReviewHeld(0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitUntil([&] { return reviewArrived(); })) << screen();
    tap("Spot");
    EXPECT_TRUE(showsPricesAtOnce()) << screen();
}

TEST_F(MarketPricesJourney, AReviewAfterTheRowsAreBoundShowsOnThemAtOnce) {
    // Long enough for the spot rows to be bound first, however slow the machine.
    openMarketsWithReviewHeld(5);
    ASSERT_FALSE(HasFatalFailure());
    tap("Spot");
    ASSERT_TRUE(waitUntil([&] { return !rowPrices().empty(); })) << screen();
    const auto bound = rowPrices();
    ASSERT_FALSE(reviewArrived()) << "the review came before the rows";
    // Rows of pairs the home page's tickers did not cover wait for the review.
    ASSERT_TRUE(std::any_of(bound.begin(), bound.end(), [](const std::string& price) { return price == "--"; }))
        << screen();
    ASSERT_TRUE(waitUntil([&] { return reviewArrived(); }, 90)) << screen();
    EXPECT_TRUE(showsPricesAtOnce()) << screen();
}

// Live prices and their fiat values show whole on the spot rows, update after
// update: a figure that grows gets the room beside it.
TEST_F(Journey, LivePricesOnTheSpotRowsShowWhole) {
    tap("Markets");
    ASSERT_TRUE(showsSoon("Spot")) << screen();
    tap("Spot");
    const auto cut = [&] {
        std::vector<std::string> found;
        onScreen<Tradehall::HomePageTC>([&](const Tradehall::HomePageTC& shown) {
            auto& row = const_cast<Tradehall::HomePageTC&>(shown);
            for (const auto& label : {row.priceLabel(), row.rmbLabel()}) {
                if (label->text().empty() || label->text() == "--") continue;
                if (label->intrinsicContentSize().width > label->bounds().size.width + 0.5)
                    found.push_back(label->text() + " in " + std::to_string(label->bounds().size.width) + " pt");
            }
            return false;
        });
        return found;
    };
    ASSERT_TRUE(waitUntil([&] { return onScreen<Tradehall::HomePageTC>() != nullptr; })) << screen();
    // Several rounds of live tickers, each checked as it is shown.
    for (int round = 0; round < 4; ++round) {
        settle(3.5);
        picture(1);
        const auto found = cut();
        EXPECT_TRUE(found.empty()) << "round " << round << ": " << found.front();
        if (!found.empty()) break;
    }
}

}  // namespace journey
