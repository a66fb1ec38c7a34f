/*
 * Checks how a user's favourite symbols change under updates and full replacement, and what marks
 * the list as synchronised. The steps of the first test share one Favourites object, so each
 * starts from the list the step before it left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange-sim/market/Favourites.hpp"

namespace {

using ExchangeSim::Favourites;
using Symbols = std::vector<std::string>;

TEST(Favourites, UpdatesKeepOneOfEachSymbolAndOnlyAnUploadSynchronises) {
    struct Step {
        const char* operation;
        const char* symbols;
        Symbols after;
        bool synced;
    };
    // Operation 1 adds, 2 removes and 0 merges an upload. In the third step the list holds
    // ethusdt: the blanks are skipped, ethusdt keeps its place and ltcusdt goes behind it. The
    // last step shows that removing nothing leaves the mark set.
    const Step steps[] = {
        {"1", "btcusdt,ethusdt,btcusdt", {"btcusdt", "ethusdt"}, false},
        {"2", "btcusdt,xrpusdt", {"ethusdt"}, false},
        {"0", ",ltcusdt,,ethusdt", {"ethusdt", "ltcusdt"}, true},
        {"2", "", {"ethusdt", "ltcusdt"}, true},
    };
    Favourites favourites;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.operation) + " " + step.symbols);
        const auto update = Favourites::updateOf(step.operation);
        ASSERT_TRUE(update);
        favourites.update("tok", *update, Favourites::symbolsOf(step.symbols));
        EXPECT_EQ(favourites.favourites("tok"), step.after);
        EXPECT_EQ(favourites.synced("tok"), step.synced);
    }
    EXPECT_FALSE(Favourites::updateOf("3"));
    EXPECT_FALSE(Favourites::updateOf(""));
    // Each user's own list; an unknown one has none and is not synchronised.
    EXPECT_TRUE(favourites.favourites("other").empty());
    EXPECT_FALSE(favourites.synced("other"));
}

TEST(Favourites, ReplacingAllKeepsTheSynchronisationAndDropsRepeats) {
    Favourites favourites;
    favourites.setFavourites("tok", {"btcusdt"}, true);
    // replaceAll takes no mark, so the true set above has to survive it.
    favourites.replaceAll("tok", Favourites::symbolsOf("ethusdt,ethusdt,dotusdt"));
    EXPECT_EQ(favourites.favourites("tok"), (Symbols{"ethusdt", "dotusdt"}));
    EXPECT_TRUE(favourites.synced("tok"));
    favourites.replaceAll("tok", {});
    EXPECT_TRUE(favourites.favourites("tok").empty());
}

}  // namespace
